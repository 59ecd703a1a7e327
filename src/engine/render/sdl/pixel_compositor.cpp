#include "engine/render/sdl/pixel_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/sdl/handles.h"
#include "engine/render/sdl/pixel_loops.h"

namespace engine {
namespace {

using Owned = std::unique_ptr<pixman_image_t, void (*)(pixman_image_t*)>;

void Unref(pixman_image_t* image) {
  if (image != nullptr) pixman_image_unref(image);
}

// Window pixels, too few to be seen: a side this short draws nothing.
constexpr float kNoArea = 0.01f;

Owned Wrap(pixman_format_code_t format, Uint32* first, int width, int height, int pitch) {
  return {pixman_image_create_bits(format, width, height, first, pitch), Unref};
}

Owned Wrap(const PixelCompositor::Pixels& pixels, const SDL_Rect& part) {
  Uint32* first = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels.data) +
                                            static_cast<ptrdiff_t>(part.y) * pixels.pitch) +
                  part.x;
  return Wrap(PIXMAN_a8r8g8b8, first, part.w, part.h, pixels.pitch);
}

// A plain colour of SDL's bytes, at full strength for a component alpha.
Owned Solid(Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool perComponent) {
  const auto wide = [](Uint8 byte) { return static_cast<uint16_t>(byte * 257); };
  const pixman_color_t color{wide(r), wide(g), wide(b), wide(a)};
  Owned image(pixman_image_create_solid_fill(&color), Unref);
  pixman_image_set_component_alpha(image.get(), perComponent ? 1 : 0);
  return image;
}

pixman_op_t OperatorOf(SDL_BlendMode blend) {
  switch (blend) {
    case SDL_BLENDMODE_NONE: return PIXMAN_OP_SRC;
    case SDL_BLENDMODE_ADD: return PIXMAN_OP_ADD;
    default: return PIXMAN_OP_OVER;
  }
}

// Window pixels of `area` that lie within `clip` and the target; none when there are none.
std::optional<SDL_Rect> Shown(const SDL_Rect& area, const SDL_Rect& clip,
                              const SDL_Surface& target) {
  const SDL_Rect window{0, 0, target.w, target.h};
  SDL_Rect inClip{};
  SDL_Rect shown{};
  if (SDL_IntersectRect(&area, &clip, &inClip) == SDL_FALSE ||
      SDL_IntersectRect(&inClip, &window, &shown) == SDL_FALSE) {
    return std::nullopt;
  }
  return shown;
}

// Window pixels that the placing may touch.
SDL_Rect Reach(const PixelCompositor::Placing& placing) {
  const Vec2 far = placing.corner + placing.across + placing.down;
  const float left = std::min({placing.corner.x, placing.corner.x + placing.across.x,
                               placing.corner.x + placing.down.x, far.x});
  const float right = std::max({placing.corner.x, placing.corner.x + placing.across.x,
                                placing.corner.x + placing.down.x, far.x});
  const float top = std::min({placing.corner.y, placing.corner.y + placing.across.y,
                              placing.corner.y + placing.down.y, far.y});
  const float bottom = std::max({placing.corner.y, placing.corner.y + placing.across.y,
                                 placing.corner.y + placing.down.y, far.y});
  const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
  const auto wholeAbove = [](float value) { return static_cast<int>(std::ceil(value)); };
  return {whole(left), whole(top), wholeAbove(right) - whole(left),
          wholeAbove(bottom) - whole(top)};
}

// A colour byte scaled by an opacity byte, as a tint multiplies a premultiplied picture.
Uint8 Faded(Uint8 channel, Uint8 alpha) {
  return static_cast<Uint8>((channel * alpha + 127) / 255);
}

bool IsWhole(float value) { return value == std::floor(value); }

// Bytes the processor reads from memory at once, and the rows of a picture asked for before they
// are laid.
constexpr size_t kCacheLine = 64;
constexpr int kRowsAhead = 4;

// Window rows of a band of a turned picture's bounds.
constexpr int kBandRows = 16;

