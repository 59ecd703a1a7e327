/*
 * Works on pixels packed into words with alpha in the top byte, so tests for empty, opaque or
 * clearly inked pixels are plain integer comparisons. Cropped, Halved and Paste address rows
 * without checking bounds, so a caller must keep its boxes and positions inside. ToPng ends a
 * bitmap's life: it turns the pixels to straight alpha in place, spreads colour into empty
 * neighbours and then encodes them.
 */
#include "tools/content/art/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

constexpr uint32_t kColourBits = 0x00ffffff;
constexpr uint32_t kOpaque = 0xff000000;
// Compared with a whole pixel, so it asks for an alpha of at least 0x30, 48 of 255, whatever the
// colour.
constexpr uint32_t kClearlyInked = 0x30000000;

// The mean of four pixels, two channels at a time.
uint32_t Mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  constexpr uint32_t kEven = 0x00ff00ff;
  // Two per channel makes the division by four round to nearest: 1, 1, 0 and 0 sum to 2, become 4
  // and give 1.
  constexpr uint32_t kRounding = 0x00020002;
  const auto mean = [&](int shift) {
    const uint32_t sum = (a >> shift & kEven) + (b >> shift & kEven) + (c >> shift & kEven) +
                         (d >> shift & kEven) + kRounding;
    return (sum >> 2 & kEven) << shift;
  };
  return mean(0) | mean(8);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

PixelBox Bitmap::InkBox() const {
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = Row(y);
    int first = 0;
    while (first < width_ && row[first] == 0) ++first;
    if (first == width_) continue;
    // The search from the right needs no bound, as the pixel at first is known to be inked.
    int end = width_;
    while (row[end - 1] == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](uint32_t pixel) { return pixel >= kOpaque; });
}

bool Bitmap::HasInkedEdge() const {
  for (const PixelBox& side : {PixelBox{0, 0, width_, 1}, PixelBox{0, height_ - 1, width_, 1},
                               PixelBox{0, 0, 1, height_}, PixelBox{width_ - 1, 0, 1, height_}}) {
    if (std::ranges::max(Cropped(side).pixels_) >= kClearlyInked) return true;
  }
  return false;
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
  Bitmap part(box.width, box.height);
  for (int y = 0; y < box.height; ++y) std::copy_n(Row(box.y + y) + box.x, box.width, part.Row(y));
  return part;
}

Bitmap Bitmap::Halved() const {
  // An odd last column or row is dropped.
  Bitmap half(width_ / 2, height_ / 2);
  for (int y = 0; y < half.height_; ++y) {
    const uint32_t* upper = Row(2 * y);
    const uint32_t* lower = Row(2 * y + 1);
    uint32_t* row = half.Row(y);
    for (int x = 0; x < half.width_; ++x, upper += 2, lower += 2) {
      row[x] = Mean(upper[0], upper[1], lower[0], lower[1]);
    }
  }
  return half;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) {
    std::copy_n(other.Row(row), other.width_, Row(y + row) + x);
  }
}

void Bitmap::Unpremultiply() {
  for (uint32_t& pixel : pixels_) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      // Alpha 128 with channel 64 gives (16320 + 64) / 128 = 128. The cap holds a channel that
      // exceeds its alpha.
      return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

void Bitmap::SpreadColour() {
  for (int y = 1; y + 1 < height_; ++y) {
    uint32_t* above = Row(y - 1);
    uint32_t* row = Row(y);
    uint32_t* below = Row(y + 1);
    for (int x = 1; x + 1 < width_; ++x) {
      const uint32_t pixel = row[x];
      // Also skips pixels filled earlier in this pass, since their alpha is zero; colour thus
      // travels one pixel and no further.
      if (pixel <= kColourBits) continue;
      if (row[x - 1] != 0 && row[x + 1] != 0 && above[x] != 0 && below[x] != 0) continue;
      for (uint32_t* line : {above, row, below}) {
        for (int near = x - 1; near <= x + 1; ++near) {
          if (line[near] == 0) line[near] = pixel & kColourBits;
        }
      }
    }
  }
}

std::string Bitmap::ToPng() && {
  // Goes first, because the spread must copy straight colours and not ones darkened by their
  // alpha.
  Unpremultiply();
  SpreadColour();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound; libpng then sets length to the bytes it wrote.
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t length = bytes.size();
  if (png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels_.data(), 0, nullptr) ==
      0) {
    throw std::runtime_error(static_cast<const char*>(image.message));
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace content
