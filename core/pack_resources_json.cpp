#include "core/pack_resources_json.h"

#include "core/level_json.h"

namespace ub {

SpriteLookup SpriteLookupIn(SpriteLibrary& library) {
  return [&library](std::string_view name) -> SpriteRef {
    for (SpriteId id : AllSpriteIds())
      if (name == SpriteName(id)) return library.Get(id);
    return nullptr;
  };
}

bool FromJson(const Json& j, PackConfig& config, std::string& spriteName, const SpriteLookup& lookup) {
  if (!j.is_object()) return false;
  PackConfig read = config;
  std::string name = spriteName;
  if (!ReadOptionalMember(j, "name", read.name) || !ReadOptionalMember(j, "packId", read.packId) ||
      !ReadOptionalMember(j, "packColor", read.packColor) || !ReadOptionalMember(j, "sprite", name))
    return false;
  if (lookup && !name.empty()) {
    read.sprite = lookup(name);
    if (!read.sprite) return false;
  }
  config = std::move(read);
  spriteName = std::move(name);
  return true;
}

Json ToJson(const PackConfig& config, std::string_view spriteName) {
  return {{"name", config.name},
          {"packId", config.packId},
          {"packColor", ToJson(config.packColor)},
          {"sprite", std::string(spriteName)}};
}

std::string ReadPackResources(std::string_view text, const SpriteLookup& lookup, PackResources& out) {
  std::optional<Json> j = ParseJson(text);
  if (!j || !j->is_object()) return "not a JSON object";
  PackResources read;
  if (auto configs = j->find("listPackConfig"); configs != j->end()) {
    if (!configs->is_array()) return "\"listPackConfig\" must be a list";
    for (size_t i = 0; i < configs->size(); ++i) {
      PackConfig config;
      std::string sprite;
      if (!FromJson((*configs)[i], config, sprite, lookup)) {
        const Json& entry = (*configs)[i];
        const bool named = entry.is_object() && entry.contains("sprite") && entry["sprite"].is_string();
        return "pack config " + std::to_string(i + 1) +
               (named && lookup ? " has a member of the wrong type or an unknown sprite \"" +
                                      entry["sprite"].get<std::string>() + "\""
                                : " has a member of the wrong type");
      }
      read.listPackConfig.push_back(std::move(config));
      read.spriteNames.push_back(std::move(sprite));
    }
  }
  if (!ReadOptionalMember(*j, "listColor", read.listColor)) return "\"listColor\" must be a list of colour groups";
  out = std::move(read);
  return {};
}

Json ToJson(const PackResources& resources) {
  Json configs = Json::array(), colors = Json::array();
  for (size_t i = 0; i < resources.listPackConfig.size(); ++i)
    configs.push_back(ToJson(resources.listPackConfig[i], i < resources.spriteNames.size() ? resources.spriteNames[i] : ""));
  for (const ShapeColorGroup& group : resources.listColor) colors.push_back(ToJson(group));
  return {{"listPackConfig", configs}, {"listColor", colors}};
}

}  // namespace ub
