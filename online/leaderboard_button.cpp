/*
 * Keeps the button's state in line with the sign-in on each update, and answers a tap with either
 * the board screen or a toast.
 */
#include "online/leaderboard_button.h"

#include "online/nimbo_leaderboard.h"
#include "online/nimbo_login.h"

namespace ub {
namespace {

bool SignedIn() {
  const NimboLogin* login = NimboLogin::Instance();
  return login && login->isLoggedIn();
}

}  // namespace

void LeaderboardButton::Update() {
  if (Button* b = button.Get()) b->SetInteractable(SignedIn());
}

// The tap reaches this component directly and not through the Button's OnClick, so a disabled
// button does not stop it and the sign-in is checked again here.
void LeaderboardButton::OnPointerClick(const PointerEventData&) {
  if (!SignedIn()) {
    ShowToast(engine(), SIGNED_OUT_TEXT);
    return;
  }
  if (NimboLeaderboard* board = NimboLeaderboard::Instance()) board->ShowDefaultLeaderboardUI();
}

}  // namespace ub
