#pragma once
// Lays out and rasterises texts with SDL_ttf, at the pixel size they take on screen.
// One font file per style; a font is opened once per pixel size and closed when it has
// not been used for a while. A missing font file is reported once; its texts draw nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "../bitmap.h"
#include "../ui/draw_list.h"

typedef struct _TTF_Font TTF_Font;

namespace ub {

// The folder of the game's fonts, fixed at build time.
std::filesystem::path DefaultFontDir();

// A text in white on transparent, sized in pixels. Pixel (0, 0) is the top left; the
// rect of the text spans [leftOverhang, leftOverhang + rectWidth) x [0, rectHeight) and a
// line wider than the rect may overhang it sideways (never up or down: that is cut).
struct RasterizedText {
  Bitmap bitmap;
  int leftOverhang = 0;
  int rectWidth = 0, rectHeight = 0;
};

class FontRasterizer {
 public:
  explicit FontRasterizer(std::filesystem::path fontDir = DefaultFontDir());
  ~FontRasterizer();
  FontRasterizer(const FontRasterizer&) = delete;
  FontRasterizer& operator=(const FontRasterizer&) = delete;

  static const char* FileName(FontStyle style);

  // `fontPx` is the font size in pixels; the rect is rectWidth x rectHeight pixels.
  // Nothing when the font is missing or the text is empty.
  std::optional<RasterizedText> Rasterize(const std::string& text, FontStyle style, int fontPx,
                                          TextAnchor alignment, bool wrap, float lineSpacing,
                                          int rectWidth, int rectHeight);
  // Closes the fonts not used in the last few calls of this (once per frame).
  void EndFrame();
  size_t openFonts() const { return fonts_.size(); }

 private:
  struct OpenFont {
    TTF_Font* font = nullptr;
    int64_t lastUsed = 0;
  };
  TTF_Font* Font(FontStyle style, int px);

  std::filesystem::path dir_;
  bool ttfReady_ = false;
  bool failed_[2] = {false, false};  // per style: the file could not be opened, said once
  std::map<std::pair<FontStyle, int>, OpenFont> fonts_;
  int64_t frame_ = 0;
};

}  // namespace ub
