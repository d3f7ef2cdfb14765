#pragma once
// The controller on a scene's root object: told what to show when its scene is set up.
#include <string>

#include "platform/engine.h"

namespace ub {

class BaseSceneController : public Component {
 public:
  // The JSON text of the scene's setup record; empty when the caller gave none.
  virtual void SetupData(const std::string& jsonData) { (void)jsonData; }
};

}  // namespace ub
