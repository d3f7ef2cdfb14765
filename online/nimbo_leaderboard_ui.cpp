/*
 * Keeps one cached list per board and feeds the chosen one to the scroller. Opening the screen or
 * picking a board shows its cache through ChangeScrollerData, which calls LoadMoreData if that is
 * empty; reaching the bottom of the list calls it too. Pages come back to UpdateLoadedData, which
 * merges them by player id and redraws. The opening counter and the per-board loading flags decide
 * which answers count and when a new request may start. A rename is held apart in renamed_ and
 * laid over the account's name until the screen opens again.
 */
#include "online/nimbo_leaderboard_ui.h"

#include "framework/back_press_event.h"
#include "online/account_name.h"
#include "online/nimbo_leaderboard.h"
#include "online/nimbo_login.h"

namespace ub {

void NimboLeaderboardUI::Awake() { ClaimInstance(true); }

void NimboLeaderboardUI::Start() {
  if (Instance() != this) return;
  if (Dropdown* d = dropDown.Get()) d->onValueChanged.Add(*this, &NimboLeaderboardUI::OnLeaderboardChanged);
  if (NimboLeaderboardScroller* s = scroller.Get())
    s->AddReachBottomListener(*this, &NimboLeaderboardUI::OnScrollToBottom);
  if (Button* b = closeButton.Get()) b->OnClick.Add(*this, &NimboLeaderboardUI::OnCloseLeaderboardClick);
  if (Button* b = editNameButton.Get()) b->OnClick.Add(*this, &NimboLeaderboardUI::OnEditNameClick);
}

void NimboLeaderboardUI::OnEnable() {
  // The counter goes up first, so answers still on their way no longer match. They cannot clear
  // the loading flags either, which is why the flags are reset here.
  ++opening_;
  for (bool& l : loading_) l = false;
  renamed_.clear();
  // The caches must be empty before ChangeScrollerData runs, because an empty list is what makes
  // it ask for the first page.
  ClearData();
  // Set without notifying, since the two calls below already do the work of OnLeaderboardChanged.
  if (Dropdown* d = dropDown.Get()) d->SetValueWithoutNotify(int(curLeaderboardType));
  ChangeScrollerData();
  ChangePlayerData();
  CheckUserAccountInfo();
  if (BackPressEvent* back = BackPressEvent::Instance())
    back->AddSwallowBackPressListener(*this, &NimboLeaderboardUI::OnCloseLeaderboardClick);
}

void NimboLeaderboardUI::OnDisable() {
  if (BackPressEvent* back = BackPressEvent::Instance())
    back->RemoveSwallowBackPressListener(*this, &NimboLeaderboardUI::OnCloseLeaderboardClick);
}

void NimboLeaderboardUI::OnDestroy() {
  if (NimboTypeNameUI* dialog = typeNameUI.Get())
    dialog->RemoveUpdatedNameListener(*this, &NimboLeaderboardUI::OnUpdatedName);
}

std::string NimboLeaderboardUI::myNimboId() const {
  const NimboLogin* login = NimboLogin::Instance();
  // Empty while there is no login or no account info; UpdateLoadedData then marks no row as the
  // player's own.
  return login && login->userAccountInfo ? login->userAccountInfo->PlayerId : std::string();
}

// Returns the cache itself, not a copy, so callers can add to it and clear it.
std::vector<LeaderboardEntry>& NimboLeaderboardUI::DataOf(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::ThisWeek: return thisweekData;
    case LeaderboardType::AllTime: return allTimeData;
    default: return todayData;
  }
}

std::vector<LeaderboardEntry>& NimboLeaderboardUI::GetCurData() { return DataOf(curLeaderboardType); }

void NimboLeaderboardUI::ClearData() {
  todayData.clear();
  thisweekData.clear();
  allTimeData.clear();
  ClearPlayerData();
}

