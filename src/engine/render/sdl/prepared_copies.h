#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/sdl/handles.h"

namespace engine {

// Pictures already stretched to the size they are drawn at and already tinted, for the software
// renderer. A copy that it must stretch or tint costs it several times one that it need not, and
// the display's buttons, icons and numbers are drawn at the same size and tint frame after frame.
class PreparedCopies {
 public:
  // What a copy takes from `texture` and how it lays it on the window.
  struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    int width = 0;
    int height = 0;
    SDL_Color tint{};

    bool operator==(const Copy& other) const;
  };

  // Where `composited`, what is prepared from a streaming texture is made by the compositor, into
  // a streaming texture that it reads in turn.
  PreparedCopies(SDL_Renderer* renderer, bool composited)
      : renderer_(renderer), composited_(composited) {}

  // The copy's picture at its drawn size and tint, once it was also drawn in the frame before;
  // nothing until then, or for a copy too large to keep.
  SDL_Texture* Get(const Copy& copy);
  // Forgets what was not drawn in this frame.
  void EndFrame();
  void Clear();

 private:
  struct Hash {
    size_t operator()(const Copy& copy) const;
  };
  struct Entry {
    SdlPtr<SDL_Texture> texture;
    uint64_t lastFrame = 0;
  };

  SdlPtr<SDL_Texture> Prepare(const Copy& copy);

  SDL_Renderer* renderer_;
  bool composited_;
  uint64_t frame_ = 1;
  size_t usedPixels_ = 0;
  std::unordered_map<Copy, Entry, Hash> prepared_;
};

}  // namespace engine
