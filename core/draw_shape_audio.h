#pragma once
// The sounds of drawing: a rising note per step, the completion chord and the hint chime,
// all through the sound setting.
#include <vector>

#include "platform/engine.h"

namespace ub {

class DrawShapeAudio : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::vector<ClipRef> connectClip;  // index = steps in the chain so far; the last repeats
  ClipRef completedClip;
  ClipRef hintClip;

  void OnConnect(int numberDot);
  void OnCompleted() { Play(completedClip); }
  void OnHint() { Play(hintClip); }

 private:
  void Play(const ClipRef& clip);
};

}  // namespace ub
