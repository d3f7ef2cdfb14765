// The meshes images hand to the renderer, in screen pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui_test_scene.h"

namespace ub {
namespace {

// The x positions of a mesh's vertices, sorted and without repeats, relative to the
// screen centre.
std::vector<float> Columns(const DrawMesh& mesh, const test::World& w) {
  std::vector<float> xs;
  for (const DrawVertex& v : mesh.vertices) xs.push_back(std::round(v.position.x - test::Screen(w).x));
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

DrawMesh MeshOf(const Image& image) {
  std::vector<DrawItem> items;
  image.Draw(items, 1);
  EXPECT_EQ(items.size(), 1u);
  return std::get<DrawMesh>(items.at(0).what);
}

TEST(ImageMesh, SlicedBordersKeepTheirSizeAndFollowTheMultiplier) {
  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  Image& line = test::MakeImage(canvas.gameObject(), "line", {0, 0}, {200, 20});
  line.sprite = w.engine.sprites().Get(SpriteId::Capsule);  // 128 x 64 px, caps of 32 px, 2 px a unit
  line.type = Image::Type::Sliced;
  EXPECT_EQ(Columns(MeshOf(line), w), (std::vector<float>{-100, -84, 84, 100}));
  line.pixelsPerUnitMultiplier = 64.f / (2 * 20);  // caps as wide as the line is thick: round
  EXPECT_EQ(Columns(MeshOf(line), w), (std::vector<float>{-100, -90, 90, 100}));
  line.rectTransform().SetSizeDelta({12, 20});  // shorter than both caps: they share it
  EXPECT_EQ(Columns(MeshOf(line), w), (std::vector<float>{-6, 0, 6}));
}

TEST(ImageMesh, HorizontalFillCutsTheQuadAndItsUvs) {
  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  Image& bar = test::MakeImage(canvas.gameObject(), "bar", {0, 0}, {200, 20});
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.25f;
  DrawMesh mesh = MeshOf(bar);
  EXPECT_EQ(Columns(mesh, w), (std::vector<float>{-100, -50}));
  float maxU = 0;
  for (auto& v : mesh.vertices) maxU = std::max(maxU, v.uv.x);
  EXPECT_FLOAT_EQ(maxU, 0.25f);
  bar.fillOrigin = 1;  // from the right
  EXPECT_EQ(Columns(MeshOf(bar), w), (std::vector<float>{50, 100}));
  // On a picture with borders the filled part is sliced, so its ends stay round.
  auto capsule = std::make_shared<Sprite>();
  capsule->bitmap = Bitmap(64, 20);
  capsule->border[0] = capsule->border[2] = 10;
  bar.sprite = capsule;
  bar.fillOrigin = 0;
  EXPECT_EQ(Columns(MeshOf(bar), w), (std::vector<float>{-100, -90, -60, -50}));
  bar.fillAmount = 0;
  std::vector<DrawItem> none;
  bar.Draw(none, 1);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace ub
