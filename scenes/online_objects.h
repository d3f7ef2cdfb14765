#pragma once
// The objects that sign the player in and those that wait for the sign-in. They are made
// together, in one build batch before the first frame: the login is asked for in that
// frame and can answer at the earliest in the next, so every subscriber made here has
// subscribed in time. A subscriber of the login success made anywhere else (say, in a
// scene loaded later) would miss it; add each one here.
namespace ub {

class BackendClient;
class Engine;
class NimboLogin;

NimboLogin& CreateOnlineObjects(Engine& engine, BackendClient& backend);

}  // namespace ub
