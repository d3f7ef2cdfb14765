#pragma once
// The level-complete overlay's sound effects, played through the game's sound switch.
#include <memory>

#include "platform/engine.h"

namespace ub {

class InGameGameOverAudio : public Component {
 public:
  Ref<AudioSource> source;
  std::shared_ptr<const AudioClip> coinCollectSE;

  void PlayCoinCollect() const;
};

}  // namespace ub
