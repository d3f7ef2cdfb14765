/*
 * Reads the pack file into a local PackResources first, then makes the loader and moves the result
 * into it.
 */
#include "scenes/pack_resource_objects.h"

#include <optional>
#include <string>

#include "core/pack_resource_loader.h"
#include "core/pack_resources_json.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

PackResourceLoader& CreatePackResourceObjects(Engine& engine, const std::filesystem::path& assetDir, Scene* scene) {
  SpriteLibrary& sprites = engine.sprites();
  const std::filesystem::path file = assetDir / "pack_resources.json";
  PackResources read;
  std::string why;
  // An empty `why` means success from here on: ReadPackResources replaces it with its own message
  // or with nothing.
  if (std::optional<std::string> text = ReadTextFile(file, &why)) {
    why = ReadPackResources(*text, SpriteLookupIn(sprites), read);
    // A parse that fails midway may have filled some lists; clearing them gives the loader the
    // whole file or none of it.
    if (!why.empty()) read = {};
  }
  if (!why.empty()) Log::Error("PackResourceLoader: " + file.string() + ": " + why);

  engine.BeginBuild();
  GameObject& object = engine.CreateObject("PackResourceLoader", scene);
  auto& loader = object.AddComponent<PackResourceLoader>();
  loader.listPackConfig = std::move(read.listPackConfig);
  loader.listColor = std::move(read.listColor);
  // These pictures come from the sprite library, so they are set even when the file could not be
  // read.
  loader.listPackBgSprites = {sprites.Get(SpriteId::Ring), sprites.Get(SpriteId::Glow), sprites.Get(SpriteId::Star)};
  loader.listShapeLockSprite = {sprites.Get(SpriteId::Ring), sprites.Get(SpriteId::Glow),
                                sprites.Get(SpriteId::Circle)};
  engine.EndBuild();
  return loader;
}

}  // namespace ub
