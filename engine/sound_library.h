#pragma once
// The game's synthesised sounds, each made on first use and then shared.
#include <memory>
#include <vector>

#include "audio_clip.h"

namespace ub {

using ClipRef = std::shared_ptr<const AudioClip>;

class SoundLibrary {
 public:
  // The rising scale of the stroke, one note per step.
  const std::vector<ClipRef>& Connect();
  const ClipRef& Completion();
  const ClipRef& Hint();
  const ClipRef& Coin();
  const ClipRef& Chest();
  const ClipRef& PackUnlocked();

 private:
  std::vector<ClipRef> connect_;
  ClipRef completion_, hint_, coin_, chest_, packUnlocked_;
};

}  // namespace ub
