/*
 * Breaks a text into lines, renders each with SDL_ttf and merges their coverage into one white
 * bitmap. Rasterize gets its font from Font, which opens it on demand and marks it as used in the
 * current frame. The line surfaces are held until all are placed, since only then is the bitmap's
 * width known. EndFrame advances the frame count that decides when a font is closed, so it has to
 * be called regularly for unused fonts to go.
 */
#include "engine/render/font_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/render/text_layout.h"

namespace ub {
namespace {

// A font last used in frame 10 is closed when the count reaches 131.
constexpr int64_t kKeepUnusedFontFrames = 120;
constexpr int kMaxFontPx = 512;

// Both helpers rely on the anchors being numbered row by row, three to a row.
int Column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return int(a) / 3; }     // 0 upper, 1 middle, 2 lower

// Puts a line's coverage into the bitmap, over what earlier lines left there.
void Stamp(Bitmap& out, SDL_Surface* line, int left, int top) {
  // Only a surface converted here is freed at the end; the line itself stays the caller's.
  SDL_Surface* argb = line->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? line
                          : SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    int oy = top + y;
    // Pixels outside the bitmap are skipped, which is what cuts lines reaching above or below the
    // rect.
    if (oy < 0 || oy >= out.height) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      int ox = left + x;
      if (ox < 0 || ox >= out.width) continue;
      unsigned a = row[x] >> 24;
      if (!a) continue;
      uint8_t* p = out.Pixel(ox, oy);
      // Coverage adds up without passing 255: 128 over 128 gives 128 + 63 = 191. The colour bytes
      // are left alone, as Rasterize has already made them white.
      p[3] = uint8_t(a + p[3] * (255 - a) / 255);
    }
  }
  SDL_UnlockSurface(argb);
  if (argb != line) SDL_FreeSurface(argb);
}

}  // namespace

std::filesystem::path DefaultFontDir() { return UB_FONT_DIR; }

const char* FontRasterizer::FileName(FontStyle style) {
  return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

FontRasterizer::FontRasterizer(std::filesystem::path fontDir) : dir_(std::move(fontDir)) {
  ttfReady_ = TTF_Init() == 0;  // counted: every Init is matched by a Quit below
  if (!ttfReady_) Log::Error(std::string("FontRasterizer: SDL_ttf failed to start: ") + TTF_GetError());
}

FontRasterizer::~FontRasterizer() {
  // Fonts must be closed before SDL_ttf shuts down.
  for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
  if (ttfReady_) TTF_Quit();
}

// The returned font belongs to the cache and may be closed by a later EndFrame, so callers must
// not keep it.
TTF_Font* FontRasterizer::Font(FontStyle style, int px) {
  int s = style == FontStyle::Bold ? 1 : 0;
  if (!ttfReady_ || failed_[s]) return nullptr;
  auto it = fonts_.find({style, px});
  if (it == fonts_.end()) {
    std::filesystem::path file = dir_ / FileName(style);
    std::error_code ec;
    TTF_Font* font = std::filesystem::is_regular_file(file, ec) ? TTF_OpenFont(file.c_str(), px) : nullptr;
    if (!font) {
      // The flag covers the whole style, so one failed size stops further attempts at every size.
      failed_[s] = true;
      Log::Error("FontRasterizer: cannot open font " + file.string() + "; texts in this style are not drawn");
      return nullptr;
    }
    it = fonts_.emplace(std::pair{style, px}, OpenFont{font, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.font;
}

void FontRasterizer::EndFrame() {
  ++frame_;
  std::erase_if(fonts_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepUnusedFontFrames) return false;
    TTF_CloseFont(entry.second.font);
    return true;
  });
}

std::optional<RasterizedText> FontRasterizer::Rasterize(const std::string& text, FontStyle style, int fontPx,
                                                        TextAnchor alignment, bool wrap, float lineSpacing,
                                                        int rectWidth, int rectHeight) {
  // A rect of zero width is allowed, because lines may overhang it; one of zero height would show
  // nothing.
  if (text.empty() || rectHeight <= 0 || rectWidth < 0 || fontPx <= 0) return std::nullopt;
  TTF_Font* font = Font(style, std::min(fontPx, kMaxFontPx));
  if (!font) return std::nullopt;

  // SDL_ttf needs a terminated string, hence the copy. A piece that cannot be measured counts as
  // zero wide.
  auto measure = [font](std::string_view piece) {
    int w = 0, h = 0;
    std::string s(piece);
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
  };
  // Zero means no wrapping, so a wrapped text gets a width of at least 1.
  std::vector<std::string> lines = BreakLines(text, wrap ? std::max(rectWidth, 1) : 0, measure);

  const int lineHeight = TTF_FontHeight(font);
  const float advance = TTF_FontLineSkip(font) * lineSpacing;
  // The last line counts with its own height only: three lines with an advance of 30 and a height
  // of 28 make 88, not 90.
  const float blockHeight = (lines.size() - 1) * advance + lineHeight;
  float top = 0;
  if (Row(alignment) == 1) top = (rectHeight - blockHeight) / 2;
  if (Row(alignment) == 2) top = rectHeight - blockHeight;

  struct Placed {
    SDL_Surface* surface;
    int x, y;
  };
  std::vector<Placed> placed;
  // The span starts as the rect and only grows. A centred line of 140 in a rect of 100 starts at
  // -20 and ends at 120, giving a bitmap 140 wide with a left overhang of 20.
  int minX = 0, maxX = rectWidth;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    int y = int(std::lround(top + i * advance));
    // Lines wholly outside the rect are not rendered; those partly inside are cut later by Stamp.
    if (lines[i].empty() || y >= rectHeight || y + lineHeight <= 0) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
    if (!s) continue;
    int x = 0;
    if (Column(alignment) == 1) x = int(std::lround((rectWidth - s->w) / 2.f));
    if (Column(alignment) == 2) x = rectWidth - s->w;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + s->w);
    placed.push_back({s, x, y});
  }
  if (placed.empty()) return std::nullopt;

  RasterizedText out;
  out.leftOverhang = -minX;
  out.rectWidth = rectWidth;
  out.rectHeight = rectHeight;
  out.bitmap = Bitmap(maxX - minX, rectHeight);
  // Transparent pixels are white too, so blending neighbouring texels at a glyph's edge cannot
  // bring in another colour.
  for (size_t i = 0; i < out.bitmap.rgba.size(); i += 4) out.bitmap.rgba[i] = out.bitmap.rgba[i + 1] = out.bitmap.rgba[i + 2] = 255;
  for (const Placed& p : placed) {
    Stamp(out.bitmap, p.surface, p.x - minX, p.y);
    SDL_FreeSurface(p.surface);
  }
  return out;
}

}  // namespace ub
