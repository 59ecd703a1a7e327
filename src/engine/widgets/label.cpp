/*
 * Lays text out lazily and draws it run by run. Changes to the text, font size or sizing mode go
 * through Refit, which drops the cached block; Block builds it again from Runs, which RichLabel
 * overrides to parse tags. Colours, alignment, outline and shadow are read while drawing, so they
 * need no new layout.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/render/canvas.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/tag_parser.h"
#include "engine/widgets/text_layout.h"

namespace engine {
namespace {

// From the top of a line, in ems: it puts capitals and digits in the line's middle.
constexpr float kBaseline = 0.98f;

}  // namespace

Label::Label() = default;
// Defined here because unique_ptr needs the whole TextBlock to delete it, and the header only
// declares it.
Label::~Label() = default;

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Refit();
}

void Label::SetFontSize(float size) {
  fontSize_ = size;
  Refit();
}

void Label::SetAutoSize(AutoSize mode) {
  autoSize_ = mode;
  Refit();
}

Vec2 Label::TextSize() const { return Block().size; }

std::vector<TextRun> Label::Runs() const { return {{text_, fontSize_}}; }

std::vector<TextRun> RichLabel::Runs() const {
  return ParseMarkup(Singleton<Stage>().GetTagParser().Parse(Text()), FontSize());
}

void Label::OnResized(Vec2 by) {
  // Shrink depends on both sides of the box, None and Height on its width alone, and Both on
  // neither. The height that Refit sets in Height mode therefore asks for no second layout.
  if (autoSize_ == AutoSize::Shrink || (autoSize_ != AutoSize::Both && by.x != 0)) Refit();
}

void Label::Refit() {
  // The old block must go first, or TextSize below would measure the former text.
  block_ = nullptr;
  if (autoSize_ == AutoSize::Both) Resize(TextSize());
  if (autoSize_ == AutoSize::Height) Resize({Size().x, TextSize().y});
}

const TextBlock& Label::Block() const {
  if (!block_) {
    const float width = autoSize_ == AutoSize::Both ? std::numeric_limits<float>::max() : Size().x;
    block_ = std::make_unique<TextBlock>(autoSize_ == AutoSize::Shrink
                                             ? TextBlock::Shrink(Runs(), Size())
                                             : TextBlock::Wrap(Runs(), width));
  }
  return *block_;
}

void Label::DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const {
  const TextBlock& block = Block();
  // This is negative when the text is taller than the box: 50 in 30, centred, starts at -10 and
  // spills equally at both ends.
  const float top = (Size().y - block.size.y) * Fraction(verticalAlign);
  for (const TextBlock::Line& line : block.lines) {
    const Vec2 start{(Size().x - line.width) * Fraction(align),
                     top + line.top + line.fontSize * kBaseline};
    for (const auto& [run, x, width] : line.pieces) {
      const Vec2 pen = start + Vec2{x, 0};
      if (run.picture) {
        // The pen is on the baseline, so going up by the same share finds the top of the line for
        // the picture.
        const Rect area{pen.x, pen.y - run.size * kBaseline, width, run.size * kLineSpacing};
        canvas.DrawStretched(*run.picture, area, place, paint);
        continue;
      }
      // Runs smaller than the label's font get a thinner outline and a nearer shadow: 12 in a
      // label of 24 halves both. Larger runs keep them as set.
      const float shrunk = std::min(1.0f, run.size / fontSize_);
      TextStyle style{run.size, outlineColor, outline * shrunk, outlineColor};
      // The shadow is drawn first, to lie behind the text, while the style still has the outline's
      // colour.
      if (shadow != 0)
        canvas.DrawText(run.text, pen + Vec2{0, shadow * shrunk}, style, place, paint);
      style.color = run.color.value_or(color);
      canvas.DrawText(run.text, pen, style, place, paint);
    }
  }
}

}  // namespace engine
