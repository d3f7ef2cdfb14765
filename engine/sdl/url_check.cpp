/*
 * Checks an address in order of length, bytes, scheme and what follows it; the first failed step
 * refuses it.
 */
#include "engine/sdl/url_check.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ub {
namespace {

constexpr size_t kMaxUrlLength = 2048;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // Read as unsigned so bytes from 0x80 up pass; where char is signed they would be negative and
  // fail the <= 0x20 test.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  // "//" and at least one character of host (or, for the store, of the path).
  return rest.size() > 2 && rest.substr(0, 2) == "//";
}

}  // namespace ub
