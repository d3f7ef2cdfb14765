#pragma once
// The per-pack presentation and the shared pictures and colour groups, for the whole run.
#include <vector>

#include "core/master_data.h"
#include "core/pack_config.h"
#include "core/shape_color_group.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class PackResourceLoader : public SingleInstance<PackResourceLoader> {
 public:
  std::vector<PackConfig> listPackConfig;
  std::vector<SpriteRef> listPackBgSprites;
  std::vector<ShapeColorGroup> listColor;
  std::vector<SpriteRef> listShapeLockSprite;

  // Each static asks the instance; without one they answer as an empty configuration.
  static Color GetPackColor(int packId);
  static SpriteRef GetPackIconSprite(int packId);
  static SpriteRef GetRandomPackBg();
  static SpriteRef GetRandomShapeLockBg();
  // The group of that type; for C10_Random, or a type no group has, a random group.
  static ShapeColorGroup GetShapeColor(ColorType colorType);

  // The pack's own config, else the first; nullptr when there are none.
  const PackConfig* FindPackConfig(int packId) const;
  Color FindPackColor(int packId) const;  // opaque blue without any config
  SpriteRef FindPackIconSprite(int packId) const;
  ShapeColorGroup FindShapeColor(ColorType colorType);

  // Developer commands.
  void SetupNameOfPackConfig(const MasterData& masterData);
  void SetupNameOfColorGroup();

  void Awake() override;

 private:
  SpriteRef RandomSprite(const std::vector<SpriteRef>& listSprite);
};

}  // namespace ub
