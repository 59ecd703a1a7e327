#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

// One line of text in the world, centred on its object.
class TextRenderer final : public Renderer {
 public:
  static void Describe(Fields<TextRenderer>& fields);

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;

  std::string text;
  // Design pixels.
  float fontSize = 28;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};

 private:
  TextStyle Style() const;
  Rect Frame() const;
};

}  // namespace engine
