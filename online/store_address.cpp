/*
 * Validates ids and web addresses and joins them into store-page addresses. Both builders check
 * the id, append it to the base and then check the whole, so a bad base or an overlong result
 * gives no address.
 */
#include "online/store_address.h"

#include <algorithm>
#include <cctype>

namespace ub {
namespace {

constexpr size_t kMaxAddressLength = 2048;
constexpr size_t kMaxIdLength = 255;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test comes first because std::equal would otherwise read past the end of a shorter
  // text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

bool IsWebAddress(std::string_view url) {
  if (url.empty() || url.size() > kMaxAddressLength) return false;
  // Besides the listed marks this refuses control characters, the space and every byte from 0x7f
  // up, so other characters must already be percent-encoded.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return false;
  const std::string_view host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool IsPackageId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdLength) return false;
  int segments = 0;
  size_t start = 0;
  // The equals sign lets a trailing dot be noticed: for "a." the second round starts at 2, the
  // size, finds an empty part and refuses the id.
  while (start <= id.size()) {
    const size_t dot = std::min(id.find('.', start), id.size());
    const std::string_view part = id.substr(start, dot - start);
    if (part.empty()) return false;
    if (!(std::isalpha((unsigned char)part.front()) || part.front() == '_')) return false;
    for (unsigned char c : part)
      if (!(std::isalnum(c) || c == '_')) return false;
    ++segments;
    start = dot + 1;
  }
  // A single name such as "app" is refused, while "com.app" has the two segments needed.
  return segments >= 2;
}

std::string PercentEncode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += char(c);
    } else {
      out += '%';
      // High half first, then low: a slash, 0x2F, becomes %2F.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> StorePageAddress(std::string_view base, std::string_view packageId) {
  if (!IsPackageId(packageId)) return std::nullopt;
  // An accepted package id holds only characters that the encoding leaves unchanged.
  std::string url = std::string(base) + PercentEncode(packageId);
  if (!IsWebAddress(url)) return std::nullopt;
  return url;
}

std::optional<std::string> NumericStorePageAddress(std::string_view base, std::string_view storeId) {
  if (storeId.empty() || storeId.size() > 20 ||
      !std::all_of(storeId.begin(), storeId.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  // The id stays text throughout, so leading zeros survive and 20 digits cannot overflow a number.
  std::string url = std::string(base) + std::string(storeId);
  if (!IsWebAddress(url)) return std::nullopt;
  return url;
}

}  // namespace ub
