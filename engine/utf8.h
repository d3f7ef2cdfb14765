#pragma once
// UTF-8 to code points and back, for text that is edited a character at a time. Bytes
// that are not valid UTF-8 are dropped on decoding.
#include <string>
#include <string_view>

namespace ub {

// The code point at text[i] of valid UTF-8 (shortest form, no surrogates), moving i past
// it; false, with i unmoved, on anything else.
bool NextCodePoint(std::string_view text, size_t& i, char32_t& out);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace ub
