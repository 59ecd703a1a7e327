/*
 * Rasterises a letter the first time a size and outline are asked for, packs it on shelves in
 * texture pages, and answers later requests from the map. Glyphs hold bare pointers into the
 * pages, so both are dropped together, after a frame that ends with too many pages.
 */
#include "engine/render/sdl/glyph_cache.h"

#include <algorithm>

#include "engine/render/fonts.h"
#include "engine/render/sdl/pixel_compositor.h"
#include "engine/render/sdl/typeface.h"

namespace engine {
namespace {

constexpr size_t kMostPages = 8;
constexpr int kGap = 2;
// Linear filtering mixes clear texels into a letter's edges; black ones would darken them where
// colours are not premultiplied.
constexpr Uint32 kClearWhite = 0x00ffffff;

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(char32_t letter, int pixelSize, int outline) {
  const uint64_t key = uint64_t{letter} << 32 | static_cast<uint64_t>(pixelSize << 16 | outline);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const auto [pixels, offset] = fonts_.FaceFor(letter).Rasterise(letter, pixelSize, outline);
  // The entry stays without a texture, so a letter with no ink or too large is not rasterised
  // again.
  if (!pixels || std::max(pixels->w, pixels->h) + 2 * kGap > kPageSide) return glyph;
  glyph.source = Reserve(pixels->w, pixels->h);
  glyph.texture = pages_.back().get();
  glyph.offset = offset;
  if (premultiplied_) PixelCompositor::Premultiply(*pixels);
  SDL_UpdateTexture(glyph.texture, &glyph.source, pixels->pixels, pixels->pitch);
  return glyph;
}

bool GlyphCache::EndFrame() {
  if (pages_.size() <= kMostPages) return false;
  Clear();
  return true;
}

void GlyphCache::Clear() {
  glyphs_.clear();
  pages_.clear();
}

SDL_Rect GlyphCache::Reserve(int width, int height) {
  // A letter 30 wide at x 490 would need 522 of 512 texels, so it starts a new shelf below the
  // tallest letter of this one.
  if (next_.x + width + kGap > kPageSide) next_ = {kGap, shelfBottom_ + kGap};
  if (pages_.empty() || next_.y + height + kGap > kPageSide) {
    pages_.push_back(Own(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          premultiplied_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          kPageSide, kPageSide),
        "cannot make a texture for text"));
    const std::vector<Uint32> blank(size_t{kPageSide} * kPageSide,
                                    premultiplied_ ? 0 : kClearWhite);
    SDL_UpdateTexture(pages_.back().get(), nullptr, blank.data(), kPageSide * sizeof(Uint32));
    SDL_SetTextureScaleMode(pages_.back().get(), SDL_ScaleModeLinear);
    next_ = {kGap, kGap};
    shelfBottom_ = 0;
  }
  const SDL_Rect place{next_.x, next_.y, width, height};
  next_.x += width + kGap;
  shelfBottom_ = std::max(shelfBottom_, place.y + height);
  return place;
}

}  // namespace engine
