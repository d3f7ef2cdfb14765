/*
 * Opens one font per style and answers whether both contain a character, remembering each answer
 * looked up. If either font is absent, Has refuses everything before it reaches the remembered
 * answers.
 */
#include "engine/render/glyph_coverage.h"

#include <SDL_ttf.h>

#include "engine/log.h"

namespace ub {

GlyphCoverage::GlyphCoverage(std::filesystem::path fontDir) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) return;
  const FontStyle styles[] = {FontStyle::Regular, FontStyle::Bold};
  for (int i = 0; i < 2; ++i) {
    const std::filesystem::path file = fontDir / FontRasterizer::FileName(styles[i]);
    std::error_code ec;
    // The size does not matter here, since only the presence of glyphs is asked for.
    if (std::filesystem::is_regular_file(file, ec)) fonts_[i] = TTF_OpenFont(file.c_str(), 16);
    if (!fonts_[i]) Log::Error("GlyphCoverage: cannot open font " + file.string() + "; no character is drawable");
  }
}

GlyphCoverage::~GlyphCoverage() {
  for (TTF_Font* font : fonts_)
    if (font) TTF_CloseFont(font);
  // SDL_ttf counts its starts, so this leaves it running for other users.
  if (ttfReady_) TTF_Quit();
}

bool GlyphCoverage::Has(char32_t c) const {
  // Rejects both control ranges and values beyond the last Unicode code point.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c > 0x10FFFF) return false;
  if (!fonts_[0] || !fonts_[1]) return false;
  auto it = known_.find(c);
  if (it != known_.end()) return it->second;
  const bool has = TTF_GlyphIsProvided32(fonts_[0], Uint32(c)) && TTF_GlyphIsProvided32(fonts_[1], Uint32(c));
  known_.emplace(c, has);
  return has;
}

}  // namespace ub
