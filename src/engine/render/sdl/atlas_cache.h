#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/render/sdl/handles.h"
#include "engine/render/sdl/page_opacity.h"

namespace engine {

// The atlas pages that are in memory as textures. A page is read when first drawn, and dropped
// again, least recently drawn first, while the pages together exceed the budget; the memory of
// those dropped goes back to the system at the frame's end.
class AtlasCache {
 public:
  // Frames for which a page read ahead waits to be drawn: a window foresees the pages of its
  // art files, of which it may never show some.
  static constexpr uint64_t kForeseenFrames = 300;

  struct Page {
    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    PageOpacity opacity;
    uint64_t lastFrame = 0;
    // The texel of the whole page at the texture's top left corner, where it holds a part only.
    SDL_Point origin{};

    size_t Bytes() const { return sizeof(Uint32) * width * height; }
  };

  // Premultiplied, the pages are streaming textures whose colours are multiplied by their
  // opacity, for the compositor to read; each is also had as it is, for SDL to draw.
  AtlasCache(SDL_Renderer* renderer, size_t budgetBytes, bool premultiplied);

  // `density` is 1 or 2 texels to a design pixel. `asItIs` asks for the colours as they are, where
  // the pages are premultiplied.
  const Page& Get(const std::string& page, int density, bool asItIs = false);
  // A greyed copy of the texels `part` of a page, which is no more than what is drawn greyed:
  // greying whole pages would hold a second copy of each.
  const Page& GetGreyed(const std::string& page, int density, const SDL_Rect& part,
                        bool asItIs = false);
  // Starts decoding a page that is soon to be drawn on a thread of its own, so that its first
  // draw only makes the texture. A page not drawn within kForeseenFrames is let go again.
  void Foresee(const std::string& page, int density);
  void EndFrame();
  void Clear();

 private:
  // A page's pixels, ready to become a texture.
  struct Picture {
    SdlPtr<SDL_Surface> pixels;
    PageOpacity opacity;
    SDL_Point origin{};
  };
  struct Foreseen {
    std::future<Picture> picture;
    uint64_t frame = 0;  // when it was asked for
  };

  // The whole page, or greyed, only the texels `part` of it.
  static Picture Decode(const std::string& file, const SDL_Rect* part, bool premultiplied);
  Page Load(const std::string& file, const SDL_Rect* part, bool premultiplied);
  void MakeRoomFor(size_t bytes);

  SDL_Renderer* renderer_;
  size_t budgetBytes_;
  bool premultiplied_;
  size_t usedBytes_ = 0;
  uint64_t frame_ = 0;
  bool dropped_ = false;  // in this frame
  // by density, and whether premultiplied where the pages are
  std::unordered_map<std::string, std::array<Page, 4>> pages_;
  // by page, density, whether premultiplied and the part's place
  std::unordered_map<std::string, Page> greyed_;
  // by file, of the plain variant
  std::unordered_map<std::string, Foreseen> foreseen_;
};

}  // namespace engine
