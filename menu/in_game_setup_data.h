#pragma once
// What the game screen is asked to play, handed over as JSON text when the scene loads.
#include <cstdint>
#include <optional>
#include <string>

namespace ub {

struct InGameSetupData {
  int32_t packId = 1;
  int32_t shapeId = 101;

  std::string ToJson() const;
  // nullopt when the text is not such a record.
  static std::optional<InGameSetupData> FromJson(const std::string& text);
};

}  // namespace ub
