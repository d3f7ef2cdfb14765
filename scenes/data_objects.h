#pragma once
// The object that lives for the whole run holding the game's data: the data manager and
// its pack loader, configured from the asset folder as a scene file would configure them.
#include <filesystem>

namespace ub {

class DataManager;
class Engine;
class Scene;

// Reads assetDir/master_data.json and, for every pack it lists, assetDir/levels/pack_<id>.json.
// A missing or unreadable file is logged and the game goes on without it: no master data
// means no packs, a missing level asset an empty pack.
DataManager& CreateDataObjects(Engine& engine, const std::filesystem::path& assetDir, Scene* scene = nullptr);

}  // namespace ub
