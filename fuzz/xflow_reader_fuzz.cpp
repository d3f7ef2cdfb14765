// Feeds arbitrary text to the converter as a source file of the outside graph format, then
// does with its pack what the developer does: writes it as a level asset, reads that back
// as the game would, and solves the shape if the reader keeps it. The converter keeps every
// vertex and every edge (an edge naming no vertex as -1), and what it writes is a pack.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/hint_calculator.h"
#include "core/pack_asset_reader.h"
#include "core/shape_check.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "tools/content_commands.h"
#include "tools/xflow_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  ConvertXFlowData tool;
  tool.packId = 7;
  tool.packName = "Converted";
  const std::optional<ShapeData> shape = tool.DoConvertAsset(text);
  if (!shape) return 0;

  const XFlowData& source = tool.xflowData;
  UB_FUZZ_CHECK(shape->nPoint() == int(source.vertices.size()));
  UB_FUZZ_CHECK(shape->edges.size() + shape->arrowEdges.size() + shape->repeatEdges.size() == source.edges.size());
  for (const auto* list : {&shape->edges, &shape->arrowEdges, &shape->repeatEdges})
    for (Int2 e : *list) UB_FUZZ_CHECK(e.x >= -1 && e.x < shape->nPoint() && e.y >= -1 && e.y < shape->nPoint());

  tool.listAsset = {text, text};
  const PackData& pack = tool.ConvertListAssetToPack(/*logPack=*/false);
  UB_FUZZ_CHECK(pack.nShape() == 2 && pack.shapeDatas[0].shapeId == 701 && pack.shapeDatas[1].shapeId == 702);
  const PackAssetReading reading = ReadPackAsset(PackAssetText(pack), "converted.json");
  UB_FUZZ_CHECK(reading.readable);
  // Both copies are kept, or both left out with their faults named; a malformed one never
  // gets through.
  UB_FUZZ_CHECK(reading.pack.nShape() == 0 || reading.pack.nShape() == 2);
  UB_FUZZ_CHECK(reading.errors.empty() == (reading.pack.nShape() == 2));
  if (!IsWellFormed(pack.shapeDatas[0])) UB_FUZZ_CHECK(reading.pack.nShape() == 0);
  if (reading.pack.nShape() == 0) return 0;
  UB_FUZZ_CHECK(reading.pack.shapeDatas[0].vertices == pack.shapeDatas[0].vertices);
  HintCalculator hint;
  hint.SetupShape(reading.pack.shapeDatas[0]);
  std::vector<int> solution;
  if (hint.CanGoByChain({}, solution)) UB_FUZZ_CHECK(int(solution.size()) == shape->PassCount() + 1);
  return 0;
}
