#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/render/surface_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace ub {
namespace {

constexpr Int2 kSize{100, 100};
const Color kBackground{0, 0, 0, 1};

// A screen point (y up) to the snapshot's pixel (row 0 at the top).
Color ScreenPixel(const Bitmap& b, int x, int yUp) { return b.At(x, b.height - 1 - yUp); }

bool IsBackground(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

DrawMesh Quad(Rect r, const Affine2& m, Color c, SpriteRef sprite = nullptr) {
  DrawMesh mesh;
  mesh.sprite = std::move(sprite);
  mesh.vertices = {{m.Apply({r.x, r.y}), {0, 1}, c},
                   {m.Apply({r.x, r.y + r.height}), {0, 0}, c},
                   {m.Apply({r.x + r.width, r.y + r.height}), {1, 0}, c},
                   {m.Apply({r.x + r.width, r.y}), {1, 1}, c}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

Bitmap Render(SurfaceRenderer& renderer, std::vector<DrawItem> items) {
  DrawList list;
  list.clearColor = kBackground;
  list.items = std::move(items);
  renderer.Draw(list);
  return renderer.Snapshot();
}

// The box of pixels that differ from the background, in screen pixels (y up).
struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
};
Box InkBox(const Bitmap& b) {
  Box box;
  for (int row = 0; row < b.height; ++row)
    for (int x = 0; x < b.width; ++x) {
      if (IsBackground(b.At(x, row))) continue;
      int y = b.height - 1 - row;
      box = {std::min(box.minX, x), std::min(box.minY, y), std::max(box.maxX, x), std::max(box.maxY, y)};
    }
  return box;
}

TEST(RenderBackendTest, QuadsFollowRotationAndScreenYRunsUp) {
  SurfaceRenderer renderer(kSize);
  ASSERT_TRUE(renderer.ok());
  // A 40-unit square turned 45 degrees about the middle, and a marker in the bottom left.
  Affine2 turn = Affine2::TRS({50, 50}, 45, {1, 1});
  Bitmap b = Render(renderer, {{Quad({-20, -20, 40, 40}, turn, Color::White()), std::nullopt},
                               {Quad({0, 0, 6, 6}, {}, Color{0, 1, 0, 1}), std::nullopt}});
  EXPECT_GT(ScreenPixel(b, 50, 50).r, 0.9f);
  EXPECT_GT(ScreenPixel(b, 50, 76).r, 0.9f);  // a tip, 28 units up
  for (auto [x, y] : {std::pair{25, 25}, {75, 25}, {25, 75}, {75, 75}})
    EXPECT_TRUE(IsBackground(ScreenPixel(b, x, y))) << x << "," << y;
  EXPECT_GT(ScreenPixel(b, 2, 2).g, 0.9f);
  EXPECT_TRUE(IsBackground(ScreenPixel(b, 2, 97)));
}

TEST(RenderBackendTest, QuarterTurnedSpritesAreTurnedNotMirrored) {
  SurfaceRenderer renderer(kSize);
  // Red in the picture's top left quarter, blue elsewhere.
  auto sprite = std::make_shared<Sprite>();
  sprite->bitmap = Bitmap(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) sprite->bitmap.Set(x, y, x < 4 && y < 4 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
  struct Case {
    float degrees;
    Int2 red;  // where the top left quarter lands on screen, y up
  };
  for (Case c : {Case{0, {40, 60}}, Case{90, {40, 40}}, Case{180, {60, 40}}, Case{270, {60, 60}},
                 Case{-90, {60, 60}}}) {
    Bitmap b = Render(renderer, {{Quad({-20, -20, 40, 40}, Affine2::TRS({50, 50}, c.degrees, {1, 1}),
                                       Color::White(), sprite),
                                  std::nullopt}});
    for (Int2 p : {Int2{40, 60}, Int2{60, 60}, Int2{40, 40}, Int2{60, 40}})
      EXPECT_EQ(ScreenPixel(b, p.x, p.y).r > 0.5f, p == c.red) << c.degrees << " at " << p.x << "," << p.y;
  }
}

TEST(RenderBackendTest, SpritesAreTintedAndTheirTexturesGoWithThem) {
  SurfaceRenderer renderer(kSize);
  auto sprite = std::make_shared<Sprite>();
  sprite->bitmap = Bitmap(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) sprite->bitmap.Set(x, y, y < 4 ? Color::White() : Color::Clear());
  // Tinted red; the sprite's top half is opaque, its bottom half clear.
  Bitmap b = Render(renderer, {{Quad({20, 20, 60, 60}, {}, Color{1, 0, 0, 1}, sprite), std::nullopt}});
  Color top = ScreenPixel(b, 50, 70), bottom = ScreenPixel(b, 50, 30);
  EXPECT_GT(top.r, 0.9f);
  EXPECT_LT(top.g, 0.1f);
  EXPECT_LT(top.b, 0.1f);
  EXPECT_TRUE(IsBackground(bottom));
  EXPECT_EQ(renderer.drawer()->cachedSpriteTextures(), 1u);

  sprite.reset();
  Render(renderer, {});
  EXPECT_EQ(renderer.drawer()->cachedSpriteTextures(), 0u);
}

TEST(RenderBackendTest, SpritesShownSmallerAverageTheirPixels) {
  SurfaceRenderer renderer(kSize);
  // A one-pixel checker at half size is grey, upright or turned, not a pick of black or
  // white pixels.
  auto checker = std::make_shared<Sprite>();
  checker->bitmap = Bitmap(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) checker->bitmap.Set(x, y, (x + y) % 2 ? Color::White() : Color::Black());
  for (float degrees : {0.f, 10.f}) {
    Bitmap b = Render(renderer, {{Quad({-8, -8, 16, 16}, Affine2::TRS({50, 50}, degrees, {1, 1}), Color::White(),
                                       checker),
                                  std::nullopt}});
    for (int x = 45; x < 55; ++x) EXPECT_NEAR(ScreenPixel(b, x, 50).r, 0.5f, 0.05f) << degrees << " at " << x;
  }
}

TEST(RenderBackendTest, BigTranslucentMeshesAreEvenWithoutSeams) {
  // Big enough that the software renderer needs it in pieces; every pair of triangles
  // shares an edge, so a pixel blended twice or missed would show as a line.
  SurfaceRenderer renderer({800, 800});
  auto white = std::make_shared<Sprite>();
  white->bitmap = Bitmap(1024, 1024);
  for (size_t i = 0; i < white->bitmap.rgba.size(); ++i) white->bitmap.rgba[i] = 255;
  DrawMesh mesh;
  mesh.sprite = white;
  Affine2 m = Affine2::TRS({400, 400}, 10, {1, 1});
  for (Rect q : {Rect{-380, -380, 380, 380}, Rect{0, -380, 380, 380}, Rect{-380, 0, 380, 380}, Rect{0, 0, 380, 380}})
    AppendQuad(mesh, m, q, {0, 0, 1, 1}, Color{1, 1, 1, 0.5f});
  DrawList list;
  list.clearColor = kBackground;
  list.items.push_back({mesh, std::nullopt});
  renderer.Draw(list);
  Bitmap b = renderer.Snapshot();
  int uneven = 0;
  for (int y = 150; y < 650; ++y)
    for (int x = 150; x < 650; ++x) uneven += std::abs(int(b.Pixel(x, y)[0]) - 128) > 2;
  EXPECT_EQ(uneven, 0);
}

TEST(RenderBackendTest, ScreenFillingStretchedSpriteDrawsOnlyItsOwnPixels) {
  // A tall gradient stretched over a phone-sized screen: every pixel within its colours.
  SurfaceRenderer renderer({1080, 2340});
  auto gradient = std::make_shared<Sprite>();
  gradient->bitmap = Bitmap(2, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 2; ++x) gradient->bitmap.Set(x, y, Color{0.2f, 0.2f, 0.2f + 0.5f * y / 255.f, 1});
  Bitmap b = Render(renderer, {{Quad({0, 0, 1080, 2340}, {}, Color::White(), gradient), std::nullopt}});
  int wrong = 0;
  for (int y = 0; y < b.height; y += 3)
    for (int x = 0; x < b.width; x += 3) {
      Color c = b.At(x, y);
      wrong += std::abs(c.r - 0.2f) > 0.01f || std::abs(c.g - 0.2f) > 0.01f || c.b < 0.19f || c.b > 0.71f;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(RenderBackendTest, ClipRectKeepsPixelsOutsideClear) {
  SurfaceRenderer renderer(kSize);
  // The clip in screen pixels, y up: the lower left part of the screen.
  Bitmap b = Render(renderer, {{Quad({0, 0, 100, 100}, {}, Color::White()), Rect{10, 5, 30, 20}}});
  EXPECT_GT(ScreenPixel(b, 20, 15).r, 0.9f);
  for (auto [x, y] : {std::pair{5, 15}, {45, 15}, {20, 2}, {20, 28}, {20, 85}})
    EXPECT_TRUE(IsBackground(ScreenPixel(b, x, y))) << x << "," << y;
  Box box = InkBox(b);
  EXPECT_EQ(box.minX, 10);
  EXPECT_EQ(box.maxX, 39);
  EXPECT_EQ(box.minY, 5);
  EXPECT_EQ(box.maxY, 24);
}

DrawText TextIn(Rect rect, TextAnchor alignment, std::string text = "Hello") {
  DrawText t;
  t.text = std::move(text);
  t.fontSize = 14;
  t.color = Color::White();
  t.alignment = alignment;
  t.rect = rect;
  return t;
}

TEST(RenderBackendTest, TextLandsInItsRectAtItsAlignment) {
  SurfaceRenderer renderer(kSize);
  const Rect rect{10, 20, 80, 40};
  struct Case {
    TextAnchor alignment;
    bool nearLeft, nearRight, nearTop, nearBottom;
  };
  for (Case c : {Case{TextAnchor::UpperLeft, true, false, true, false},
                 Case{TextAnchor::MiddleCenter, false, false, false, false},
                 Case{TextAnchor::LowerRight, false, true, false, true}}) {
    SCOPED_TRACE(int(c.alignment));
    Box box = InkBox(Render(renderer, {{TextIn(rect, c.alignment), std::nullopt}}));
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.minX, 10);
    EXPECT_LE(box.maxX, 89);
    EXPECT_GE(box.minY, 20);
    EXPECT_LE(box.maxY, 59);
    EXPECT_EQ(box.minX <= 13, c.nearLeft);
    EXPECT_EQ(box.maxX >= 86, c.nearRight);
    EXPECT_EQ(box.maxY >= 55, c.nearTop);
    EXPECT_EQ(box.minY <= 25, c.nearBottom);
  }
}

TEST(RenderBackendTest, TextFollowsScaleRotationAndWraps) {
  SurfaceRenderer renderer(kSize);
  // Half size in local units, doubled on screen: the same screen rect as unscaled.
  DrawText scaled = TextIn({5, 10, 40, 20}, TextAnchor::UpperLeft);
  scaled.fontSize = 7;
  scaled.toScreen = Affine2::Scale({2, 2});
  Box box = InkBox(Render(renderer, {{scaled, std::nullopt}}));
  ASSERT_FALSE(box.empty());
  EXPECT_LE(box.minX, 13);
  EXPECT_GE(box.maxY, 55);
  EXPECT_GT(box.maxX - box.minX, 25);  // drawn at 14 px, not 7

  // Turned a quarter anticlockwise about the rect's centre: the line runs up the screen
  // from the bottom, where the rect's left edge went, and its top faces left.
  DrawText turned = TextIn({-40, -10, 80, 20}, TextAnchor::UpperLeft, "Turned");
  turned.toScreen = Affine2::TRS({50, 50}, 90, {1, 1});
  box = InkBox(Render(renderer, {{turned, std::nullopt}}));
  ASSERT_FALSE(box.empty());
  EXPECT_GT(box.maxY - box.minY, 2 * (box.maxX - box.minX));
  EXPECT_LE(box.minY, 14);
  EXPECT_LT(box.maxY, 80);
  EXPECT_LE(box.minX, 44);

  // Too long for one line: wrapped into a tall, narrow block inside the rect.
  DrawText wrapped = TextIn({30, 0, 40, 100}, TextAnchor::MiddleCenter, "one two three four");
  box = InkBox(Render(renderer, {{wrapped, std::nullopt}}));
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.minX, 30);
  EXPECT_LE(box.maxX, 69);
  EXPECT_GT(box.maxY - box.minY, 3 * 14);
}

TEST(RenderBackendTest, TextTexturesAreDroppedWhenNoLongerDrawn) {
  SurfaceRenderer renderer(kSize);
  Render(renderer, {{TextIn({0, 0, 100, 30}, TextAnchor::MiddleCenter), std::nullopt}});
  Render(renderer, {{TextIn({0, 0, 100, 30}, TextAnchor::MiddleCenter), std::nullopt}});
  EXPECT_EQ(renderer.drawer()->cachedTextTextures(), 1u);
  for (int i = 0; i < 10; ++i) Render(renderer, {});
  EXPECT_EQ(renderer.drawer()->cachedTextTextures(), 0u);
}

TEST(RenderBackendTest, MissingFontIsReportedOnceAndDrawsNothing) {
  LogCapture log;
  Log::SetEcho(false);
  SurfaceRenderer renderer(kSize, "/nonexistent/fonts");
  DrawItem text{TextIn({0, 0, 100, 100}, TextAnchor::MiddleCenter), std::nullopt};
  Bitmap b = Render(renderer, {text});
  Render(renderer, {text});
  Log::SetEcho(true);
  EXPECT_TRUE(InkBox(b).empty());
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log.ContainsError("DejaVuSans.ttf"));
}

TEST(TextLayoutTest, BreaksAtNewlinesAndBetweenWordsToFit) {
  auto oneEach = [](std::string_view s) { return int(s.size()); };
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  for (const Case& c : std::vector<Case>{
           {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
           {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
           {"a\nbb\n\nc", 10, {"a", "bb", "", "c"}},
           {"tiny enormousword x", 6, {"tiny", "enormousword", "x"}},
           {"fits exactly", 12, {"fits exactly"}},
       }) {
    EXPECT_EQ(BreakLines(c.text, c.width, oneEach), c.lines) << c.text << " / " << c.width;
  }
}

}  // namespace
}  // namespace ub
