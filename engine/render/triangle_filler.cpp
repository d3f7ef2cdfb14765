#include "engine/render/triangle_filler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ub {
namespace {

// Positions are snapped to 1/16 pixel, so the coverage tests are exact integer sums.
constexpr int kSub = 16;
// Beyond this a position is not on any screen; such triangles are left out rather than
// risk overflowing the sums.
constexpr float kMaxCoordinate = 1 << 20;

struct Edge {
  int64_t stepX, stepY;  // change of the edge function per pixel right and per pixel down
  int64_t atOrigin;      // its value at the centre of pixel (0, 0)
  int64_t least;         // the least value that counts as inside: 0 on owned edges, else 1
};

Edge MakeEdge(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  const int64_t dx = bx - ax, dy = by - ay;
  Edge e;
  e.stepX = -dy * kSub;
  e.stepY = dx * kSub;
  e.atOrigin = dx * (kSub / 2 - ay) - dy * (kSub / 2 - ax);
  // A centre exactly on an edge belongs to one side only: the two triangles along a shared
  // edge run it in opposite directions, so exactly one of them owns it.
  const bool owned = dy < 0 || (dy == 0 && dx > 0);
  e.least = owned ? 0 : 1;
  return e;
}

// First and last k >= 0 with value + k * step >= least, within [lo, hi]; empty when lo > hi.
void Narrow(int64_t value, int64_t step, int64_t least, int64_t& lo, int64_t& hi) {
  const int64_t need = least - value;  // k * step >= need
  if (step == 0) {
    if (need > 0) hi = lo - 1;
    return;
  }
  if (step > 0) {
    const int64_t k = need <= 0 ? -((-need) / step) : (need + step - 1) / step;  // ceil
    lo = std::max(lo, k);
  } else {
    const int64_t s = -step;  // k * s <= -need
    const int64_t k = -need >= 0 ? (-need) / s : -((need + s - 1) / s);  // floor
    hi = std::min(hi, k);
  }
}

struct Sample {
  float r, g, b, a;  // premultiplied, 0..255
};

inline Sample Bilinear(const TexelPicture& t, float tx, float ty) {
  const float fx0 = std::floor(tx), fy0 = std::floor(ty);
  const int x0 = int(fx0), y0 = int(fy0);
  const int wx = int((tx - fx0) * 256), wy = int((ty - fy0) * 256);
  const int xa = std::clamp(x0, 0, t.width - 1), xb = std::clamp(x0 + 1, 0, t.width - 1);
  const int ya = std::clamp(y0, 0, t.height - 1), yb = std::clamp(y0 + 1, 0, t.height - 1);
  const uint8_t* row0 = t.rgba.data() + size_t(ya) * size_t(t.width) * 4;
  const uint8_t* row1 = t.rgba.data() + size_t(yb) * size_t(t.width) * 4;
  const uint8_t *p00 = row0 + xa * 4, *p10 = row0 + xb * 4, *p01 = row1 + xa * 4, *p11 = row1 + xb * 4;
  const int w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy), w01 = (256 - wx) * wy, w11 = wx * wy;
  float out[4];
  for (int c = 0; c < 4; ++c)
    out[c] = float(p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11) * (1.f / 65536);
  return {out[0], out[1], out[2], out[3]};
}

// Source-over of a premultiplied 0..255 colour onto a straight-alpha pixel.
inline void BlendInto(uint8_t* p, float r, float g, float b, float a) {
  if (a <= 0.25f) return;
  if (a >= 254.75f) {
    p[0] = uint8_t(std::min(r, 255.f) + 0.5f);
    p[1] = uint8_t(std::min(g, 255.f) + 0.5f);
    p[2] = uint8_t(std::min(b, 255.f) + 0.5f);
    p[3] = 255;
    return;
  }
  const float keep = 1 - a * (1.f / 255);
  const float da = p[3] * keep;
  const float outA = a + da;
  // Straight colour of the sum of two premultiplied colours.
  const float inv = outA > 0 ? 1 / outA : 0;
  p[0] = uint8_t(std::clamp((r * 255 + p[0] * da) * inv, 0.f, 255.f) + 0.5f);
  p[1] = uint8_t(std::clamp((g * 255 + p[1] * da) * inv, 0.f, 255.f) + 0.5f);
  p[2] = uint8_t(std::clamp((b * 255 + p[2] * da) * inv, 0.f, 255.f) + 0.5f);
  p[3] = uint8_t(std::min(outA, 255.f) + 0.5f);
}

}  // namespace

TexelPicture TexelPicture::From(const Bitmap& bitmap) {
  TexelPicture t;
  t.width = bitmap.width;
  t.height = bitmap.height;
  t.rgba = bitmap.rgba;
  for (size_t i = 0; i + 3 < t.rgba.size(); i += 4) {
    const int a = t.rgba[i + 3];
    for (int c = 0; c < 3; ++c) t.rgba[i + size_t(c)] = uint8_t((t.rgba[i + size_t(c)] * a + 127) / 255);
  }
  return t;
}