// The columns of `area`'s rows from `top` to `bottom` that the placing's parallelogram, widened by
// `margin` pixels for what sampling between texels reaches, may touch.
SDL_Rect BandOf(const PixelCompositor::Placing& placing, const SDL_Rect& area, int top, int bottom,
                float margin) {
  const Vec2 corners[] = {placing.corner, placing.corner + placing.across,
                          placing.corner + placing.across + placing.down,
                          placing.corner + placing.down};
  const float low = static_cast<float>(top) - margin;
  const float high = static_cast<float>(bottom) + margin;
  float left = INFINITY;
  float right = -INFINITY;
  for (size_t side = 0; side < 4; ++side) {
    const Vec2 from = corners[side];
    const Vec2 to = corners[(side + 1) % 4];
    const float first = std::max(std::min(from.y, to.y), low);
    const float last = std::min(std::max(from.y, to.y), high);
    if (first > last) continue;
    for (const float y : {first, last}) {
      const float x =
          from.y == to.y ? from.x : from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
      const float otherX = from.y == to.y ? to.x : x;
      left = std::min({left, x, otherX});
      right = std::max({right, x, otherX});
    }
  }
  if (left > right) return {};
  const int start = std::max(area.x, static_cast<int>(std::floor(left - margin)));
  const int end = std::min(area.x + area.w, static_cast<int>(std::ceil(right + margin)));
  return {start, top, std::max(0, end - start), bottom - top};
}

// A byte times a byte over 255, rounded as pixman rounds.
Uint32 Times(Uint32 byte, Uint32 factor) {
  const Uint32 product = byte * factor + 128;
  return (product + (product >> 8)) >> 8;
}

// Multiplies each channel of premultiplied pixels by the tint's, faded by its opacity: what
// compositing them through the tint as a mask of one opacity a channel gives, with none of the
// general path's cost.
void Tint(Uint32* first, int width, int height, int pitch, SDL_Color color) {
  const auto [r, g, b, a] = color;
  const Uint32 red = Faded(r, a);
  const Uint32 green = Faded(g, a);
  const Uint32 blue = Faded(b, a);
  for (int y = 0; y < height; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(first) +
                                            static_cast<ptrdiff_t>(y) * pitch);
    for (Uint32& pixel : std::span(row, static_cast<size_t>(width))) {
      pixel = Times(pixel >> 24, a) << 24 | Times(pixel >> 16 & 255, red) << 16 |
              Times(pixel >> 8 & 255, green) << 8 | Times(pixel & 255, blue);
    }
  }
}

// Texel for pixel, by whole pixels.
bool IsMove(const SDL_Rect& source, const PixelCompositor::Placing& placing) {
  return placing.across == Vec2{static_cast<float>(source.w), 0} &&
         placing.down == Vec2{0, static_cast<float>(source.h)} && IsWhole(placing.corner.x) &&
         IsWhole(placing.corner.y);
}

// From window pixels to the texels of a picture `width` by `height` texels laid as `placing`
// says; none where the placing has no area.
bool TransformOf(int width, int height, const PixelCompositor::Placing& placing,
                 pixman_transform_t& transform) {
  const auto [across, down, corner] = std::tuple{placing.across, placing.down, placing.corner};
  const double determinant = static_cast<double>(Cross(across, down));
  if (std::abs(determinant) < kNoArea) return false;
  // The texels' sizes after the inverse of the sides.
  const double xx = width * static_cast<double>(down.y) / determinant;
  const double xy = -width * static_cast<double>(down.x) / determinant;
  const double yx = -height * static_cast<double>(across.y) / determinant;
  const double yy = height * static_cast<double>(across.x) / determinant;
  const double xShift = -(xx * corner.x + xy * corner.y);
  const double yShift = -(yx * corner.x + yy * corner.y);
  pixman_transform_init_identity(&transform);
  transform.matrix[0][0] = pixman_double_to_fixed(xx);
  transform.matrix[0][1] = pixman_double_to_fixed(xy);
  transform.matrix[0][2] = pixman_double_to_fixed(xShift);
  transform.matrix[1][0] = pixman_double_to_fixed(yx);
  transform.matrix[1][1] = pixman_double_to_fixed(yy);
  transform.matrix[1][2] = pixman_double_to_fixed(yShift);
  return true;
}

