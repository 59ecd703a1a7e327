#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/render/sdl/handles.h"

namespace engine {

// One font file. Measures are in ems, whatever the size drawn, so that text is laid out the same
// in every window.
class Typeface {
 public:
  // White pixels, and where their top left corner lies from the pen on the baseline.
  struct Picture {
    SdlPtr<SDL_Surface> pixels;
    SDL_Point offset{};
  };

  explicit Typeface(const std::string& file);

  bool Has(char32_t letter) const;
  float Advance(char32_t letter) const;
  float Ascent() const;
  float LineHeight() const;
  // No pixels for a letter without ink.
  Picture Rasterise(char32_t letter, int pixelSize, int outline);

 private:
  struct Closer {
    void operator()(TTF_Font* font) const;
  };
  using Font = std::unique_ptr<TTF_Font, Closer>;
  static Font Open(const std::string& file);

  Font forMeasuring_;
  Font forDrawing_;
};

}  // namespace engine
