/*
 * Measures text by adding up letter advances, opening fonts as they are needed. Font files and
 * opened faces share an index, and the settings' order decides which font wins.
 */
#include "engine/render/fonts.h"

#include "engine/core/engine.h"
#include "engine/host/settings.h"
#include "engine/render/canvas.h"
#include "engine/render/sdl/typeface.h"
#include "engine/render/utf8.h"

namespace engine {

Fonts::Fonts() : files_(Singleton<Settings>().fonts), faces_(files_.size()) {}

Fonts::~Fonts() = default;

float Fonts::Width(std::string_view text, const TextStyle& style) {
  float width = 0;
  for (const char32_t letter : DecodeUtf8(text)) width += Advance(letter, style);
  return width;
}

float Fonts::Advance(char32_t letter, const TextStyle& style) {
  auto known = advances_.find(letter);
  if (known == advances_.end()) {
    known = advances_.emplace(letter, FaceFor(letter).Advance(letter)).first;
  }
  // The stored advance is per em, so one entry serves every size: 0.5 at size 24 with spacing 1
  // gives 13.
  return known->second * style.size + style.letterSpacing;
}

float Fonts::Ascent(float size) { return Face(0).Ascent() * size; }

float Fonts::LineHeight(float size) { return Face(0).LineHeight() * size; }

Typeface& Fonts::FaceFor(char32_t letter) {
  for (size_t i = 0; i < files_.size(); ++i) {
    if (Face(i).Has(letter)) return Face(i);
  }
  // When no font has the letter, the first one stands in, and it also sets the line metrics.
  return Face(0);
}

Typeface& Fonts::Face(size_t index) {
  if (index >= files_.size()) throw MissingObject("font");
  if (!faces_[index]) faces_[index] = std::make_unique<Typeface>(files_[index]);
  return *faces_[index];
}

}  // namespace engine