// Points `image`, `width` by `height` texels, at the window so that its texels fall as `placing`
// says; where it only moves them by whole pixels, gives that move instead.
bool Aim(pixman_image_t* image, int width, int height, const PixelCompositor::Placing& placing,
         SDL_Point& move) {
  if (IsMove({0, 0, width, height}, placing)) {
    move = {static_cast<int>(placing.corner.x), static_cast<int>(placing.corner.y)};
    return true;
  }
  pixman_transform_t transform{};
  if (!TransformOf(width, height, placing, transform)) return false;
  pixman_image_set_transform(image, &transform);
  pixman_image_set_filter(image, placing.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                          nullptr, 0);
  // Upright, the edges are the window's pixels and only the filter reaches past them: it reads
  // the edge texels again, as SDL's stretch does. Turned, what lies outside is clear.
  const bool upright = placing.across.y == 0 && placing.down.x == 0;
  pixman_image_set_repeat(image, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  move = {0, 0};
  return true;
}

// The steps `i` from 0 for which `start + i * step`, in 16.16 fixed point, falls on one of `size`
// texels as the nearest texel is picked (the point one unit of fixed point before it, floored):
// from `first` up to `end`.
void TexelSpan(int64_t start, int64_t step, int size, int64_t& first, int64_t& end) {
  const int64_t low = 1;
  const int64_t high = int64_t{size} << 16;
  if (step == 0) {
    if (start < low || start > high) end = first;
    return;
  }
  const auto floorOf = [](int64_t a, int64_t b) {
    const int64_t quotient = a / b;
    return a % b != 0 && (a < 0) != (b < 0) ? quotient - 1 : quotient;
  };
  const auto ceilOf = [&](int64_t a, int64_t b) { return -floorOf(-a, b); };
  const int64_t from = step > 0 ? ceilOf(low - start, step) : ceilOf(high - start, step);
  const int64_t to = step > 0 ? floorOf(high - start, step) : floorOf(low - start, step);
  first = std::max(first, from);
  end = std::min(end, to + 1);
}

// A triangle's colour, in bytes, as a function of where it is: `start` at `origin`, and `change`
// more for each step of `slope` along it.
struct Shading {
  Vec2 origin;
  Vec2 slope;
  std::array<float, 4> start{};
  std::array<float, 4> change{};

  float At(int channel, Vec2 point) const {
    return start.at(channel) + change.at(channel) * Dot(point - origin, slope);
  }
};

// Bytes off that still count as the same colour.
constexpr float kSameColour = 1.0f;

std::array<float, 4> Channels(SDL_Color color) {
  return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
          static_cast<float>(color.a)};
}

