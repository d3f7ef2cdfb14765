/*
 * Writes the chosen pack and shape as JSON and reads them back under the same two keys.
 */
#include "menu/in_game_setup_data.h"

#include "platform/json.h"

namespace ub {

std::string InGameSetupData::ToJson() const { return DumpJson(Json{{"packId", packId}, {"shapeId", shapeId}}); }

std::optional<InGameSetupData> InGameSetupData::FromJson(const std::string& text) {
  std::optional<Json> j = ParseJson(text);
  InGameSetupData data;
  // One member that fails to read rejects the whole record.
  if (!j || !j->is_object() || !ReadOptionalMember(*j, "packId", data.packId) ||
      !ReadOptionalMember(*j, "shapeId", data.shapeId))
    return std::nullopt;
  return data;
}

}  // namespace ub
