/*
 * Counts timeRemain down by the frame time; at zero it steps curId, wrapping round, and an empty
 * list leaves the text alone.
 */
#include "online/nimbo_leaderboard_loading.h"

namespace ub {

void NimboLeaderboardLoading::Update() {
  timeRemain -= engine().time().deltaTime;
  if (timeRemain > 0) return;
  timeRemain = frameDuration;
  curId = (curId + 1) % std::max(1, int(listString.size()));
  if (Text* t = loadingText.Get(); t && !listString.empty()) t->text = listString[size_t(curId)];
}

}  // namespace ub