std::array<float, 4> Minus(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

float DotOf(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

Vec2 PositionOf(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }

// The shading of a triangle whose colours change in one direction at most; none for another, or
// for one without area.
std::optional<Shading> ShadingOf(const SDL_Vertex& first, const SDL_Vertex& second,
                                 const SDL_Vertex& third) {
  const Vec2 origin = PositionOf(first);
  const Vec2 alongSecond = PositionOf(second) - origin;
  const Vec2 alongThird = PositionOf(third) - origin;
  const float twiceArea = Cross(alongSecond, alongThird);
  if (std::abs(twiceArea) < kNoArea) return std::nullopt;
  Shading shading{.origin = origin, .start = Channels(first.color)};
  const auto toSecond = Minus(Channels(second.color), shading.start);
  const auto toThird = Minus(Channels(third.color), shading.start);
  shading.change = DotOf(toSecond, toSecond) >= DotOf(toThird, toThird) ? toSecond : toThird;
  const float length = DotOf(shading.change, shading.change);
  if (length < kSameColour * kSameColour) {
    shading.change = {};
    return shading;
  }
  // How far along the change each corner lies, which must account for its whole colour.
  const float atSecond = DotOf(toSecond, shading.change) / length;
  const float atThird = DotOf(toThird, shading.change) / length;
  for (int channel = 0; channel < 4; ++channel) {
    const float change = shading.change.at(channel);
    if (std::abs(toSecond.at(channel) - atSecond * change) > kSameColour ||
        std::abs(toThird.at(channel) - atThird * change) > kSameColour) {
      return std::nullopt;
    }
  }
  shading.slope = {(atSecond * alongThird.y - atThird * alongSecond.y) / twiceArea,
                   (alongSecond.x * atThird - alongThird.x * atSecond) / twiceArea};
  return shading;
}

pixman_color_t WideColour(const Shading& shading, float along) {
  const auto wide = [&](int channel) {
    const float value = shading.start.at(channel) + shading.change.at(channel) * along;
    return static_cast<uint16_t>(std::lrint(std::clamp(value, 0.0f, 255.0f) * 257));
  };
  return {wide(0), wide(1), wide(2), wide(3)};
}

// A picture of the shading over the whole window: a plain colour, or a gradient along its slope.
Owned PictureOf(const Shading& shading) {
  const float steep = Dot(shading.slope, shading.slope);
  if (steep == 0) {
    // A plain colour is given with its colours multiplied by its opacity, a gradient's stops as
    // they are.
    pixman_color_t color = WideColour(shading, 0);
    const auto times = [&](uint16_t channel) {
      return static_cast<uint16_t>((uint32_t{channel} * color.alpha + 32767) / 65535);
    };
    color = {times(color.red), times(color.green), times(color.blue), color.alpha};
    return {pixman_image_create_solid_fill(&color), Unref};
  }
  const Vec2 end = shading.origin + shading.slope / steep;
  const pixman_point_fixed_t ends[] = {
      {pixman_double_to_fixed(shading.origin.x), pixman_double_to_fixed(shading.origin.y)},
      {pixman_double_to_fixed(end.x), pixman_double_to_fixed(end.y)}};
  const pixman_gradient_stop_t stops[] = {{pixman_int_to_fixed(0), WideColour(shading, 0)},
                                          {pixman_int_to_fixed(1), WideColour(shading, 1)}};
  Owned picture(pixman_image_create_linear_gradient(&ends[0], &ends[1], stops, 2), Unref);
  if (picture) pixman_image_set_repeat(picture.get(), PIXMAN_REPEAT_PAD);
  return picture;
}

// Where two triangles make an upright rectangle with one shading, the pixels whose middles lie in
// it.
std::optional<SDL_Rect> RectangleOf(std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices, const Shading& shading) {
  if (indices.size() != 6) return std::nullopt;
  float left = INFINITY;
  float top = INFINITY;
  float right = -INFINITY;
  float bottom = -INFINITY;
  for (const int index : indices) {
    const Vec2 at = PositionOf(vertices[static_cast<size_t>(index)]);
    left = std::min(left, at.x);
    top = std::min(top, at.y);
    right = std::max(right, at.x);
    bottom = std::max(bottom, at.y);
  }
  float area = 0;
  for (size_t first = 0; first < indices.size(); first += 3) {
    const auto corner = [&](size_t nth) {
      return vertices[static_cast<size_t>(indices[first + nth])];
    };
    area += std::abs(Cross(PositionOf(corner(1)) - PositionOf(corner(0)),
                           PositionOf(corner(2)) - PositionOf(corner(0)))) /
            2;
  }
  const auto isSide = [](float value, float low, float high) {
    return value == low || value == high;
  };
  for (const int index : indices) {
    const SDL_Vertex& vertex = vertices[static_cast<size_t>(index)];
    const Vec2 at = PositionOf(vertex);
    if (!isSide(at.x, left, right) || !isSide(at.y, top, bottom)) return std::nullopt;
    const auto channels = Channels(vertex.color);
    for (int channel = 0; channel < 4; ++channel) {
      if (std::abs(shading.At(channel, at) - channels.at(channel)) > kSameColour) {
        return std::nullopt;
      }
    }
  }
  if (std::abs(area - (right - left) * (bottom - top)) > kNoArea) return std::nullopt;
  // A pixel belongs to the rectangle whose edges lie at or before its middle.
  const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
  return SDL_Rect{first(left), first(top), first(right) - first(left), first(bottom) - first(top)};
}

pixman_fixed_t Fixed(float value) { return pixman_double_to_fixed(value); }

}  // namespace

void PixelCompositor::ImageDeleter::operator()(pixman_image* image) const { Unref(image); }

PixelCompositor::PixelCompositor(bool ownLoops) : ownLoops_(ownLoops && pixel_loops::Available()) {}
PixelCompositor::~PixelCompositor() = default;

void PixelCompositor::Begin(SDL_Surface* target) {
  target_ = target;
  onto_.reset(target == nullptr ? nullptr
                                : pixman_image_create_bits(PIXMAN_x8r8g8b8, target->w, target->h,
                                                           static_cast<uint32_t*>(target->pixels),
                                                           target->pitch));
  if (!onto_) target_ = nullptr;
}

void PixelCompositor::End() {
  pictures_.clear();
  reached_.clear();
}

bool PixelCompositor::ReachPixels(SDL_Texture* texture, Pixels& pixels) {
  const auto [entry, isNew] = reached_.try_emplace(texture);
  if (isNew && !PixelsOf(texture, entry->second)) entry->second = {};
  pixels = entry->second;
  return pixels.data != nullptr;
}

pixman_image* PixelCompositor::Whole(const Pixels& pixels) {
  Image& image = pictures_[pixels.data];
  if (!image) {
    image.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels.width, pixels.height, pixels.data,
                                         pixels.pitch));
  }
  return image.get();
}

