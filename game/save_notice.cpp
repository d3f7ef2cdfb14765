/*
 * Mirrors the store's save-failing flag onto the notice, switching it only on change.
 */
#include "game/save_notice.h"

namespace ub {

void SaveNotice::Refresh() {
  GameObject* shown = notice.Get();
  if (!shown) return;
  const bool failing = engine().store().saveFailing();
  if (shown->activeSelf() != failing) shown->SetActive(failing);
}

}  // namespace ub
