/*
 * Measures letters and turns them into pictures through SDL_ttf. Two handles are opened on the
 * same file: one stays at the measuring size and answers the const methods, the other is resized
 * and given an outline by each rasterising call. Drawing at any size therefore leaves the measures
 * alone.
 */
#include "engine/render/sdl/typeface.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMeasuringSize = 512;  // pixels to the em

float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

}  // namespace

// The library counts its users: each open font is one.
Typeface::Font Typeface::Open(const std::string& file) {
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringSize);
  if (font == nullptr) {
    // The reason is copied before the library is let go. With no font made, no Closer will run, so
    // the count taken above is given back here.
    const std::string reason = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("cannot open the font " + file + ": " + reason);
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return Font(font);
}

void Typeface::Closer::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
  TTF_Quit();
}

Typeface::Typeface(const std::string& file) : forMeasuring_(Open(file)), forDrawing_(Open(file)) {}

bool Typeface::Has(char32_t letter) const {
  return TTF_GlyphIsProvided32(forMeasuring_.get(), letter) != 0;
}

float Typeface::Advance(char32_t letter) const {
  int advance = 0;
  TTF_GlyphMetrics32(forMeasuring_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
  return InEms(advance);
}

float Typeface::Ascent() const { return InEms(TTF_FontAscent(forMeasuring_.get())); }

float Typeface::LineHeight() const { return InEms(TTF_FontHeight(forMeasuring_.get())); }

Typeface::Picture Typeface::Rasterise(char32_t letter, int pixelSize, int outline) {
  TTF_Font* font = forDrawing_.get();
  // The font still carries the last call's outline, and the metrics are wanted without one.
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, pixelSize);
  int left = 0;
  int right = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, letter, &left, &right, nullptr, &top, nullptr);
  if (right <= left) return {};

  // The picture is a line's height, grown to hold ink left of the pen or above the ascent.
  const SDL_Point offset{std::min(left, 0) - outline,
                         -std::max(top, TTF_FontAscent(font)) - outline};
  // The outline is already in the offset: left -2, top 30, ascent 40 and outline 3 give {-5, -43}.
  TTF_SetFontOutline(font, outline);
  return {SdlPtr<SDL_Surface>(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})),
          offset};
}

}  // namespace engine
