#include "engine/render/sdl/atlas_cache.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/render/sdl/pixel_compositor.h"
#include "engine/render/sdl/png_bands.h"

namespace engine {
namespace {

void TurnGrey(SDL_Surface& picture) {
  for (int y = 0; y < picture.h; ++y) {
    for (Uint32& pixel : std::span(PixelRow(picture, y), picture.w)) {
      const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 255); };
      const auto grey = static_cast<Uint32>(Brightness({channel(16), channel(8), channel(0), 1}));
      pixel = (pixel & 0xff000000) | grey * 0x010101;
    }
  }
}

// What a page takes once decoded, from the size in its PNG header; zero when that cannot be read.
size_t DecodedBytes(const std::string& file) {
  constexpr std::size_t kSizeAt = 16;  // the width, then the height, big-endian
  std::array<unsigned char, kSizeAt + 8> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0;
  const auto number = [&](std::size_t at) {
    return size_t{head[at]} << 24 | size_t{head[at + 1]} << 16 | size_t{head[at + 2]} << 8 |
           size_t{head[at + 3]};
  };
  return sizeof(Uint32) * number(kSizeAt) * number(kSizeAt + 4);
}

#ifdef __GLIBC__
// Bytes from which a block of memory gets a mapping of its own. A page's picture, and on OpenGL
// drawn by the processor its texture too, is a large block that comes and goes as the pages in
// use change. By default the allocator raises this to the size of each such block freed, and so
// keeps the later ones in its heap, whose memory mostly stays with the process; with a fixed
// threshold each goes back to the system as it is freed. Pages at one texel a pixel are mostly
// under 1 MiB, and kept in the heap they left it 15 MiB larger at a level's peak.
constexpr int kOwnMappingFrom = 256 << 10;
#endif

// Rows of a page read at a time into its texture.
constexpr int kBandRows = 64;

}  // namespace

AtlasCache::AtlasCache(SDL_Renderer* renderer, size_t budgetBytes, bool premultiplied)
    : renderer_(renderer), budgetBytes_(budgetBytes), premultiplied_(premultiplied) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

const AtlasCache::Page& AtlasCache::Get(const std::string& page, int density, bool asItIs) {
  const bool premultiplied = premultiplied_ && !asItIs;
  Page& entry = pages_[page].at((density - 1) + (premultiplied ? 2 : 0));
  if (!entry.texture) {
    entry = Load(page + "@" + std::to_string(density) + ".png", nullptr, premultiplied);
  }
  entry.lastFrame = frame_;
  return entry;
}

const AtlasCache::Page& AtlasCache::GetGreyed(const std::string& page, int density,
                                              const SDL_Rect& part, bool asItIs) {
  const bool premultiplied = premultiplied_ && !asItIs;
  const std::string file = page + "@" + std::to_string(density) + ".png";
  Page& entry =
      greyed_[file + (premultiplied ? "*" : "") + " " + std::to_string(part.x) + " " +
              std::to_string(part.y) + " " + std::to_string(part.w) + " " + std::to_string(part.h)];
  if (!entry.texture) entry = Load(file, &part, premultiplied);
  entry.lastFrame = frame_;
  return entry;
}

void AtlasCache::EndFrame() {
  ++frame_;
  const auto late = [this](const auto& ahead) {
    return ahead.second.frame + kForeseenFrames < frame_;
  };
  if (std::erase_if(foreseen_, late) > 0) dropped_ = true;
#ifdef __GLIBC__
  // A page's pixels lie in the heap, on the software renderer at least, and the allocator keeps
  // what is freed there for later, mostly in holes that it never hands back. Once pages have been
  // dropped, the memory that they held and that nothing has taken since goes back to the system.
  if (std::exchange(dropped_, false)) malloc_trim(0);
#endif
}

void AtlasCache::Clear() {
  pages_.clear();
  greyed_.clear();
  foreseen_.clear();
  usedBytes_ = 0;
  dropped_ = true;
}

void AtlasCache::Foresee(const std::string& page, int density) {
  const Page& entry = pages_[page].at((density - 1) + (premultiplied_ ? 2 : 0));
  const std::string file = page + "@" + std::to_string(density) + ".png";
  if (entry.texture || foreseen_.contains(file)) return;
  // The decoder's first use sets it up, which is not for two threads at once.
  IMG_Init(IMG_INIT_PNG);
  foreseen_.emplace(file, Foreseen{std::async(std::launch::async, &AtlasCache::Decode, file,
                                              nullptr, premultiplied_),
                                   frame_});
}

