/*
 * Turns an entry, or a bare score and position, into the texts of one row; text objects that are
 * absent are skipped.
 */
#include "online/nimbo_leaderboard_ui_cell.h"

namespace ub {

std::string FormatScore(int value) {
  const bool negative = value < 0;
  // Widened to 64 bits before negating, since the lowest int has no positive counterpart. For
  // 12345 a comma goes in at i = 2, where three digits remain, giving "12,345".
  std::string digits = std::to_string(negative ? -int64_t(value) : int64_t(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string NimboLeaderboardUICell::ShownName(const std::string& name) const {
  // Counted in decoded characters, so the cut cannot split a multi-byte one. With a limit of 14, a
  // longer medal name keeps 11 characters plus the dots.
  const std::u32string chars = DecodeUtf8(name);
  if (isMedal && int(chars.size()) > nameLengthMax)
    return EncodeUtf8(std::u32string_view(chars).substr(0, size_t(std::max(0, nameLengthMax - 3)))) + "...";
  return name;
}

void NimboLeaderboardUICell::SetupData(const LeaderboardEntry& entry) {
  m_data = entry;
  std::string name = entry.DisplayName;
  if (name.empty()) {
    const std::u32string id = DecodeUtf8(entry.PlayerId);
    name = "NoName_" + EncodeUtf8(std::u32string_view(id).substr(0, 2)) + "...";
  }
  if (Text* t = nameText.Get()) t->text = ShownName(name);
  if (Text* t = scoreText.Get()) t->text = FormatScore(entry.StatValue);
  // Positions count from zero, so the leader's 0 is shown as 1.
  if (Text* t = positionText.Get()) t->text = std::to_string(entry.Position + 1);
}

void NimboLeaderboardUICell::SetupScore(int score, int pos) {
  if (Text* t = scoreText.Get()) t->text = FormatScore(score);
  if (Text* t = positionText.Get()) t->text = pos < 0 ? "***" : std::to_string(pos + 1);
}

void NimboLeaderboardUICell::SetupName(const std::string& name) {
  if (name.empty()) return;
  if (Text* t = nameText.Get()) t->text = ShownName(name);
}

}  // namespace ub
