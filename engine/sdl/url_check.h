#pragma once
// Which addresses the game may hand to the system's browser or store.
#include <string_view>

namespace ub {

// Only http, https and market addresses with something after the scheme, and nothing a
// shell or a URL parser could read as a second argument: no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace ub