void NimboLeaderboardUI::ClearPlayerData() {
  playerScore = {0, 0, 0};
  // A position of -1 makes the own row show "***" until a rank arrives.
  playerPosition = {-1, -1, -1};
}

void NimboLeaderboardUI::ChangeScrollerData() {
  std::vector<LeaderboardEntry>& list = GetCurData();
  if (NimboLeaderboardScroller* s = scroller.Get()) s->SetupData(list);
  // A board already loaded in this opening is shown from its cache, without a new request.
  if (list.empty()) LoadMoreData();
}

void NimboLeaderboardUI::ChangePlayerData() {
  const size_t i = size_t(curLeaderboardType);
  if (NimboLeaderboardUICell* cell = playerCell.Get()) cell->SetupScore(playerScore[i], playerPosition[i]);
  ShowPlayerName();
}

// The own row shows the account's name, or the one just chosen in the dialog.
void NimboLeaderboardUI::ShowPlayerName() {
  NimboLeaderboardUICell* cell = playerCell.Get();
  if (!cell) return;
  std::string name = renamed_;
  if (name.empty())
    if (const NimboLogin* login = NimboLogin::Instance()) name = DisplayNameOf(login->userAccountInfo);
  if (Text* t = cell->nameText.Get()) t->text = name.empty() ? "You" : cell->ShownName(name);
}

void NimboLeaderboardUI::LoadMoreData() {
  const LeaderboardType type = curLeaderboardType;
  // One page of a board at a time: a second reach of the bottom waits for it.
  if (loading_[size_t(type)]) return;
  NimboLeaderboard* board = NimboLeaderboard::Instance();
  if (!board) {
    OnRequestDataError(type);
    return;
  }
  // The next page begins after the entries held: with 24 cached, the request starts at position
  // 24. Entries that only replaced older ones do not move this start on.
  const int startPosition = int(DataOf(type).size());
  const int opening = opening_;
  loading_[size_t(type)] = true;
  // Only answers of this opening, for the board still shown, are taken.
  auto current = [this, opening, type] { return opening == opening_ && type == curLeaderboardType; };
  // Clears the flag even if another board is shown by now, otherwise coming back to this one could
  // not load it. An answer from an earlier opening must leave the flag of the new opening's
  // request alone.
  auto done = [this, opening, type] {
    if (opening == opening_) loading_[size_t(type)] = false;
  };
  NimboLeaderboard::RankCallback rank;
  // Only the first page asks for the player's own rank; later pages would bring the same answer
  // again.
  if (startPosition == 0)
    rank = WhileAlive(*this, [this, opening, type](int position, int score) {
      // The board is not compared here, as the rank is stored under its own type and
      // ChangePlayerData redraws whichever board is shown. A score of 0 or less leaves the row
      // unranked.
      if (opening != opening_ || score <= 0) return;
      playerScore[size_t(type)] = score;
      playerPosition[size_t(type)] = position;
      ChangePlayerData();
    });
  board->RequestLeaderboard(
      type, startPosition, maxResultCountEachRequest,
      WhileAlive(*this,
                 [this, type, current, done](const std::vector<LeaderboardEntry>& page) {
                   // The flag is released before the page is judged, so a dropped page still lets
                   // the board be asked again. WhileAlive covers a destroyed screen, current() a
                   // reopened or switched one.
                   done();
                   if (!current()) return;
                   UpdateLoadedData(type, DataOf(type), page);
                 }),
      WhileAlive(*this,
                 [this, type, current, done] {
                   done();
                   if (current()) OnRequestDataError(type);
                 }),
      rank);
}

