#include "engine/render/png_writer.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#include <zlib.h>

#include <cstdlib>

namespace {

// The PNG's deflate by zlib rather than stb's own: several times faster, which matters for
// every screenshot a scenario takes. Returns a malloc'd buffer, as stb frees it.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int quality) {
  uLongf size = compressBound(uLong(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, uLong(length), quality > 6 ? 6 : quality) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = int(size);
  return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "engine/log.h"

namespace ub {

bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
  // Rows unfiltered: the game's flat colours deflate smallest so, and trying every filter on
  // every row, stb's default, made a picture ten times slower to write.
  stbi_write_force_png_filter = 0;
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      !stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4)) {
    Log::Error("WritePng: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace ub
