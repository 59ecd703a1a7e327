#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl/handles.h"

namespace engine {

class Fonts;

// Letters already rasterised at some size in window pixels, packed into textures.
class GlyphCache {
 public:
  static constexpr int kPageSide = 512;
  static constexpr int kLargestSize = 256;
  static constexpr int kWidestOutline = 32;

  struct Glyph {
    SDL_Texture* texture = nullptr;  // none for a letter without ink
    SDL_Rect source{};
    SDL_Point offset{};  // from the pen on the baseline
  };

  // Premultiplied, the pages are streaming textures whose colours are multiplied by their
  // opacity, for the compositor to read.
  GlyphCache(SDL_Renderer* renderer, Fonts& fonts, bool premultiplied)
      : renderer_(renderer), fonts_(fonts), premultiplied_(premultiplied) {}

  const Glyph& Get(char32_t letter, int pixelSize, int outline);
  // Starts afresh once sizes and letters that are no longer shown have piled up, and then says so.
  bool EndFrame();
  void Clear();

 private:
  SDL_Rect Reserve(int width, int height);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  bool premultiplied_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<SdlPtr<SDL_Texture>> pages_;
  SDL_Point next_{};  // on the last page
  int shelfBottom_ = 0;
};

}  // namespace engine
