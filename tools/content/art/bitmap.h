#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Premultiplied 0xAARRGGBB pixels, row after row.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  const uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
  }

  // The smallest box around all that is not transparent; empty when nothing is.
  PixelBox InkBox() const;
  bool IsOpaque() const;
  // Whether any outermost pixel is clearly inked.
  bool HasInkedEdge() const;
  Bitmap Cropped(const PixelBox& box) const;
  Bitmap Halved() const;
  void Paste(const Bitmap& other, int x, int y);

  // With straight alpha, and colour spread into the transparent pixels next to ink so that
  // filtering leaves no dark fringe.
  std::string ToPng() &&;

 private:
  void Unpremultiply();
  void SpreadColour();

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace content
