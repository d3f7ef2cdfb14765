/*
 * Makes the social manager and its two platform halves in one build batch, so their references are
 * set before they wake.
 */
#include "scenes/social_objects.h"

#include "analytics/analytics_utils.h"
#include "online/social_manager.h"
#include "platform/engine.h"

namespace ub {

SocialManager& CreateSocialObjects(Engine& engine, SocialSdk* social, GameService* gameService) {
  engine.BeginBuild();
  GameObject& object = engine.CreateObject("SocialManager");
  SocialAndroid& android = object.AddComponent<SocialAndroid>();
  // Both halves get the same plain pointer, so the service must outlive them.
  android.gameService = gameService;
  SocialiOS& ios = object.AddComponent<SocialiOS>();
  ios.gameService = gameService;
  SocialManager& manager = object.AddComponent<SocialManager>();  // persists itself
  manager.socialAndroid = android;
  manager.socialiOS = ios;
  manager.socialSdk = social;
  // The callbacks capture nothing, so they stay valid however long the manager lives.
  manager.logShare = [] { AnalyticsUtils::LogEvent(Event::Share); };
  manager.logRate = [] { AnalyticsUtils::LogEvent(Event::Rate); };
  engine.EndBuild();
  return manager;
}

}  // namespace ub
