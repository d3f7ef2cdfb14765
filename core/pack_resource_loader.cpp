#include "core/pack_resource_loader.h"

namespace ub {

void PackResourceLoader::Awake() { ClaimInstance(/*persistAcrossScenes=*/true); }

const PackConfig* PackResourceLoader::FindPackConfig(int packId) const {
  for (const PackConfig& config : listPackConfig)
    if (config.packId == packId) return &config;
  return listPackConfig.empty() ? nullptr : &listPackConfig.front();
}

Color PackResourceLoader::FindPackColor(int packId) const {
  const PackConfig* config = FindPackConfig(packId);
  return config ? config->packColor : Color(0, 0, 1, 1);
}

SpriteRef PackResourceLoader::FindPackIconSprite(int packId) const {
  const PackConfig* config = FindPackConfig(packId);
  return config ? config->sprite : nullptr;
}

SpriteRef PackResourceLoader::RandomSprite(const std::vector<SpriteRef>& listSprite) {
  if (listSprite.empty()) return nullptr;  // a configuration fault; show nothing rather than fail
  return listSprite[size_t(engine().random().Range(0, int(listSprite.size())))];
}

ShapeColorGroup PackResourceLoader::FindShapeColor(ColorType colorType) {
  if (listColor.empty()) return {};
  // The random pick comes first whatever the type, so the random sequence does not depend on it.
  const ShapeColorGroup& random = listColor[size_t(engine().random().Range(0, int(listColor.size())))];
  if (colorType == ColorType::C10_Random) return random;
  for (const ShapeColorGroup& group : listColor)
    if (group.type == colorType) return group;
  return random;
}

void PackResourceLoader::SetupNameOfPackConfig(const MasterData& masterData) {
  for (PackConfig& config : listPackConfig) {
    if (const PackData* pack = masterData.GetPackData(config.packId)) config.name = pack->name;
  }
}

void PackResourceLoader::SetupNameOfColorGroup() {
  for (ShapeColorGroup& group : listColor) group.SetupName();
}

Color PackResourceLoader::GetPackColor(int packId) {
  PackResourceLoader* self = Instance();
  return self ? self->FindPackColor(packId) : Color(0, 0, 1, 1);
}

SpriteRef PackResourceLoader::GetPackIconSprite(int packId) {
  PackResourceLoader* self = Instance();
  return self ? self->FindPackIconSprite(packId) : nullptr;
}

SpriteRef PackResourceLoader::GetRandomPackBg() {
  PackResourceLoader* self = Instance();
  return self ? self->RandomSprite(self->listPackBgSprites) : nullptr;
}

SpriteRef PackResourceLoader::GetRandomShapeLockBg() {
  PackResourceLoader* self = Instance();
  return self ? self->RandomSprite(self->listShapeLockSprite) : nullptr;
}

ShapeColorGroup PackResourceLoader::GetShapeColor(ColorType colorType) {
  PackResourceLoader* self = Instance();
  return self ? self->FindShapeColor(colorType) : ShapeColorGroup{};
}

}  // namespace ub
