#pragma once
// The board screen: a drop-down of the three boards, the list paged from the backend as
// the player scrolls, the player's own row and the edit-name button. Every opening loads
// from the first page; an answer of an earlier opening or of another board than the one
// shown is dropped, so a late page never lands in a fresh list.
#include <functional>
#include <string>
#include <vector>

#include "online/leaderboard_type.h"
#include "online/nimbo_leaderboard_scroller.h"
#include "online/nimbo_leaderboard_ui_cell.h"
#include "online/nimbo_type_name_ui.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class NimboLeaderboardUI : public SingleInstance<NimboLeaderboardUI> {
 public:
  int maxResultCountEachRequest = 24;

  // Wired by the scene.
  Ref<Dropdown> dropDown;
  Ref<NimboLeaderboardScroller> scroller;
  Ref<NimboLeaderboardUICell> playerCell;
  Ref<Button> closeButton, editNameButton;
  std::function<NimboTypeNameUI*()> typeNameUIPrefabs;  // makes the dialog, inactive
  Ref<NimboTypeNameUI> typeNameUI;

  LeaderboardType curLeaderboardType = LeaderboardType::Today;
  std::vector<LeaderboardEntry> todayData, thisweekData, allTimeData;
  std::vector<int> playerScore{0, 0, 0};
  std::vector<int> playerPosition{-1, -1, -1};

  std::string myNimboId() const;

  void ChangeScrollerData();
  void ChangePlayerData();
  void LoadMoreData();
  void UpdateLoadedData(LeaderboardType targetType, std::vector<LeaderboardEntry>& targetData,
                        const std::vector<LeaderboardEntry>& data);
  void OnRequestDataError(LeaderboardType targetType);
  void OnLeaderboardChanged(int leaderboardId);
  void OnEditNameClick();
  void OnCloseLeaderboardClick();
  void OnScrollToBottom();
  void OnUpdatedName(const std::string& pName);
  void ClearData();
  void ClearPlayerData();
  void CheckUserAccountInfo();
  std::vector<LeaderboardEntry>& GetCurData();
  std::vector<LeaderboardEntry>& DataOf(LeaderboardType type);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowPlayerName();

  int opening_ = 0;  // which opening an answer belongs to
  bool loading_[3] = {false, false, false};  // a page of that board is awaited
  std::string renamed_;  // set by a rename from this screen, until the next opening
};

}  // namespace ub
