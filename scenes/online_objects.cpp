#include "scenes/online_objects.h"

#include "online/nimbo_login.h"
#include "platform/engine.h"

namespace ub {

NimboLogin& CreateOnlineObjects(Engine& engine, BackendClient& backend) {
  engine.BeginBuild();
  // Kept for the whole run, so no scene change can replace it while a login is in flight.
  GameObject& object = engine.CreateObject("NimboLogin", &engine.persistentScene());
  NimboLoginAndroid& android = object.AddComponent<NimboLoginAndroid>();
  android.backend = &backend;
  NimboLoginIos& ios = object.AddComponent<NimboLoginIos>();
  ios.backend = &backend;
  NimboLogin& login = object.AddComponent<NimboLogin>();
  login.backend = &backend;
  login.platformAndroid = android;
  login.platformIos = ios;
  engine.EndBuild();
  return login;
}

}  // namespace ub
