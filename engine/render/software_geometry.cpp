/*
 * Splits large textured triangles until each one's area times the texture's extent is small enough
 * for the software filler. The largest triangle sets one depth for the whole mesh. New corners are
 * appended to the vertices, so existing indices stay valid, while the index list is replaced.
 */
#include "engine/render/software_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace ub {
namespace {

// The filler's products of doubled pixel areas and texel offsets must stay in 32 bits;
// kept well below that.
constexpr double kMaxAreaTimesTexels = double(1 << 26);
// Six rounds already turn one triangle into 4096, so the depth is capped even if the load is still
// too high.
constexpr int kMaxSplitDepth = 6;

float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                  (b.position.y - a.position.y) * (c.position.x - a.position.x)) / 2;
}

// The sum is computed as int, so it cannot overflow; halves round up, 10 and 11 giving 11.
uint8_t Mean(uint8_t a, uint8_t b) { return uint8_t((a + b + 1) / 2); }

class Splitter {
 public:
  explicit Splitter(std::vector<SDL_Vertex>& v) : v_(v) {}

  int Middle(int a, int b) {
    // Ordering the pair makes both triangles along an edge find the same middle. They then share
    // one vertex, and no crack opens between them.
    auto key = std::minmax(a, b);
    auto it = middles_.find(key);
    if (it != middles_.end()) return it->second;
    const SDL_Vertex &p = v_[size_t(key.first)], &q = v_[size_t(key.second)];
    SDL_Vertex m;
    m.position = {(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2};
    m.tex_coord = {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2};
    m.color = {Mean(p.color.r, q.color.r), Mean(p.color.g, q.color.g), Mean(p.color.b, q.color.b),
               Mean(p.color.a, q.color.a)};
    // The append may move the vertices, ending the two references above, so the middle is complete
    // by now.
    v_.push_back(m);
    return middles_[key] = int(v_.size()) - 1;
  }

  // Each triangle into four, `depth` times over.
  void Split(std::vector<int>& indices, int depth) {
    for (int d = 0; d < depth; ++d) {
      std::vector<int> out;
      out.reserve(indices.size() * 4);
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        int ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
        // Three corner triangles and the central one, all keeping the original winding.
        for (int k : {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca}) out.push_back(k);
      }
      indices = std::move(out);
    }
  }

 private:
  std::vector<SDL_Vertex>& v_;
  std::map<std::pair<int, int>, int> middles_;
};

}  // namespace

void SplitForSoftwareRenderer(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureExtent) {
  float largest = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    largest = std::max(largest, Area(vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                                     vertices[size_t(indices[i + 2])]));
  int depth = 0;
  // Each round quarters the area. A triangle of 2,000,000 pixels with an extent of 1024 is about
  // 30 times over the limit, then 7.6, 1.9 and 0.5, so the depth is 3.
  for (double load = double(largest) * std::max(textureExtent, 1); load > kMaxAreaTimesTexels && depth < kMaxSplitDepth;
       load /= 4)
    ++depth;
  if (depth > 0) Splitter(vertices).Split(indices, depth);
}

}  // namespace ub
