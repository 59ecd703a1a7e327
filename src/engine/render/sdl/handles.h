#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Takes over what an SDL call made; throws `failure` with SDL's reason when it made nothing.
template <typename T>
SdlPtr<T> Own(T* made, const std::string& failure) {
  if (made == nullptr) throw std::runtime_error(failure + ": " + SDL_GetError());
  return SdlPtr<T>(made);
}

inline Uint32* PixelRow(const SDL_Surface& surface, int y) {
  return static_cast<Uint32*>(surface.pixels) + static_cast<ptrdiff_t>(y) * (surface.pitch / 4);
}

}  // namespace engine
