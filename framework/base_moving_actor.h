#pragma once
// An object that moves on its own and can be started and stopped.
#include "platform/engine.h"

namespace ub {

class BaseMovingActor : public Component {
 public:
  virtual void StartMove() {}
  virtual void StopMove() {}
};

}  // namespace ub
