/*
 * Keeps stretched and tinted pictures of copies that recur, found by texture, source, size and
 * tint. Get notes each use and has Prepare make the picture in the second frame running; EndFrame
 * drops what went unused and moves the frame count on, so it must follow the frame's Get calls.
 * Keys hold bare texture pointers: Clear must run when source textures may go, or a new texture at
 * an old address could match a stale picture.
 */
#include "engine/render/sdl/prepared_copies.h"

#include <cstring>
#include <functional>

#include "engine/render/sdl/pixel_compositor.h"

namespace engine {
namespace {

// Window pixels of the largest picture kept, and of all of them together: the display's largest
// button on a large window fits, a backdrop does not.
constexpr int kLargestPixels = 256 * 256;
// Room for sixteen pictures of the largest size, 16 * 65536 pixels.
constexpr size_t kBudgetPixels = size_t{1} << 20;

}  // namespace

bool PreparedCopies::Copy::operator==(const Copy& other) const {
  // Comparing bytes works because SDL_Rect is four ints and SDL_Color four bytes, with no padding
  // between.
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return texture == other.texture && same(source, other.source) && width == other.width &&
         height == other.height && same(tint, other.tint);
}

size_t PreparedCopies::Hash::operator()(const Copy& copy) const {
  size_t hash = std::hash<const void*>{}(copy.texture);
  for (const int part :
       {copy.source.x, copy.source.y, copy.source.w, copy.source.h, copy.width, copy.height}) {
    hash = hash * 31 + static_cast<size_t>(part);
  }
  const auto [r, g, b, a] = copy.tint;
  return hash * 31 + (Uint32{r} << 24 | Uint32{g} << 16 | Uint32{b} << 8 | a);
}

SDL_Texture* PreparedCopies::Get(const Copy& copy) {
  if (copy.width <= 0 || copy.height <= 0 || copy.width * copy.height > kLargestPixels) {
    return nullptr;
  }
  const auto [entry, isNew] = prepared_.try_emplace(copy);
  Entry& prepared = entry->second;
  // EndFrame has dropped whatever missed a frame, so an older `lastFrame` means the frame just
  // before. First drawn in frame 5, a copy gets nothing then, even if drawn twice, and is prepared
  // in frame 6.
  const bool drawnBefore = !isNew && prepared.lastFrame < frame_;
  prepared.lastFrame = frame_;
  if (!prepared.texture && drawnBefore &&
      usedPixels_ + static_cast<size_t>(copy.width * copy.height) <= kBudgetPixels) {
    // A failure leaves the entry without a picture and uses no budget; the next frame that draws
    // the copy tries again.
    prepared.texture = Prepare(copy);
    if (prepared.texture) usedPixels_ += static_cast<size_t>(copy.width * copy.height);
  }
  // The cache still owns the picture, so the pointer holds only until EndFrame or Clear drops its
  // entry.
  return prepared.texture.get();
}

void PreparedCopies::EndFrame() {
  std::erase_if(prepared_, [this](const auto& item) {
    const auto& [copy, prepared] = item;
    if (prepared.lastFrame == frame_) return false;
    // Gives back just what Get added, and only for entries that had a picture.
    if (prepared.texture) usedPixels_ -= static_cast<size_t>(copy.width * copy.height);
    return true;
  });
  ++frame_;
}

void PreparedCopies::Clear() {
  prepared_.clear();
  usedPixels_ = 0;
}

// The renderer itself stretches and tints, as it would while drawing, into a picture of its own.
SdlPtr<SDL_Texture> PreparedCopies::Prepare(const Copy& copy) {
  if (PixelCompositor::Pixels from; composited_ && PixelCompositor::PixelsOf(copy.texture, from)) {
    SdlPtr<SDL_Texture> picture(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, copy.width, copy.height));
    PixelCompositor::Pixels into;
    if (!picture || !PixelCompositor::PixelsOf(picture.get(), into)) return nullptr;
    SDL_ScaleMode filter = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(copy.texture, &filter);
    // At its own size each texel falls on one pixel, so filtering is asked for only when
    // stretching.
    const bool stretched = copy.source.w != copy.width || copy.source.h != copy.height;
    PixelCompositor::Draw(from, copy.source, into, copy.tint,
                          stretched && filter != SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    return picture;
  }
  SdlPtr<SDL_Texture> picture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, copy.width, copy.height));
  if (!picture) return nullptr;
  SDL_Texture* const window = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, picture.get()) != 0) return nullptr;
  const auto [r, g, b, a] = copy.tint;
  // Unblended, the tinted colours and alpha replace what the new picture holds. The tint is then
  // in its pixels, so it must not be applied again when the picture is drawn.
  SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(copy.texture, r, g, b);
  SDL_SetTextureAlphaMod(copy.texture, a);
  const bool drawn = SDL_RenderCopy(renderer_, copy.texture, &copy.source, nullptr) == 0;
  // The former target comes back even when the copy failed, or later drawing would go into this
  // picture.
  SDL_SetRenderTarget(renderer_, window);
  if (!drawn) return nullptr;
  SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  return picture;
}

}  // namespace engine
