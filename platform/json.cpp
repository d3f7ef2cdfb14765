// Parsing and printing, compiled once here: the library's parser and printer are the
// costliest templates it has, and inline they were compiled again by every file that reads
// or writes JSON.
#include "platform/json.h"

namespace ub {

std::optional<Json> ParseJson(std::string_view text) noexcept {
  if (!json_detail::NestingWithin(text, kMaxJsonDepth)) return std::nullopt;
  try {
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
  } catch (...) {  // only running out of memory gets here
    return std::nullopt;
  }
}

namespace {

// Where offset falls in text, for a log line.
std::string TextPosition(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

}  // namespace

JsonParse ParseJsonExplained(std::string_view text) noexcept {
  JsonParse result;
  try {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
      result.error = text.empty() ? "it is empty" : "it holds only blanks";
      return result;
    }
    if (!json_detail::NestingWithin(text, kMaxJsonDepth)) {
      result.error = "it is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return result;
    }
    result.value = Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts the characters read, the one that failed included.
    const size_t offset = e.byte > 0 ? size_t(e.byte - 1) : 0;
    result.error = offset >= text.size()
                       ? "it ends before its JSON is complete (cut short at " + TextPosition(text, offset) + ")"
                       : "it is not valid JSON at " + TextPosition(text, offset);
  } catch (const nlohmann::json::out_of_range&) {
    result.error = "it holds a number too large to read";
  } catch (...) {  // running out of memory
    result.error = "it could not be read";
  }
  return result;
}

JsonParse ParseJsonDocument(std::string_view text, size_t maxBytes) noexcept {
  JsonParse result;
  try {
    if (text.size() > maxBytes) {
      result.error = "the document is larger than " + std::to_string(maxBytes) + " bytes";
    } else if (std::optional<Json> json = ParseJson(text); !json) {
      result.error = "the document is not JSON";
    } else if (!json->is_object()) {
      result.error = "the document is not a JSON object";
    } else {
      result.value = std::move(json);
    }
  } catch (...) {  // running out of memory
    result.error = "the document could not be read";
  }
  return result;
}

std::string DumpJson(const Json& j) noexcept {
  try {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (...) {
    return "null";
  }
}

}  // namespace ub
