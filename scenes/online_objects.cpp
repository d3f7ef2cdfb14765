#include "scenes/online_objects.h"

#include "ads/ads_data_loader.h"
#include "ads/ads_off_user_data_loader.h"
#include "online/nimbo_account_info_checker.h"
#include "online/nimbo_leaderboard.h"
#include "online/social_manager.h"
#include "online/nimbo_login.h"
#include "online/score_poster.h"
#include "player/data_manager.h"
#include "scenes/leaderboard_screen.h"
#include "scenes/score_hookup.h"
#include "scenes/type_name_dialog.h"
#include "platform/engine.h"

namespace ub {
namespace {

// The score on the boards: distinct shapes completed, over all packs.
int CompletedShapeCount() {
  const DataManager* data = DataManager::Instance();
  if (!data) return 0;
  int count = 0;
  for (const PackState& pack : data->userData.listPacks) count += pack.nCompletedShape();
  return count;
}

}  // namespace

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
  // The ads settings wait for the sign-in; kept as long, so a scene change cannot lose
  // an answer or a retry.
  GameObject& ads = engine.CreateObject("AdsDataLoader", &engine.persistentScene());
  AdsOffUserDataLoader& offline = ads.AddComponent<AdsOffUserDataLoader>();
  AdsDataLoader& loader = ads.AddComponent<AdsDataLoader>();
  loader.backend = &backend;
  loader.userDataOff = offline;
  GameObject& boards = engine.CreateObject("NimboLeaderboard", &engine.persistentScene());
  NimboLeaderboard& board = boards.AddComponent<NimboLeaderboard>();
  board.backend = &backend;
  board.leaderboardUIPrefab = [e = &engine, b = &backend] { return &CreateLeaderboardScreen(*e, b); };
  ScorePoster& poster = boards.AddComponent<ScorePoster>();
  poster.backend = &backend;
  poster.completedShapes = [] { return CompletedShapeCount(); };
  boards.AddComponent<ScoreHookup>().poster = poster;
  NimboAccountInfoChecker& checker = boards.AddComponent<NimboAccountInfoChecker>();
  checker.backend = &backend;
  checker.typeNameUIPrefabs = [e = &engine, b = &backend] { return &CreateTypeNameOverlay(*e, b); };
  checker.gameService = []() -> GameService* {
    SocialManager* social = SocialManager::Instance();
    SocialAndroid* half = social ? social->socialAndroid.Get() : nullptr;
    return half ? half->gameService : nullptr;
  };
  engine.EndBuild();
  return login;
}

}  // namespace ub
