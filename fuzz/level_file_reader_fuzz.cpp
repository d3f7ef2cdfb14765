// Writes arbitrary bytes as a file for the level tool and runs the tool on it as the
// developer does: validate, then solve each shape it keeps, from the start and from the
// first steps of its solution. The reader must give a whole pack or none, and the tool
// must answer with an exit status, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/hint_calculator.h"
#include "core/shape_check.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "tools/level_file.h"
#include "tools/level_tool.h"

namespace ub {
namespace {

constexpr size_t kShapesSolved = 3;

int Run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunLevelTool(args, out, err);
  UB_FUZZ_CHECK(status >= 0 && status <= 2);
  return status;
}

std::string Dots(const std::vector<int>& dots) {
  std::string text;
  for (int d : dots) text += (text.empty() ? "" : ",") + std::to_string(d);
  return text;
}

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ub-level-fuzz-" + std::to_string(getpid()) + ".json");
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }

  const LevelFile level = ReadLevelFile(file.string());
  if (!level.readable) UB_FUZZ_CHECK(level.pack == PackData{} && !level.errors.empty());
  if (level.singleShape) UB_FUZZ_CHECK(level.pack.nShape() <= 1);
  for (const ShapeData& shape : level.pack.shapeDatas) UB_FUZZ_CHECK(IsWellFormed(shape));

  Run({"validate", file.string()});
  for (size_t i = 0; i < level.pack.shapeDatas.size() && i < kShapesSolved; ++i) {
    // The tool solves the first shape with the id asked for.
    const ShapeData& shape = *level.pack.GetShapeData(level.pack.shapeDatas[i].shapeId);
    const std::string id = std::to_string(shape.shapeId);
    UB_FUZZ_CHECK(Run({"solve", file.string(), "--shape", id}) == 0);
    HintCalculator hint;
    hint.SetupShape(shape);
    std::vector<int> solution;
    if (hint.CanGoByChain({}, solution)) {
      solution.resize(solution.size() / 2);
      UB_FUZZ_CHECK(Run({"solve", file.string(), "--shape", id, "--stroke", Dots(solution)}) == 0);
    }
  }
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return 0;
}
