#pragma once
// One board row: a medal row, a normal row or the player's own row. Names are drawn as
// plain text; a long one is shortened on the medal rows only.
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

// "1,234,567": digits grouped by commas, as the boards show scores.
std::string FormatScore(int value);

class NimboLeaderboardUICell : public Component {
 public:
  bool isMedal = false;
  Ref<Text> nameText;
  Ref<Text> scoreText;
  Ref<Text> positionText;  // may be absent
  int nameLengthMax = 14;

  const std::optional<LeaderboardEntry>& data() const { return m_data; }
  RectTransform* rectTransform() const { return gameObject().rectTransform(); }

  void SetupData(const LeaderboardEntry& entry);
  // pos < 0: not ranked yet.
  void SetupScore(int score, int pos);
  void SetupName(const std::string& name);
  // The name as the row shows it.
  std::string ShownName(const std::string& name) const;

 private:
  std::optional<LeaderboardEntry> m_data;
};

}  // namespace ub
