#pragma once

#include <array>
#include <cstdint>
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
  struct Page {
    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    PageOpacity opacity;
    uint64_t lastFrame = 0;

    size_t Bytes() const { return sizeof(Uint32) * width * height; }
  };

  AtlasCache(SDL_Renderer* renderer, size_t budgetBytes)
      : renderer_(renderer), budgetBytes_(budgetBytes) {}

  // `density` is 1 or 2 texels to a design pixel.
  const Page& Get(const std::string& page, int density, bool greyed);
  void EndFrame();
  void Clear();

 private:
  Page Load(const std::string& file, bool greyed);
  void MakeRoomFor(size_t bytes);

  SDL_Renderer* renderer_;
  size_t budgetBytes_;
  size_t usedBytes_ = 0;
  uint64_t frame_ = 0;
  bool dropped_ = false;                                        // in this frame
  std::unordered_map<std::string, std::array<Page, 4>> pages_;  // by density and greying
};

}  // namespace engine
