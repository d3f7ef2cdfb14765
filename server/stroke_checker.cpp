/*
 * Loads the shapes of the pack files into one map keyed by pack and shape id, then judges a
 * reported stroke by running it through the hint calculator. Solves only reads the map and sets up
 * a calculator of its own for each call.
 */
#include "server/stroke_checker.h"

#include <fstream>
#include <sstream>

#include "core/hint_calculator.h"
#include "core/pack_asset_reader.h"
#include "core/shape_check.h"
#include "engine/log.h"

namespace ub {

StrokeChecker StrokeChecker::FromFolder(const std::filesystem::path& levelsFolder) {
  StrokeChecker checker;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("pack_") || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const PackAssetReading reading = ReadPackAsset(text.str(), name);
    for (const std::string& error : reading.errors) Log::Error("Backend server: " + error);
    for (ShapeData shape : reading.pack.shapeDatas) {
      // AddShape builds the map key from the shape, so the pack id must be set first; a repeated
      // pair of ids replaces the earlier shape.
      shape.packId = reading.pack.packId;
      checker.AddShape(shape);
    }
  }
  if (ec) Log::Error("Backend server: cannot read the levels in " + levelsFolder.string() + ": " + ec.message());
  return checker;
}

bool StrokeChecker::Solves(int packId, int shapeId, const std::vector<int>& stroke) const {
  auto it = shapes_.find({packId, shapeId});
  if (it == shapes_.end() || !IsWellFormed(it->second)) return false;
  // A stroke lists dots, one more than the passes between them: 4 passes need 5 dots.
  if (stroke.size() != size_t(it->second.PassCount()) + 1) return false;
  HintCalculator calculator;
  calculator.SetupShape(it->second);
  std::vector<int> finished;
  // A complete stroke is its own only continuation.
  return calculator.CanGoByChain(stroke, finished) && finished == stroke;
}

}  // namespace ub
