#pragma once
// The game's JSON layer over nlohmann/json. Game code includes this header, never the
// library directly, so the rules below (no exceptions, no silent type conversions) hold
// everywhere.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ub {

using Json = nlohmann::json;
// Keeps members in insertion order, for stored forms whose member order is fixed.
using OrderedJson = nlohmann::ordered_json;

// Deeper text is rejected. The library parses without recursion, but copying, comparing
// and printing a value recurse once per level, so a hostile file could overflow the stack.
inline constexpr int kMaxJsonDepth = 256;

namespace json_detail {

// Whether the [ and { nesting of text, counted outside strings, stays within limit.
// Exact for valid JSON; for invalid text it is exact up to the first error, which is as
// far as the parser gets.
inline bool NestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A record type: one with FromJson(const Json&, T&) -> bool found next to it (by ADL).
template <class T>
concept Record = requires(const Json& j, T& out) {
  { FromJson(j, out) } -> std::convertible_to<bool>;
};

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
bool ReadInteger(const Json& j, T& out) {
  switch (j.type()) {
    case Json::value_t::number_integer: {
      auto v = j.get<std::int64_t>();
      if (!std::in_range<T>(v)) return false;
      out = T(v);
      return true;
    }
    case Json::value_t::number_unsigned: {
      auto v = j.get<std::uint64_t>();
      if (!std::in_range<T>(v)) return false;
      out = T(v);
      return true;
    }
    case Json::value_t::number_float: {
      // Writers often print whole numbers as 3.0; anything with a fraction is refused.
      double d = j.get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) return false;
      if (d < 0) {
        if (d < -9223372036854775808.0) return false;
        auto v = std::int64_t(d);
        if (!std::in_range<T>(v)) return false;
        out = T(v);
      } else {
        if (d >= 18446744073709551616.0) return false;
        auto v = std::uint64_t(d);
        if (!std::in_range<T>(v)) return false;
        out = T(v);
      }
      return true;
    }
    default:
      return false;
  }
}

template <class T>
bool ReadFloat(const Json& j, T& out) {
  if (!j.is_number()) return false;  // bool is not a number here
  double d = j.get<double>();
  // Converting a double outside the target's range is undefined, so refuse it.
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max())) return false;
  out = T(d);
  return true;
}

}  // namespace json_detail

// Reads j itself into out when it has a matching type; otherwise leaves out unchanged and
// returns false. Supported: bool (from true/false only), integers (from integer values, or
// floats with an integral value, in range), floating point (from any number), std::string
// (from strings only), Json (anything), std::vector of supported types (from an array whose
// every element reads), and records with a FromJson(const Json&, T&) -> bool overload (from
// an object; FromJson starts from a copy of out, so members it skips keep their value).
// Throws only what a record's FromJson or the allocator throws; ReadMember catches those.
template <class T>
bool ReadValue(const Json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return json_detail::ReadInteger(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    return json_detail::ReadFloat(j, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get_ref<const std::string&>();
    return true;
  } else if constexpr (std::is_same_v<T, Json>) {
    out = j;
    return true;
  } else if constexpr (json_detail::IsVector<T>::value) {
    if (!j.is_array()) return false;
    T items;
    items.reserve(j.size());
    for (const Json& element : j) {
      typename T::value_type item{};
      if (!ReadValue(element, item)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (json_detail::Record<T>) {
    if (!j.is_object()) return false;
    T record = out;
    if (!FromJson(j, record)) return false;
    out = std::move(record);
    return true;
  } else {
    static_assert(json_detail::kUnsupported<T>,
                  "ReadValue: add a FromJson(const Json&, T&) -> bool overload for this type");
    return false;
  }
}

// Reads member `name` of object j into out when present and of a matching type (the rules
// of ReadValue); otherwise leaves out unchanged and returns false. Never throws.
template <class T>
bool ReadMember(const Json& j, std::string_view name, T& out) noexcept {
  if (!j.is_object()) return false;
  auto it = j.find(name);
  if (it == j.end()) return false;
  try {
    return ReadValue(*it, out);
  } catch (...) {
    return false;
  }
}

// Like ReadMember, but a missing member is fine and leaves out at its default: false only
// when the member is there and cannot be read.
template <class T>
bool ReadOptionalMember(const Json& j, std::string_view name, T& out) noexcept {
  if (!j.is_object() || j.find(name) == j.end()) return true;
  return ReadMember(j, name, out);
}

// Parses text; std::nullopt on malformed text or nesting deeper than kMaxJsonDepth.
// Never throws.
std::optional<Json> ParseJson(std::string_view text) noexcept;

// A parse that says why it failed: the text is empty, ends before the value is complete,
// or is malformed at a line and column (both from 1), in words fit for a log line.
struct JsonParse {
  std::optional<Json> value;
  std::string error;  // empty when value is set
};

JsonParse ParseJsonExplained(std::string_view text) noexcept;

// A document from outside: an object of at most maxBytes of text, or the reason, in words
// fit for a log line, why it is not one.
JsonParse ParseJsonDocument(std::string_view text, size_t maxBytes) noexcept;

// Compact text; invalid UTF-8 in strings becomes U+FFFD. Never throws.
std::string DumpJson(const Json& j) noexcept;

}  // namespace ub
