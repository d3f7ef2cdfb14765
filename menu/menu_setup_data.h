#pragma once
// What the menu scene opens on, handed over as JSON text when it loads.
#include <cstdint>
#include <optional>
#include <string>

namespace ub {

enum class MenuType { Menu_All = 0, Menu_Shape = 1 };

struct MenuSetupData {
  int32_t menuType = 0;  // 0: the pack list; anything else: the shape list of selectedPackId
  int32_t selectedPackId = 0;

  std::string ToJson() const;
  // nullopt when the text is not such a record.
  static std::optional<MenuSetupData> FromJson(const std::string& text);
};

}  // namespace ub
