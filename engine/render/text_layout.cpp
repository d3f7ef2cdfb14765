/*
 * Splits text at newlines, then lets WrapParagraph fill each line with words until the next would
 * not fit.
 */
#include "engine/render/text_layout.h"

namespace ub {
namespace {

void WrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                   std::vector<std::string>& out) {
  if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
    out.emplace_back(paragraph);
    return;
  }
  std::string line;
  size_t start = 0;
  // The bound includes size() so that a trailing space still yields its last, empty word.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    // Empty words from leading spaces leave the line empty, so a wrapped paragraph loses them.
    if (line.empty()) {
      line = word;
      continue;
    }
    std::string candidate = line + ' ' + std::string(word);
    // If each character measures 1 and maxWidth is 5, "aa bb cc" gives "aa bb" and then "cc", as
    // all three would measure 8.
    if (measure(candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      out.push_back(std::move(line));
      line = word;
    }
  }
  out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, measure, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace ub
