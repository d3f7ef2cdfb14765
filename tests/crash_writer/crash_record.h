#pragma once
// The records the crash writer saves: every field follows from one counter, so a record
// pieced together from two saves has fields that disagree.
#include <string>

#include "player/user_data.h"

namespace ub::test {

// Saved in the same transaction as the record; it must always agree with it.
inline const std::string kCrashCounterKey = "CRASH_COUNTER";

inline UserData CrashRecord(int n) {
  UserData u;
  u.coin = n;
  u.chestLevel = n / 10;
  u.currentChestProgress = n % 10;
  u.listPacks = {{1, true, {}}, {2, n % 2 == 0, {}}};
  for (int i = 0; i < n % 37; ++i) u.listPacks[0].listCompletedShape.push_back(n * 100 + i);
  return u;
}

}  // namespace ub::test
