#pragma once
// The packs' presentation for the whole run: colours, icons and the colour groups of the
// shapes from assetDir/pack_resources.json, and the decorative pictures of the menus.
#include <filesystem>

namespace ub {

class Engine;
class PackResourceLoader;
class Scene;

// An unreadable file is logged and leaves the loader empty (its fallbacks answer).
PackResourceLoader& CreatePackResourceObjects(Engine& engine, const std::filesystem::path& assetDir,
                                              Scene* scene = nullptr);

}  // namespace ub
