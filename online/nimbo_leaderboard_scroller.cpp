/*
 * Draws a long list with a small pool of rows. SetupData stores the entries, leaves the waiting
 * state and runs UpdateData, which refreshes the rows already made, sizes the content and has
 * UpdateCellList work out the band to show. UpdateCellVisible then hides rows outside that band
 * and fills the gaps through FreeCell. Scrolling comes in at OnScrollChanged and uses the same
 * band code; reaching the bottom there raises the listeners and starts the waiting state, which
 * holds back further raises until it ends.
 */
#include "online/nimbo_leaderboard_scroller.h"

#include <algorithm>
#include <cmath>

namespace ub {
namespace {

const LeaderboardEntry* EntryAtPosition(const std::vector<LeaderboardEntry>& data, int position) {
  for (const LeaderboardEntry& e : data)
    if (e.Position == position) return &e;
  return nullptr;
}

}  // namespace

void NimboLeaderboardScroller::Start() {
  if (ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.Add(*this, &NimboLeaderboardScroller::OnScrollChanged);
  // SetState returns early for an unchanged state, so the indicator for the initial WaitingData
  // has to be switched on here.
  if (GameObject* loading = loadingText.Get()) loading->SetActive(m_State == ScrollerState::WaitingData);
}

void NimboLeaderboardScroller::SetState(ScrollerState state) {
  if (state == m_State) return;
  m_State = state;
  if (GameObject* loading = loadingText.Get()) loading->SetActive(state == ScrollerState::WaitingData);
}

void NimboLeaderboardScroller::SetupData(const std::vector<LeaderboardEntry>& list) {
  mData = list;
  SetState(ScrollerState::Normal);
  UpdateData();
}

void NimboLeaderboardScroller::UpdateData() {
  for (size_t k = 0; k < 3; ++k) {
    NimboLeaderboardUICell* cell = topThreeCells[k].Get();
    if (!cell) continue;
    cell->gameObject().SetActive(k < mData.size());
    if (k < mData.size()) cell->SetupData(mData[k]);
  }
  // Rows are matched by rank, so a refreshed list keeps the rows whose rank is still there.
  for (const Ref<NimboLeaderboardUICell>& ref : listCell) {
    NimboLeaderboardUICell* cell = ref.Get();
    if (!cell) continue;
    const LeaderboardEntry* entry = cell->data() ? EntryAtPosition(mData, cell->data()->Position) : nullptr;
    cell->gameObject().SetActive(entry != nullptr);
    if (entry) cell->SetupData(*entry);
  }
  UpdateScrollSize();
  UpdateCellList();
}

void NimboLeaderboardScroller::UpdateScrollSize() {
  RectTransform* root = RectOf(normalCellRoot);
  RectTransform* content = RectOf(contentRoot);
  Image* body = bodyBackground.Get();
  if (!root || !content) return;
  // The size becomes an int before the subtraction, since an unsigned size below 3 would wrap to a
  // huge count. With the default fields, 24 entries give 21 rows and a body of 32 + 96 * 21 =
  // 2048.
  const float rows = float(std::max<int>(0, int(mData.size()) - 3));
  const float bodyHeight = marginUI + normalCellHeight * rows - normalCellStartPos.y;
  if (body) {
    body->gameObject().SetActive(rows > 0);  // no band under an empty list
    RectTransform& rt = *body->gameObject().rectTransform();
    rt.SetSizeDelta({rt.sizeDelta().x, bodyHeight});
  }
  // The content reaches from its top to the row root, whose y may be negative, plus the body below
  // it.
  content->SetSizeDelta({content->sizeDelta().x, std::fabs(root->anchoredPosition().y) + bodyHeight});
}

// The band of entries whose rows touch the viewport, with a margin above and below.
void NimboLeaderboardScroller::UpdateCellList() {
  RectTransform* root = RectOf(normalCellRoot);
  RectTransform* content = RectOf(contentRoot);
  ScrollRect* scroll = scrollRect.Get();
  if (!root || !content || !scroll || !scroll->viewRect()) return;
  const int n = int(mData.size());
  // How far the top of the viewport has moved past the first normal row; negative while the medal
  // rows still fill the top.
  const float scrolled = content->anchoredPosition().y + root->anchoredPosition().y - normalCellStartPos.y;
  const float h = scroll->viewRect()->size().y;
  const float H = normalCellHeight;
  // Entries 0 to 2 belong to the medal rows, so the band starts at 3 or later. With scrolled 600,
  // a viewport of 800 and the default 96 for both height and padding, the band is 3 + floor(5.25)
  // = 8 to 3 + floor(15.58) = 18, cut to the last entry.
  const int minId = std::max(3, 3 + int(std::floor((scrolled - float(paddingView)) / H)));
  const int maxId = std::min(3 + int(std::floor((scrolled + h + float(paddingView)) / H)), n - 1);
  if (maxId >= minId) UpdateCellVisible(minId, maxId);
}

void NimboLeaderboardScroller::UpdateCellVisible(int minId, int maxId) {
  if (minId == inview_minId && maxId == inview_maxId) return;
  std::vector<int> needed;
  for (int i = minId; i <= maxId && i < int(mData.size()); ++i) needed.push_back(i);
  // The first pass keeps rows whose rank is in the band and hides the others, which frees them for
  // the second. Going from 8..18 to 9..19, the row of entry 8 is hidden and can be used again for
  // entry 19. Kept rows are not moved.
  for (const Ref<NimboLeaderboardUICell>& ref : listCell) {
    NimboLeaderboardUICell* cell = ref.Get();
    if (!cell) continue;
    if (!cell->data()) {
      cell->gameObject().SetActive(false);
      continue;
    }
    auto it = std::find_if(needed.begin(), needed.end(),
                           [&](int i) { return mData[size_t(i)].Position == cell->data()->Position; });
    cell->gameObject().SetActive(it != needed.end());
    if (it != needed.end()) needed.erase(it);
  }
  for (int i : needed) {
    NimboLeaderboardUICell* cell = FreeCell();
    if (!cell) break;
    cell->SetupData(mData[size_t(i)]);
    RectTransform& rt = *cell->rectTransform();
    // Entry 3 sits at the start position and each later one a row height lower, so entry 5 is 192
    // below it at the default height.
    rt.SetAnchoredPosition({rt.anchoredPosition().x, normalCellStartPos.y - normalCellHeight * float(i - 3)});
  }
  inview_minId = minId;
  inview_maxId = maxId;
}

NimboLeaderboardUICell* NimboLeaderboardScroller::FreeCell() {
  for (const Ref<NimboLeaderboardUICell>& ref : listCell) {
    NimboLeaderboardUICell* cell = ref.Get();
    // An inactive row counts as free. It is activated before it is returned, or the next call in
    // the same pass would hand out the same row again.
    if (cell && !cell->gameObject().activeSelf()) {
      cell->gameObject().SetActive(true);
      return cell;
    }
  }
  RectTransform* root = RectOf(normalCellRoot);
  // The pool grows only when no hidden row is left; without a prefab or a root the caller gets
  // null and stops filling.
  if (!cellPrefab || !root) return nullptr;
  NimboLeaderboardUICell& cell = cellPrefab(root->gameObject());
  cell.rectTransform()->SetAnchoredPosition(normalCellStartPos);
  listCell.emplace_back(&cell);
  return &cell;
}

void NimboLeaderboardScroller::OnScrollChanged(Vec2 position) {
  // True only on the step that arrives at 0 or goes below it, such as 0.02 to 0; resting at 0 does
  // not count again.
  const bool reachedBottom =
      (position.y <= 0 && lastScrollValue.y > 0) || (position.y < 0 && lastScrollValue.y >= 0);
  if (reachedBottom && OnReachBottomListener.Size() > 0 && m_State != ScrollerState::WaitingData) {
    OnReachBottomListener.Raise();
    SetState(ScrollerState::WaitingData);
  }
  lastScrollValue = position;
  UpdateCellList();
  RectTransform* content = RectOf(contentRoot);
  RectTransform* bar = RectOf(settingBar);
  if (!content) return;
  if (bar) {
    const float d = content->anchoredPosition().y - lastContentPos.y;
    // The bar moves with the content but stays within 0 to 100 and no higher than the content's
    // own y. A bar at 40 goes to 70 when the content moves from 500 to 530; with the content back
    // at 20 it is held to 20 or less.
    const float y = std::clamp(std::min(bar->anchoredPosition().y + d, content->anchoredPosition().y), 0.f, 100.f);
    bar->SetAnchoredPosition({bar->anchoredPosition().x, y});
  }
  lastContentPos = content->anchoredPosition();
}

}  // namespace ub
