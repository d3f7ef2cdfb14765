#pragma once
// Keeps the boards in step with the player's progress. The score is the number of
// distinct shapes completed. Each first completion is reported to the backend with its
// stroke before the score is posted, since a backend that checks scores refuses one above
// the shapes it saw solved; reports wait in the store while signed out or offline, so a
// player who played offline is not left behind. At sign-in the score is posted again when
// the backend's all-time value is below the saved count.
#include <functional>
#include <vector>

#include "online/backend_client.h"
#include "platform/backend.h"
#include "platform/engine.h"

namespace ub {

class ScorePoster : public SingleInstance<ScorePoster> {
 public:
  static inline const std::string PENDING_KEY = "ScorePoster_PENDING_KEY";

  // Wired by the scene.
  BackendClient* backend = nullptr;
  std::function<int()> completedShapes;  // the saved count, over all packs

  // After the completion is saved.
  void OnFirstCompletion(int packId, int shapeId, const std::vector<int>& stroke);

  std::vector<ShapeCompletionRequest> pending() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLoginSuccess();
  void Flush();
  void Finish();
  void Save(const std::vector<ShapeCompletionRequest>& reports);
  bool signedIn() const;

  bool flushing_ = false;
  bool flushAgain_ = false;
  bool checkAtEnd_ = false;  // the sign-in's comparison with the backend's value
};

}  // namespace ub