void NimboLeaderboardUI::UpdateLoadedData(LeaderboardType targetType, std::vector<LeaderboardEntry>& targetData,
                                          const std::vector<LeaderboardEntry>& data) {
  const std::string id = myNimboId();
  std::vector<LeaderboardEntry> fresh;
  for (LeaderboardEntry entry : data) {
    if (!id.empty() && entry.PlayerId == id) entry.DisplayName = "Me: " + (renamed_.empty() ? entry.DisplayName : renamed_);
    // Ranks can shift between two requests, so a page may repeat a player already held. With A and
    // B cached, a page of B and C replaces B in place and appends C, giving three entries rather
    // than four.
    auto same = std::find_if(targetData.begin(), targetData.end(),
                             [&](const LeaderboardEntry& e) { return e.PlayerId == entry.PlayerId; });
    if (same != targetData.end())
      *same = entry;
    else
      fresh.push_back(entry);
  }
  targetData.insert(targetData.end(), fresh.begin(), fresh.end());
  // An empty page comes through here as well: SetupData returns the scroller to Normal, which
  // takes the waiting text away at the end of a board.
  if (curLeaderboardType == targetType)
    if (NimboLeaderboardScroller* s = scroller.Get()) s->SetupData(targetData);
}

void NimboLeaderboardUI::OnRequestDataError(LeaderboardType targetType) {
  NimboLeaderboardScroller* s = scroller.Get();
  // Leaving WaitingData lets the next reach of the bottom ask again, because the scroller raises
  // nothing while it waits.
  if (s && targetType == curLeaderboardType && s->curState() == ScrollerState::WaitingData)
    s->SetState(ScrollerState::Normal);
}

void NimboLeaderboardUI::OnLeaderboardChanged(int leaderboardId) {
  // The number is used as an index into arrays of three, so values outside 0 to 2 are dropped.
  if (leaderboardId < 0 || leaderboardId > 2) return;
  curLeaderboardType = LeaderboardType(leaderboardId);
  ChangeScrollerData();
  ChangePlayerData();
}

void NimboLeaderboardUI::CheckUserAccountInfo() {
  const NimboLogin* login = NimboLogin::Instance();
  // A player without a display name, or without a login, is shown the name dialog as soon as the
  // board opens.
  if (login && HasDisplayName(login->userAccountInfo)) return;
  OnEditNameClick();
}

void NimboLeaderboardUI::OnEditNameClick() {
  // The dialog is made on first use and gets its listener in the same step, so later clicks do not
  // add the listener again.
  if (!typeNameUI && typeNameUIPrefabs) {
    typeNameUI = typeNameUIPrefabs();
    if (NimboTypeNameUI* dialog = typeNameUI.Get())
      dialog->AddUpdatedNameListener(*this, &NimboLeaderboardUI::OnUpdatedName);
  }
  NimboTypeNameUI* dialog = typeNameUI.Get();
  if (!dialog) return;
  std::string currentName = renamed_;
  if (currentName.empty())
    if (const NimboLogin* login = NimboLogin::Instance()) currentName = DisplayNameOf(login->userAccountInfo);
  dialog->OpenUI(true, currentName);
}

void NimboLeaderboardUI::OnCloseLeaderboardClick() {
  // The dialog is cancelled before the screen hides, so it does not stay open over the game.
  if (NimboTypeNameUI* dialog = typeNameUI.Get()) dialog->OnCancelPress();
  gameObject().SetActive(false);
}

void NimboLeaderboardUI::OnScrollToBottom() { LoadMoreData(); }

void NimboLeaderboardUI::OnUpdatedName(const std::string& pName) {
  // An empty renamed_ means that no rename took place, so an empty name must not be stored.
  if (pName.empty()) return;
  Log::Info("Setup new name " + pName);
  renamed_ = pName;
  const std::string id = myNimboId();
  // All three caches are changed, so switching boards shows the new name without another request.
  // Pages that arrive later get it from renamed_ in UpdateLoadedData.
  for (std::vector<LeaderboardEntry>* list : {&allTimeData, &todayData, &thisweekData}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const LeaderboardEntry& e) { return e.PlayerId == id; });
    if (it != list->end()) it->DisplayName = pName;
  }
  if (NimboLeaderboardScroller* s = scroller.Get()) s->SetupData(GetCurData());
  ShowPlayerName();
}

}  // namespace ub
