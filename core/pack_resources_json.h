#pragma once
// The stored form of the packs' presentation and the colour groups (assets/pack_resources.json):
//   {"listPackConfig": [{"name", "packId", "packColor": {"r", "g", "b", "a"}, "sprite": name}],
//    "listColor": [{"name", "type", "dotColor", "edgeColor", "drawEdgeColor"}]}
// A pack's icon is stored by its sprite's name ("star", "gear", ...) and found through a
// lookup the caller hands in, so these records stay free of how pictures are made.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pack_config.h"
#include "core/shape_color_group.h"
#include "platform/json.h"
#include "platform/ui.h"

namespace ub {

// The picture with that name, or null when there is none.
using SpriteLookup = std::function<SpriteRef(std::string_view name)>;

// The game's procedural pictures by their names.
SpriteLookup SpriteLookupIn(SpriteLibrary& library);

struct PackResources {
  std::vector<PackConfig> listPackConfig;
  std::vector<std::string> spriteNames;  // per config, as stored
  std::vector<ShapeColorGroup> listColor;
};

// A missing member keeps its default. Without a lookup the sprites stay null and their
// names are not checked.
bool FromJson(const Json& j, PackConfig& config, std::string& spriteName, const SpriteLookup& lookup);
Json ToJson(const PackConfig& config, std::string_view spriteName);

// "" when the text reads, else what is wrong with it; `out` is only filled on success.
std::string ReadPackResources(std::string_view text, const SpriteLookup& lookup, PackResources& out);
Json ToJson(const PackResources& resources);

}  // namespace ub
