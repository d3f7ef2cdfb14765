#pragma once
// Hands the data manager's first completions to the score poster. Connected at the first
// frame: the objects may be made inside a scene's build, where the data manager has not
// woken yet.
#include "online/score_poster.h"
#include "platform/engine.h"
#include "player/data_manager.h"

namespace ub {

class ScoreHookup : public Component {
 public:
  Ref<ScorePoster> poster;

 protected:
  void Start() override {
    DataManager* data = DataManager::Instance();
    ScorePoster* target = poster.Get();
    if (!data || !target) {
      Log::Error("ScoreHookup: no data manager or score poster; the boards will not follow the progress");
      return;
    }
    data->OnFirstCompletionListener.Add(*target, &ScorePoster::OnFirstCompletion);
  }
};

}  // namespace ub