bool PixelCompositor::Takes(Uint32 format) { return format == SDL_PIXELFORMAT_RGB888; }

bool PixelCompositor::PixelsOf(SDL_Texture* texture, Pixels& pixels) {
  Uint32 format = 0;
  int access = 0;
  if (texture == nullptr ||
      SDL_QueryTexture(texture, &format, &access, &pixels.width, &pixels.height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  void* data = nullptr;
  if (SDL_LockTexture(texture, nullptr, &data, &pixels.pitch) != 0) return false;
  SDL_UnlockTexture(texture);
  pixels.data = static_cast<Uint32*>(data);
  return true;
}

void PixelCompositor::Premultiply(SDL_Surface& picture) {
  for (int y = 0; y < picture.h; ++y) {
    for (Uint32& pixel : std::span(PixelRow(picture, y), static_cast<size_t>(picture.w))) {
      const Uint32 alpha = pixel >> 24;
      if (alpha == 255) continue;
      const auto times = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255; };
      pixel = alpha << 24 | times(16) << 16 | times(8) << 8 | times(0);
    }
  }
}

void PixelCompositor::Place(const Pixels& pixels, const SDL_Rect& source, const Placing& placing,
                            const SDL_Rect& clip, SDL_Color color, SDL_BlendMode blend) {
  if (target_ == nullptr || source.w <= 0 || source.h <= 0) return;
  const std::optional<SDL_Rect> shown = Shown(Reach(placing), clip, *target_);
  if (!shown) return;
  const SDL_Rect area = *shown;
  const auto [r, g, b, a] = color;
  const bool tinted = (r & g & b) != 255;
  const bool upright = placing.across.y == 0 && placing.down.x == 0;
  const bool moved = IsMove(source, placing);
  pixman_op_t op = OperatorOf(blend);
  // Unblended copies are of opaque pictures, whose opacity no one sees; turned, the corners
  // around them are clear.
  if (op == PIXMAN_OP_SRC && !upright) op = PIXMAN_OP_OVER;
  if (moved && ownLoops_ && LayMoved(pixels, source, placing, area, color, op)) return;
  if (!upright && !placing.smooth && op == PIXMAN_OP_OVER && ownLoops_) {
    LayTurned(pixels, source, placing, area, color);
    return;
  }
  // A plain move reads the whole picture, made once a frame; anything else a picture of the
  // source alone, so that its edges are the source's.
  SDL_Point move{};
  Owned part{nullptr, Unref};
  pixman_image_t* picture = nullptr;
  if (moved) {
    picture = Whole(pixels);
    move = {static_cast<int>(placing.corner.x) - source.x,
            static_cast<int>(placing.corner.y) - source.y};
  } else {
    part = Wrap(pixels, source);
    if (!part || !Aim(part.get(), source.w, source.h, placing, move)) return;
    picture = part.get();
  }
  if (picture == nullptr) return;
  pixman_image_t* const onto = onto_.get();
  if (!tinted) {
    const Owned mask =
        op != PIXMAN_OP_SRC && a != 255 ? Solid(0, 0, 0, a, false) : Owned{nullptr, Unref};
    if (upright) {
      pixman_image_composite32(op, picture, mask.get(), onto, area.x - move.x, area.y - move.y, 0,
                               0, area.x, area.y, area.w, area.h);
      return;
    }
    // Turned, band by band, leaving out the clear corners of the bounds; what lies outside the
    // picture, and a texel's reach around it, stays as it is anyway.
    const float margin =
        1 + std::ceil(std::max(placing.across.Length() / static_cast<float>(source.w),
                               placing.down.Length() / static_cast<float>(source.h)));
    for (int top = area.y; top < area.y + area.h; top += kBandRows) {
      const SDL_Rect band =
          BandOf(placing, area, top, std::min(top + kBandRows, area.y + area.h), margin);
      if (band.w <= 0) continue;
      pixman_image_composite32(op, picture, mask.get(), onto, band.x, band.y, 0, 0, band.x, band.y,
                               band.w, band.h);
    }
    return;
  }
  // Tinted, the picture is first made as SDL would blend it, with each colour and the opacity
  // scaled, and then laid. Unblended, SDL leaves the opacity out.
  scratch_.resize(static_cast<size_t>(area.w) * area.h);
  const int pitch = area.w * static_cast<int>(sizeof(Uint32));
  const Owned tintedPicture = Wrap(PIXMAN_a8r8g8b8, scratch_.data(), area.w, area.h, pitch);
  pixman_image_composite32(PIXMAN_OP_SRC, picture, nullptr, tintedPicture.get(), area.x - move.x,
                           area.y - move.y, 0, 0, 0, 0, area.w, area.h);
  Tint(scratch_.data(), area.w, area.h, pitch,
       op == PIXMAN_OP_SRC ? SDL_Color{r, g, b, 255} : color);
  pixman_image_composite32(op, tintedPicture.get(), nullptr, onto, 0, 0, 0, 0, area.x, area.y,
                           area.w, area.h);
}

Uint32* PixelCompositor::TargetRow(int y) const { return PixelRow(*target_, y); }

bool PixelCompositor::LayMoved(const Pixels& pixels, const SDL_Rect& source, const Placing& placing,
                               const SDL_Rect& area, SDL_Color color, int op) {
  const auto [r, g, b, a] = color;
  const bool plain = (r & g & b & a) == 255;
  // Where each row of the area starts in the picture.
  const int left = area.x - static_cast<int>(placing.corner.x) + source.x;
  const int top = area.y - static_cast<int>(placing.corner.y) + source.y;
  const auto from = [&](int row) {
    return reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels.data) +
                                           static_cast<ptrdiff_t>(top + row) * pixels.pitch) +
           left;
  };
  const auto width = static_cast<size_t>(area.w);
  // The picture's rows lie a page's width apart, too far for the processor to see them coming.
  const auto readAhead = [&](int row) {
    if (row >= area.h) return;
    const auto* line = reinterpret_cast<const char*>(from(row));
    for (size_t byte = 0; byte < width * sizeof(Uint32); byte += kCacheLine) {
      __builtin_prefetch(line + byte);
    }
  };
  for (int row = 0; row < kRowsAhead; ++row) readAhead(row);
  // Unblended and untinted, the rows are copied as they are; the opacity is left out.
  if (op == PIXMAN_OP_SRC && (r & g & b) == 255) {
    for (int row = 0; row < area.h; ++row) {
      readAhead(row + kRowsAhead);
      std::memcpy(TargetRow(area.y + row) + area.x, from(row), width * sizeof(Uint32));
    }
    return true;
  }
  if (op != PIXMAN_OP_OVER) return false;
  row_.resize(width);
  for (int row = 0; row < area.h; ++row) {
    readAhead(row + kRowsAhead);
    const Uint32* laid = from(row);
    if (!plain) {
      std::copy_n(laid, width, row_.data());
      Tint(row_.data(), area.w, 1, 0, color);
      laid = row_.data();
    }
    pixel_loops::BlendRow(TargetRow(area.y + row) + area.x, laid, area.w);
  }
  return true;
}