AtlasCache::Picture AtlasCache::Decode(const std::string& file, const SDL_Rect* part,
                                       bool premultiplied) {
  const std::string failure = "cannot load the atlas page " + file;
  Picture picture{.pixels = Own(IMG_Load(file.c_str()), failure)};
  SDL_Surface& pixels = *picture.pixels;
  // Converted in place: a backdrop's page is too large to hold a third time.
  SDL_ConvertPixels(pixels.w, pixels.h, pixels.format->format, pixels.pixels, pixels.pitch,
                    SDL_PIXELFORMAT_ARGB8888, pixels.pixels, pixels.pitch);
  if (part != nullptr) {
    const SDL_Rect whole{0, 0, pixels.w, pixels.h};
    SDL_Rect kept{};
    if (SDL_IntersectRect(part, &whole, &kept) == SDL_FALSE) kept = {};
    // A part outside the page is a single clear texel.
    auto cut = Own(SDL_CreateRGBSurfaceWithFormat(0, std::max(kept.w, 1), std::max(kept.h, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888),
                   failure);
    for (int y = 0; y < kept.h; ++y) {
      std::copy_n(PixelRow(pixels, kept.y + y) + kept.x, kept.w, PixelRow(*cut, y));
    }
    picture.pixels = std::move(cut);
    picture.origin = {kept.x, kept.y};
    TurnGrey(*picture.pixels);
  }
  picture.opacity = PageOpacity(*picture.pixels);
  if (premultiplied) PixelCompositor::Premultiply(*picture.pixels);
  return picture;
}

AtlasCache::Page AtlasCache::Load(const std::string& file, const SDL_Rect* part,
                                  bool premultiplied) {
  const std::string failure = "cannot load the atlas page " + file;
  Page page;
  const auto makeTexture = [&](int width, int height) {
    page.width = width;
    page.height = height;
    MakeRoomFor(page.Bytes());
    page.texture = Own(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          premultiplied ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          width, height),
        failure);
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    usedBytes_ += page.Bytes();
  };
  const auto ahead = foreseen_.find(file);
  const bool foreseen =
      ahead != foreseen_.end() && part == nullptr && premultiplied == premultiplied_;

  if (part == nullptr && !foreseen) {
    // Read into the texture a band at a time, without the whole picture beside it.
    const BandsRead read = ReadPngBands(
        file, kBandRows,
        [&](int width, int height) {
          makeTexture(width, height);
          page.opacity = PageOpacity(width);
        },
        [&](SDL_Surface& band, int top) {
          page.opacity.Add(band);
          if (premultiplied) PixelCompositor::Premultiply(band);
          const SDL_Rect rows{0, top, band.w, band.h};
          SDL_UpdateTexture(page.texture.get(), &rows, band.pixels, band.pitch);
        });
    if (read == BandsRead::Broken) throw std::runtime_error(failure + ": a broken picture");
    if (read == BandsRead::Whole) return page;
    if (page.texture) {
      usedBytes_ -= page.Bytes();
      page = {};
    }
  }

  // The decoded picture and the texture made from it are held at once for a moment; a part's
  // texture is small beside its page.
  MakeRoomFor((part == nullptr ? 2 : 1) * DecodedBytes(file));
  Picture decoded;
  if (foreseen) {
    auto pending = std::move(ahead->second.picture);
    foreseen_.erase(ahead);
    decoded = pending.get();
  } else {
    decoded = Decode(file, part, premultiplied);
  }
  const SdlPtr<SDL_Surface> picture = std::move(decoded.pixels);
  makeTexture(picture->w, picture->h);
  SDL_UpdateTexture(page.texture.get(), nullptr, picture->pixels, picture->pitch);
  page.opacity = std::move(decoded.opacity);
  page.origin = decoded.origin;
  return page;
}

void AtlasCache::MakeRoomFor(size_t bytes) {
  while (usedBytes_ + bytes > budgetBytes_) {
    Page* oldest = nullptr;
    const auto consider = [&](Page& page) {
      const bool onScreen = page.lastFrame + 1 >= frame_;
      if (!page.texture || onScreen) return;
      if (oldest == nullptr || page.lastFrame < oldest->lastFrame) oldest = &page;
    };
    for (auto& [name, variants] : pages_) std::ranges::for_each(variants, consider);
    for (auto& [name, page] : greyed_) consider(page);
    if (oldest == nullptr) return;
    usedBytes_ -= oldest->Bytes();
    *oldest = {};
    dropped_ = true;
  }
}

}  // namespace engine
