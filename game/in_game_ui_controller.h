/*
 * Each call here looks up its target through a Ref at that moment and passes the listener straight
 * on. Nothing is stored in this class, so a click or a game-over event later goes from the piece
 * to its listener without coming back through here. Footer buttons and game-over events are
 * covered; the wiring must be in place before listeners are added.
 */
#pragma once
// A thin relay between the game screen's controller and its UI pieces: the header, the
// footer, the level-complete overlay and the pause popup.
#include <string>
#include <vector>

#include "game/in_game_footer.h"
#include "game/in_game_game_over.h"
#include "game/in_game_header.h"
#include "game/in_game_pause_popup.h"
#include "platform/engine.h"

namespace ub {

class InGameUIController : public Component {
 public:
  Ref<InGameHeader> header;
  Ref<InGameFooter> footer;
  Ref<InGameGameOver> gameOver;
  Ref<InGamePausePopup> gamePause;

  // With no footer wired the registration is dropped silently and nothing retries it later. The
  // bodies stay in the header because the compiler needs them wherever a caller brings its own
  // listener type.
  template <class C, class M> void AddHintClickListener(C& o, M m) { if (auto* f = footer.Get()) f->AddHintClickListener(o, m); }
  template <class C, class M> void AddUndoClickListener(C& o, M m) { if (auto* f = footer.Get()) f->AddUndoClickListener(o, m); }
  template <class C, class M> void AddRestartClickListener(C& o, M m) { if (auto* f = footer.Get()) f->AddRestartClickListener(o, m); }
  template <class C, class M> void AddBackClickListener(C& o, M m) { if (auto* f = footer.Get()) f->AddBackClickListener(o, m); }
  template <class C, class M> void AddRewardedVideoClickListener(C& o, M m) {
    if (auto* f = footer.Get()) f->AddRewardedVideoClickListener(o, m);
  }

  // The three game-over registrations follow the footer's rule: without an overlay at the time of
  // the call, the listener is lost.
  template <class C, class M> void AddGameOverClosedListener(C& o, M m) { if (auto* g = gameOver.Get()) g->AddClosedListener(o, m); }
  template <class C, class M> void AddReceiveChestCoinListener(C& o, M m) {
    if (auto* g = gameOver.Get()) g->AddReceiveChestCoinListener(o, m);
  }
  template <class C, class M> void AddReceiveRandomCoinListener(C& o, M m) {
    if (auto* g = gameOver.Get()) g->AddReceiveRandomCoinListener(o, m);
  }

  void UpdateCoin(int pCoinNumber, bool isForce);
  void SetHintAvailable(bool isAvailable);
  void SetRewardVideoAvailable(bool isAvailable);
  void SetupRewardedVideoState(bool isAvailable);
  void HideHeaderAndFooter();
  void SetupGameOverState(float lastChestPercent, int chestLevel, int coin, int chestCoin, int randomBonusCoin);
  void SetupGameOverShapePoint(const std::vector<RectTransform*>& points);
  void ShowGameOver(float reachPercent, bool isLastShape);
  void SetupGameInfo(const std::string& title, int shapeOrder, int nShape, int nCoin, Color themeColor);
  void CollectCoin(int curCoin, int nextCoin);
  void OnSettingClick();

 protected:
  void Start() override;
};

}  // namespace ub
