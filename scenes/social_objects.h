#pragma once
// The social manager with its two platform halves, kept for the whole run.
namespace ub {

class Engine;
class GameService;
class SocialManager;
class SocialSdk;

SocialManager& CreateSocialObjects(Engine& engine, SocialSdk* social, GameService* gameService);

}  // namespace ub
