/*
 * Decodes a PNG through libpng into one surface that is used again for band after band, and hands
 * each band to the caller. ReadHeader checks the picture and sets up its conversion to four bytes
 * a pixel; ReadRows then carries on from the same libpng state, so bands can only come in order
 * from the top. `Broken` may follow `begin` and some bands already taken.
 */
#include "engine/render/sdl/png_bands.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include "engine/render/sdl/handles.h"

namespace engine {
namespace {

// libpng reports errors by a long jump, so what it calls holds nothing that must be destroyed.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32& width,
                png_uint_32& height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // 0xAARRGGBB in a word of the machine's order.
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    png_set_bgr(png);
    // The filler gives opaque alpha to pictures without an alpha channel; those that have one keep
    // theirs.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
  }
  png_read_update_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  // ReadRows writes straight into the surface, so a row must be exactly four bytes a pixel: 400
  // for 100 pixels.
  return png_get_rowbytes(png, info) == 4 * static_cast<size_t>(width);
}

bool ReadRows(png_structp png, SDL_Surface& band, int rows) {
  // The jump point set in ReadHeader ended with that call, so it is set anew before libpng can
  // fail here.
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < rows; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(PixelRow(band, y)), nullptr);
  }
  return true;
}

void Quietly(png_structp /*png*/, png_const_charp /*message*/) {}

// Texels of the longest side read, beyond any page's.
constexpr png_uint_32 kLargestSide = 1 << 15;

}  // namespace

BandsRead ReadPngBands(const std::string& file, int bandRows,
                       const std::function<void(int width, int height)>& begin,
                       const std::function<void(SDL_Surface& band, int top)>& take) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(file.c_str(), "rb"),
                                                               &std::fclose);
  if (!opened) return BandsRead::NotThisWay;
  struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Quietly, &Quietly);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    ~Reader() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
  } reader;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  if (reader.info == nullptr || !ReadHeader(reader.png, reader.info, opened.get(), width, height) ||
      width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
    return BandsRead::NotThisWay;
  }
  const int wide = static_cast<int>(width);
  const int high = static_cast<int>(height);
  begin(wide, high);
  SdlPtr<SDL_Surface> band;
  for (int top = 0; top < high; top += bandRows) {
    // The last band may be shorter, and then gets a new surface: 600 rows by 256 come as 256, 256
    // and 88.
    const int rows = std::min(bandRows, high - top);
    if (!band || band->h != rows) {
      band.reset(SDL_CreateRGBSurfaceWithFormat(0, wide, rows, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    if (!band || !ReadRows(reader.png, *band, rows)) return BandsRead::Broken;
    // The next band overwrites these pixels, so `take` must use or copy them before it returns.
    take(*band, top);
  }
  return BandsRead::Whole;
}

}  // namespace engine