void FillTriangle(Bitmap& target, const PixelClip& clip, const FillVertex (&vertices)[3], const TexelPicture* picture) {
  if (picture && (picture->width <= 0 || picture->height <= 0)) return;
  const FillVertex* v[3] = {&vertices[0], &vertices[1], &vertices[2]};
  int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    const Vec2 p = v[i]->position;
    if (!(std::abs(p.x) < kMaxCoordinate && std::abs(p.y) < kMaxCoordinate)) return;  // NaN too
    X[i] = std::llround(double(p.x) * kSub);
    Y[i] = std::llround(double(p.y) * kSub);
  }
  int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {  // one winding for the tests below
    std::swap(v[1], v[2]);
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    area = -area;
  }
  // Edge i is opposite vertex i, so its value over the area is that vertex's weight.
  const Edge edges[3] = {MakeEdge(X[1], Y[1], X[2], Y[2]), MakeEdge(X[2], Y[2], X[0], Y[0]),
                         MakeEdge(X[0], Y[0], X[1], Y[1])};

  const int x0 = std::max(clip.x0, 0), x1 = std::min(clip.x1, target.width);
  int y0 = std::max(clip.y0, 0), y1 = std::min(clip.y1, target.height);
  y0 = std::max<int64_t>(y0, std::min({Y[0], Y[1], Y[2]}) / kSub - 1);
  y1 = int(std::min<int64_t>(y1, std::max({Y[0], Y[1], Y[2]}) / kSub + 2));
  if (x1 <= x0 || y1 <= y0) return;

  // Each attribute is a plane over the pixels: value at the pixel, change per pixel right.
  const double inverseArea = 1.0 / double(area);
  auto plane = [&](float a0, float a1, float a2, double& stepX, double& stepY, double& atOrigin) {
    const float a[3] = {a0, a1, a2};
    stepX = stepY = atOrigin = 0;
    for (int i = 0; i < 3; ++i) {
      stepX += double(a[i]) * double(edges[i].stepX) * inverseArea;
      stepY += double(a[i]) * double(edges[i].stepY) * inverseArea;
      atOrigin += double(a[i]) * double(edges[i].atOrigin) * inverseArea;
    }
  };
  // Texel coordinates with texel centres on whole numbers.
  const float tw = picture ? float(picture->width) : 1, th = picture ? float(picture->height) : 1;
  double uX, uY, uO, vX, vY, vO;
  plane(v[0]->uv.x * tw - 0.5f, v[1]->uv.x * tw - 0.5f, v[2]->uv.x * tw - 0.5f, uX, uY, uO);
  plane(v[0]->uv.y * th - 0.5f, v[1]->uv.y * th - 0.5f, v[2]->uv.y * th - 0.5f, vX, vY, vO);
  // Colour as premultiplied factors on 0..255 texels (or on white).
  auto factors = [](Color c) { return Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a}; };
  const Color c0 = factors(v[0]->color), c1 = factors(v[1]->color), c2 = factors(v[2]->color);
  const bool flat = c0 == c1 && c1 == c2;
  double cX[4], cY[4], cO[4];
  plane(c0.r, c1.r, c2.r, cX[0], cY[0], cO[0]);
  plane(c0.g, c1.g, c2.g, cX[1], cY[1], cO[1]);
  plane(c0.b, c1.b, c2.b, cX[2], cY[2], cO[2]);
  plane(c0.a, c1.a, c2.a, cX[3], cY[3], cO[3]);

  for (int y = y0; y < y1; ++y) {
    int64_t lo = x0, hi = x1 - 1;
    int64_t rowValue[3];
    for (int i = 0; i < 3; ++i) {
      rowValue[i] = edges[i].atOrigin + edges[i].stepY * y;
      // Values at pixel x are rowValue + x * stepX; k counts from x = 0.
      Narrow(rowValue[i], edges[i].stepX, edges[i].least, lo, hi);
    }
    if (lo > hi) continue;
    const double fy = y, fx = double(lo);
    float u = float(uO + uY * fy + uX * fx), vv = float(vO + vY * fy + vX * fx);
    const float du = float(uX), dv = float(vX);
    float col[4], dcol[4];
    for (int c = 0; c < 4; ++c) {
      col[c] = flat ? (&c0.r)[c] : float(cO[c] + cY[c] * fy + cX[c] * fx);
      dcol[c] = flat ? 0 : float(cX[c]);
    }
    uint8_t* p = target.Pixel(int(lo), y);
    for (int64_t x = lo; x <= hi; ++x, p += 4) {
      if (picture) {
        const Sample s = Bilinear(*picture, u, vv);
        BlendInto(p, s.r * col[0], s.g * col[1], s.b * col[2], s.a * col[3]);
      } else {
        BlendInto(p, 255 * col[0], 255 * col[1], 255 * col[2], 255 * col[3]);
      }
      u += du;
      vv += dv;
      if (!flat)
        for (int c = 0; c < 4; ++c) col[c] += dcol[c];
    }
  }
}

}  // namespace ub
