#pragma once
// Where the game keeps the player's files.
#include <filesystem>

namespace ub {

// $XDG_DATA_HOME/unbroken; $HOME/.local/share/unbroken when XDG_DATA_HOME is unset, empty
// or relative (the XDG rule says to ignore a relative one); ./unbroken-data without HOME.
std::filesystem::path DefaultDataDir();

}  // namespace ub
