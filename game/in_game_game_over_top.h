#pragma once
// The level-complete overlay's top panel: a praise word, the chest level and its bar, the
// stars that rise from the shape's dots into the bar, and the chest that flies to the
// middle of the screen to open.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/in_game_game_over_audio.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class InGameGameOverTop : public Component {
 public:
  static inline const std::array<std::string, 10> PRAISE_TEXT_LIST = {
      "Wonderful!", "Brilliant!", "Excellent!", "Sensational!", "Amazing!",
      "Incredible!", "Great!", "Wonderful!", "Super!", "Fantastic!"};

  Ref<InGameGameOverAudio> mAudio;
  Ref<Text> praiseText;
  Ref<Image> percent;
  Ref<Image> chest;
  Ref<Text> chestLevel;
  Ref<GameObject> centerPos;
  Ref<Image> star;
  Ref<GameObject> miniStarRoot;
  // Makes one mini star under the given parent.
  std::function<GameObject&(GameObject& parent)> miniStarPrefab;
  std::vector<Ref<GameObject>> miniStars;
  std::vector<Ref<GameObject>> starPoints;
  int level = 1;

  void SetupChestLevelState(int pLevel, float progress);
  void SetupPraiseText();
  void SetupStar(const std::vector<RectTransform*>& points);
  // Fills the bar from start to end once the stars have landed; pFinishListener runs after.
  void Fill(float start, float end, std::function<void()> pFinishListener = {});
  void MoveStar(GameObject& miniStar, Vec3 control, Vec3 target, float duration, float delay);
  void ReachStar(GameObject& miniStar);
  void UpdateFill(float ratio);
  void MoveChestToCenter(GameObject& centerRoot, float duration, std::function<void()> callback);
  // A uniformly random order of 0 .. length-1.
  std::vector<int> GenRandomOrder(int length);

 private:
  Routine MoveMiniStar(float start, float end, std::function<void()> pFinishListener);
  Routine DoMoveChestToCenter(float duration, std::function<void()> callback);
  void ShowLevel();
};

}  // namespace ub
