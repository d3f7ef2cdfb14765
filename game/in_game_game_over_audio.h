#pragma once
// The level-complete overlay's sound effects, played through the game's sound switch.
#include <memory>

#include "platform/engine.h"

namespace ub {

class InGameGameOverAudio : public Component {
 public:
  Ref<AudioSource> source;
  std::shared_ptr<const AudioClip> expSE;  // a star reaches the bar
  std::shared_ptr<const AudioClip> chestOpenSE;
  std::shared_ptr<const AudioClip> coinCollectSE;
  std::shared_ptr<const AudioClip> packCompletedSE;

  void OnCollectExp() const { Play(expSE); }
  void OnChestOpen() const { Play(chestOpenSE); }
  void OnCoinCollect() const { Play(coinCollectSE); }
  void OnPackCompleted() const { Play(packCompletedSE); }
  void PlayCoinCollect() const { OnCoinCollect(); }

 private:
  void Play(const std::shared_ptr<const AudioClip>& clip) const;
};

}  // namespace ub
