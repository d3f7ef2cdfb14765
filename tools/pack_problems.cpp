/*
 * Checks each shape of a pack against the level rules, with options chosen by pack id, and returns
 * the problems as lines led by `where`.
 */
#include "tools/content_commands.h"
#include "tools/level_rules.h"

namespace ub {

std::vector<std::string> FindPackProblems(const PackData& pack, const std::string& where) {
  std::vector<std::string> lines;
  const RuleOptions options = RuleOptionsForPack(pack.packId);
  for (const ShapeData& shape : pack.shapeDatas)
    for (const std::string& problem : FindLevelProblems(shape, options))
      lines.push_back(where + ", shape " + std::to_string(shape.shapeId) + ": " + problem);
  return lines;
}

}  // namespace ub
