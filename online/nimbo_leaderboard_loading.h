#pragma once
// The waiting text under the list: cycles through its strings while data is awaited.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class NimboLeaderboardLoading : public Component {
 public:
  Ref<Text> loadingText;
  std::vector<std::string> listString{"Loading", "Loading.", "Loading..", "Loading..."};
  float frameDuration = 0.75f;
  float timeRemain = 0;
  int curId = 0;

 protected:
  void Update() override;
};

}  // namespace ub
