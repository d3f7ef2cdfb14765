#pragma once
// The board's list: three medal rows, then rows from rank 4 laid out only around the
// viewport from a few reused row objects, and the waiting indicator while a page is
// awaited. Tells its listeners when the player scrolls to the bottom.
#include <functional>
#include <vector>

#include "online/nimbo_leaderboard_ui_cell.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

enum class ScrollerState { Normal = 0, WaitingData = 1 };

class NimboLeaderboardScroller : public Component {
 public:
  Listeners<> OnReachBottomListener;

  // Wired by the scene.
  Ref<GameObject> loadingText;
  Ref<GameObject> settingBar;  // its rectangle is moved
  std::function<NimboLeaderboardUICell&(GameObject& parent)> cellPrefab;
  Ref<ScrollRect> scrollRect;
  Ref<NimboLeaderboardUICell> topThreeCells[3];
  Ref<GameObject> contentRoot;
  Ref<Image> bodyBackground;
  Ref<GameObject> normalCellRoot;

  std::vector<Ref<NimboLeaderboardUICell>> listCell;
  Vec2 normalCellStartPos{0, 0};
  float normalCellHeight = 96;
  float marginUI = 32;
  int paddingView = 96;
  Vec2 lastScrollValue{0, 0};
  Vec2 lastContentPos{0, 0};
  std::vector<LeaderboardEntry> mData;
  int inview_minId = 0, inview_maxId = 0;

  ScrollerState curState() const { return m_State; }
  void SetState(ScrollerState state);

  void SetupData(const std::vector<LeaderboardEntry>& list);
  void UpdateData();
  void UpdateScrollSize();
  void UpdateCellList();
  void UpdateCellVisible(int minId, int maxId);
  void OnScrollChanged(Vec2 position);

  template <class C, class M>
  void AddReachBottomListener(C& owner, M method) {
    OnReachBottomListener.Add(owner, method);
  }
  template <class C, class M>
  void RemoveReachBottomListener(C& owner, M method) {
    OnReachBottomListener.Remove(owner, method);
  }

 protected:
  void Start() override;

 private:
  NimboLeaderboardUICell* FreeCell();
  static RectTransform* RectOf(const Ref<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? o->rectTransform() : nullptr;
  }

  ScrollerState m_State = ScrollerState::WaitingData;
};

}  // namespace ub