// Row by row, only the pixels that fall on the picture, each given its nearest texel as the
// library picks it, from the middle of the pixel stepping by whole pixels along the row.
void PixelCompositor::LayTurned(const Pixels& pixels, const SDL_Rect& source,
                                const Placing& placing, const SDL_Rect& area, SDL_Color color) {
  pixman_transform_t transform{};
  if (!TransformOf(source.w, source.h, placing, transform)) return;
  const auto [r, g, b, a] = color;
  const bool plain = (r & g & b & a) == 255;
  const auto* first = reinterpret_cast<const Uint8*>(pixels.data) +
                      static_cast<ptrdiff_t>(source.y) * pixels.pitch +
                      static_cast<ptrdiff_t>(source.x) * sizeof(Uint32);
  const pixman_fixed_t acrossX = transform.matrix[0][0];
  const pixman_fixed_t acrossY = transform.matrix[1][0];
  row_.resize(static_cast<size_t>(area.w));
  for (int y = area.y; y < area.y + area.h; ++y) {
    pixman_vector_t at{{pixman_int_to_fixed(area.x) + pixman_fixed_1 / 2,
                        pixman_int_to_fixed(y) + pixman_fixed_1 / 2, pixman_fixed_1}};
    if (pixman_transform_point_3d(&transform, &at) == 0) continue;
    int64_t start = 0;
    int64_t end = area.w;
    TexelSpan(at.vector[0], acrossX, source.w, start, end);
    TexelSpan(at.vector[1], acrossY, source.h, start, end);
    if (start >= end) continue;
    const int count = static_cast<int>(end - start);
    pixman_fixed_t u = at.vector[0] + static_cast<pixman_fixed_t>(start) * acrossX;
    pixman_fixed_t v = at.vector[1] + static_cast<pixman_fixed_t>(start) * acrossY;
    for (Uint32& texel : std::span(row_.data(), static_cast<size_t>(count))) {
      const int column = pixman_fixed_to_int(u - pixman_fixed_e);
      const int line = pixman_fixed_to_int(v - pixman_fixed_e);
      texel = column >= 0 && column < source.w && line >= 0 && line < source.h
                  ? reinterpret_cast<const Uint32*>(first + static_cast<ptrdiff_t>(line) *
                                                                pixels.pitch)[column]
                  : 0;
      u += acrossX;
      v += acrossY;
    }
    if (!plain) Tint(row_.data(), count, 1, 0, color);
    pixel_loops::BlendRow(TargetRow(y) + area.x + start, row_.data(), count);
  }
}

