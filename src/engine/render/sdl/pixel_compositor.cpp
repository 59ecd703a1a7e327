#include "engine/render/sdl/pixel_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/render/sdl/handles.h"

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

// Texel for pixel, by whole pixels.
bool IsMove(const SDL_Rect& source, const PixelCompositor::Placing& placing) {
  return placing.across == Vec2{static_cast<float>(source.w), 0} &&
         placing.down == Vec2{0, static_cast<float>(source.h)} && IsWhole(placing.corner.x) &&
         IsWhole(placing.corner.y);
}

// Points `image`, `width` by `height` texels, at the window so that its texels fall as `placing`
// says; where it only moves them by whole pixels, gives that move instead.
bool Aim(pixman_image_t* image, int width, int height, const PixelCompositor::Placing& placing,
         SDL_Point& move) {
  const auto [across, down, corner] = std::tuple{placing.across, placing.down, placing.corner};
  if (IsMove({0, 0, width, height}, placing)) {
    move = {static_cast<int>(corner.x), static_cast<int>(corner.y)};
    return true;
  }
  const double determinant = static_cast<double>(Cross(across, down));
  if (std::abs(determinant) < kNoArea) return false;
  // From window pixels to texels: the texels' sizes after the inverse of the sides.
  const double xx = width * static_cast<double>(down.y) / determinant;
  const double xy = -width * static_cast<double>(down.x) / determinant;
  const double yx = -height * static_cast<double>(across.y) / determinant;
  const double yy = height * static_cast<double>(across.x) / determinant;
  const double xShift = -(xx * corner.x + xy * corner.y);
  const double yShift = -(yx * corner.x + yy * corner.y);
  pixman_transform_t transform{};
  pixman_transform_init_identity(&transform);
  transform.matrix[0][0] = pixman_double_to_fixed(xx);
  transform.matrix[0][1] = pixman_double_to_fixed(xy);
  transform.matrix[0][2] = pixman_double_to_fixed(xShift);
  transform.matrix[1][0] = pixman_double_to_fixed(yx);
  transform.matrix[1][1] = pixman_double_to_fixed(yy);
  transform.matrix[1][2] = pixman_double_to_fixed(yShift);
  pixman_image_set_transform(image, &transform);
  pixman_image_set_filter(image, placing.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                          nullptr, 0);
  // Upright, the edges are the window's pixels and only the filter reaches past them: it reads
  // the edge texels again, as SDL's stretch does. Turned, what lies outside is clear.
  const bool upright = across.y == 0 && down.x == 0;
  pixman_image_set_repeat(image, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  move = {0, 0};
  return true;
}

}  // namespace

void PixelCompositor::ImageDeleter::operator()(pixman_image* image) const { Unref(image); }

PixelCompositor::PixelCompositor() = default;
PixelCompositor::~PixelCompositor() = default;

void PixelCompositor::Begin(SDL_Surface* target) {
  target_ = target;
  onto_.reset(target == nullptr ? nullptr
                                : pixman_image_create_bits(PIXMAN_x8r8g8b8, target->w, target->h,
                                                           static_cast<uint32_t*>(target->pixels),
                                                           target->pitch));
  if (!onto_) target_ = nullptr;
}

void PixelCompositor::End() { pictures_.clear(); }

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
  const SDL_Rect window{0, 0, target_->w, target_->h};
  const SDL_Rect reach = Reach(placing);
  SDL_Rect inClip{};
  SDL_Rect area{};
  if (SDL_IntersectRect(&reach, &clip, &inClip) == SDL_FALSE ||
      SDL_IntersectRect(&inClip, &window, &area) == SDL_FALSE) {
    return;
  }
  // A plain move reads the whole picture, made once a frame; anything else a picture of the
  // source alone, so that its edges are the source's.
  SDL_Point move{};
  Owned part{nullptr, Unref};
  pixman_image_t* picture = nullptr;
  if (IsMove(source, placing)) {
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
  const auto [r, g, b, a] = color;
  const bool tinted = (r & g & b) != 255;
  const bool upright = placing.across.y == 0 && placing.down.x == 0;
  pixman_op_t op = OperatorOf(blend);
  // Unblended copies are of opaque pictures, whose opacity no one sees; turned, the corners
  // around them are clear.
  if (op == PIXMAN_OP_SRC && !upright) op = PIXMAN_OP_OVER;
  if (op == PIXMAN_OP_SRC || !tinted) {
    const Owned mask = op == PIXMAN_OP_SRC
                           ? (tinted ? Solid(r, g, b, 255, true) : Owned{nullptr, Unref})
                           : (a != 255 ? Solid(0, 0, 0, a, false) : Owned{nullptr, Unref});
    pixman_image_composite32(op, picture, mask.get(), onto, area.x - move.x, area.y - move.y, 0, 0,
                             area.x, area.y, area.w, area.h);
    return;
  }
  // Tinted, the picture is first made as SDL would blend it, with each colour and the opacity
  // scaled, and then blended.
  scratch_.resize(static_cast<size_t>(area.w) * area.h);
  const Owned tintedPicture = Wrap(PIXMAN_a8r8g8b8, scratch_.data(), area.w, area.h,
                                   area.w * static_cast<int>(sizeof(Uint32)));
  const Owned tint = Solid(Faded(r, a), Faded(g, a), Faded(b, a), a, true);
  pixman_image_composite32(PIXMAN_OP_SRC, picture, tint.get(), tintedPicture.get(), area.x - move.x,
                           area.y - move.y, 0, 0, 0, 0, area.w, area.h);
  pixman_image_composite32(op, tintedPicture.get(), nullptr, onto, 0, 0, 0, 0, area.x, area.y,
                           area.w, area.h);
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
  const auto [r, g, b, a] = color;
  const Owned tint = (r & g & b & a) != 255 ? Solid(Faded(r, a), Faded(g, a), Faded(b, a), a, true)
                                            : Owned{nullptr, Unref};
  pixman_image_composite32(PIXMAN_OP_SRC, picture.get(), tint.get(), onto.get(), -move.x, -move.y,
                           0, 0, 0, 0, into.width, into.height);
}

}  // namespace engine
