#pragma once
// Which characters the game's fonts can draw: a character counts only when every style
// has a glyph for it, so a typed name never shows a box in one of them.
#include <filesystem>
#include <map>

#include "font_rasterizer.h"

namespace ub {

class GlyphCoverage {
 public:
  explicit GlyphCoverage(std::filesystem::path fontDir = DefaultFontDir());
  ~GlyphCoverage();
  GlyphCoverage(const GlyphCoverage&) = delete;
  GlyphCoverage& operator=(const GlyphCoverage&) = delete;

  // False for control characters, and for everything when a font is missing.
  bool Has(char32_t c) const;

 private:
  bool ttfReady_ = false;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  mutable std::map<char32_t, bool> known_;
};

}  // namespace ub
