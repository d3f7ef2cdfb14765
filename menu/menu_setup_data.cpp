/*
 * Writes the menu's opening choice as JSON and reads it back under the same two keys.
 */
#include "menu/menu_setup_data.h"

#include "platform/json.h"

namespace ub {

std::string MenuSetupData::ToJson() const {
  return DumpJson(Json{{"menuType", menuType}, {"selectedPackId", selectedPackId}});
}

std::optional<MenuSetupData> MenuSetupData::FromJson(const std::string& text) {
  std::optional<Json> j = ParseJson(text);
  MenuSetupData data;
  // The parse result is tested before it is used, and one failed member rejects the record.
  if (!j || !j->is_object() || !ReadOptionalMember(*j, "menuType", data.menuType) ||
      !ReadOptionalMember(*j, "selectedPackId", data.selectedPackId))
    return std::nullopt;
  return data;
}

}  // namespace ub
