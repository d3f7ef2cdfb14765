/*
 * The engine's Update drives everything here: it calls UpdateFrame only while state is Running, so
 * an Idle animation costs one comparison per frame. The base class keeps the playback state but
 * draws nothing, since its UpdateRenderer is empty. A subclass overrides that method to decide
 * where a sprite goes; SpriteAnimationUI puts it on an Image and skips the write when the image is
 * gone.
 */
#pragma once
// Frame-by-frame animation over a list of sprites, once or looping.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class BaseSpriteAnimation : public Component {
 public:
  enum class AniType { FromTo = 0, ListId = 1 };
  enum class AniState { Idle = 0, Running = 1 };

  Listeners<> OnEndAnimationListener;
  Listeners<> OnEndLoopListener;
  std::vector<SpriteRef> listSprite;
  bool isLoop = false;
  AniType aniType = AniType::FromTo;
  int startId = 0, endId = 0;
  std::vector<int> listFrameIds;
  float frameDuration = 0.016f;
  std::vector<float> listFrameDuration;
  AniState state = AniState::Idle;
  float timeRemain = 0;
  int curIdInList = 0;

  template <class C, class M> void AddEndAnimationListener(C& o, M m) { OnEndAnimationListener.Add(o, m); }
  template <class C, class M> void AddEndLoopListener(C& o, M m) { OnEndLoopListener.Add(o, m); }
  virtual void StartAnimation(int pStartId, int pEndId, float pDuration, bool loop, int startIdInList = 0);
  virtual void UpdateRenderer(const SpriteRef& sprite) { (void)sprite; }
  virtual void ConvertToList();
  virtual void UpdateFrame();
  virtual void OnEndLoop();
  // Only the state changes: no listener is raised here, and curIdInList and timeRemain keep their
  // values.
  virtual void Stop() { state = AniState::Idle; }
  virtual void SetCurrendIdex(int i);
  virtual void ResetToFirstFrame();

 protected:
  void Start() override;
  void Update() override {
    if (state == AniState::Running) UpdateFrame();
  }

 private:
  float DurationAt(int index) const;
  void ShowFrame(int indexInList);
};

// Shows the frames on a UI image.
class SpriteAnimationUI : public BaseSpriteAnimation {
 public:
  Ref<Image> image;
  void UpdateRenderer(const SpriteRef& sprite) override {
    if (Image* i = image.Get()) i->sprite = sprite;
  }
};

}  // namespace ub
