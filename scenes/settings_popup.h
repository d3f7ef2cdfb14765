#pragma once
// The settings popup as the game and menu scenes hold it: a panel over a fog with resume,
// sound on or off, rate, like and share.
#include "game/in_game_pause_popup.h"

namespace ub {

// Under `root` (a screen's canvas root), drawn above the rest of it; closed.
InGamePausePopup& AddSettingsPopup(GameObject& root);

}  // namespace ub