void PixelCompositor::Fill(const SDL_Rect& area, const SDL_Rect& clip, SDL_Color color,
                           SDL_BlendMode blend) {
  if (target_ == nullptr) return;
  const std::optional<SDL_Rect> shown = Shown(area, clip, *target_);
  if (!shown) return;
  // Unblended, SDL writes the colour as it is.
  const auto [r, g, b, a] = color;
  const Owned paint = blend == SDL_BLENDMODE_NONE
                          ? Solid(r, g, b, 255, false)
                          : Solid(Faded(r, a), Faded(g, a), Faded(b, a), a, false);
  pixman_image_composite32(OperatorOf(blend), paint.get(), nullptr, onto_.get(), 0, 0, 0, 0,
                           shown->x, shown->y, shown->w, shown->h);
}

bool PixelCompositor::FillTriangles(std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices, const SDL_Rect& clip,
                                    SDL_BlendMode blend) {
  if (target_ == nullptr) return false;
  // SDL cuts the corners' places to whole pixels, towards zero.
  snapped_.assign(vertices.begin(), vertices.end());
  for (SDL_Vertex& vertex : snapped_) {
    vertex.position = {std::trunc(vertex.position.x), std::trunc(vertex.position.y)};
  }
  vertices = snapped_;
  const auto corner = [&](size_t nth) -> const SDL_Vertex& {
    return vertices[static_cast<size_t>(indices[nth])];
  };
  std::vector<std::optional<Shading>> shadings;
  shadings.reserve(indices.size() / 3);
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    shadings.push_back(ShadingOf(corner(first), corner(first + 1), corner(first + 2)));
    // One without area draws nothing; one shaded otherwise is for SDL.
    if (!shadings.back()) {
      const Vec2 origin = PositionOf(corner(first));
      if (std::abs(Cross(PositionOf(corner(first + 1)) - origin,
                         PositionOf(corner(first + 2)) - origin)) >= kNoArea) {
        return false;
      }
    }
  }
  const SDL_Rect window{0, 0, target_->w, target_->h};
  SDL_Rect shown{};
  if (SDL_IntersectRect(&clip, &window, &shown) == SDL_FALSE) return true;
  const pixman_op_t op = OperatorOf(blend);
  // An upright rectangle, such as a gradient behind a window, is one plain composite.
  if (shadings.size() == 2 && shadings.front()) {
    if (const auto rectangle = RectangleOf(vertices, indices, *shadings.front())) {
      SDL_Rect area{};
      if (SDL_IntersectRect(&*rectangle, &shown, &area) == SDL_TRUE) {
        const Owned paint = PictureOf(*shadings.front());
        pixman_image_composite32(op, paint.get(), nullptr, onto_.get(), area.x, area.y, 0, 0,
                                 area.x, area.y, area.w, area.h);
      }
      return true;
    }
  }
  pixman_region32_t region;
  pixman_region32_init_rect(&region, shown.x, shown.y, static_cast<unsigned>(shown.w),
                            static_cast<unsigned>(shown.h));
  pixman_image_set_clip_region32(onto_.get(), &region);
  for (size_t nth = 0; nth < shadings.size(); ++nth) {
    if (!shadings[nth]) continue;
    const Owned paint = PictureOf(*shadings[nth]);
    const auto point = [&](size_t which) {
      const SDL_FPoint at = corner(nth * 3 + which).position;
      return pixman_point_fixed_t{Fixed(at.x), Fixed(at.y)};
    };
    const pixman_triangle_t triangle{point(0), point(1), point(2)};
    // One sample a pixel, in its middle.
    pixman_composite_triangles(op, paint.get(), onto_.get(), PIXMAN_a1, 0, 0, 0, 0, 1, &triangle);
  }
  pixman_image_set_clip_region32(onto_.get(), nullptr);
  pixman_region32_fini(&region);
  return true;
}

void PixelCompositor::Draw(const Pixels& pixels, const SDL_Rect& source, const Pixels& into,
                           SDL_Color color, bool smooth) {
  const Owned picture = Wrap(pixels, source);
  const Owned onto = Wrap(into, {0, 0, into.width, into.height});
  SDL_Point move{};
  const Placing placing{.corner = {},
                        .across = {static_cast<float>(into.width), 0},
                        .down = {0, static_cast<float>(into.height)},
                        .smooth = smooth};
  if (!picture || !onto || !Aim(picture.get(), source.w, source.h, placing, move)) return;
  pixman_image_composite32(PIXMAN_OP_SRC, picture.get(), nullptr, onto.get(), -move.x, -move.y, 0,
                           0, 0, 0, into.width, into.height);
  const auto [r, g, b, a] = color;
  if ((r & g & b & a) != 255) Tint(into.data, into.width, into.height, into.pitch, color);
}

}  // namespace engine
