/*
 * Lays out one line of text around its object and hands it to the canvas. Bounds and drawing share
 * the same frame, measured from the fonts in design pixels.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/fonts.h"
#include "engine/scene/fields.h"

namespace engine {

void TextRenderer::Describe(Fields<TextRenderer>& fields) {
  fields.Inherit<Renderer>();
  fields.Add("text", &TextRenderer::text)
      .Add("fontSize", &TextRenderer::fontSize)
      .Add("outline", &TextRenderer::outline)
      .Add("outlineColor", &TextRenderer::outlineColor);
}
REGISTER_COMPONENT(TextRenderer);

TextStyle TextRenderer::Style() const {
  // The outline fades with the letters: alphas of 0.5 and 0.5 give it 0.25.
  return {.size = fontSize,
          .color = color,
          .outline = outline,
          .outlineColor = outlineColor.WithAlpha(outlineColor.a * color.a)};
}

Rect TextRenderer::Frame() const {
  Fonts& fonts = Singleton<Fonts>();
  return Rect::Around({}, {fonts.Width(text, Style()), fonts.LineHeight(fontSize)});
}

Rect TextRenderer::WorldBounds() const {
  return (GetObject().World() * kPixelsToUnits).Bounds(Frame().Grown(outline));
}

void TextRenderer::Draw(const View& view) const {
  Paint paint = view.paint;
  // The text's own colour travels in the style, so only the material's colour joins the tint.
  paint.tint = paint.tint * material.color;
  // The pen stands on the baseline, one ascent below the frame's top, as y runs down.
  view.canvas.DrawText(text, Frame().Min() + Vec2{0, Singleton<Fonts>().Ascent(fontSize)}, Style(),
                       view.Place(GetObject().DrawnWorld()), paint);
}

}  // namespace engine
