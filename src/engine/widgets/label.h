#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

struct TextBlock;
struct TextRun;

enum class Align : std::uint8_t { Start, Centre, End };
// 0, a half or 1.
constexpr float Fraction(Align align) { return static_cast<float>(align) / 2; }

enum class AutoSize : std::uint8_t {
  Shrink,  // the text wraps, and gets smaller until it fits the box
  None,    // the text wraps, and may overflow
  Height,  // the text wraps, and the box takes its height
  Both,    // the box takes the size of the unwrapped text
};

class Label : public Widget {
 public:
  Label();
  ~Label() override;
  std::string_view Kind() const override { return "label"; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  AutoSize GetAutoSize() const { return autoSize_; }
  void SetAutoSize(AutoSize mode);
  // What the text takes up as it is drawn, which may be more or less than the box.
  Vec2 TextSize() const;

  Color color;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  // How far below the text a copy in the outline's colour lies.
  float shadow = 0;
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;

 protected:
  virtual std::vector<TextRun> Runs() const;
  void OnResized(Vec2 by) override;
  void DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const override;

 private:
  const TextBlock& Block() const;
  void Refit();

  std::string text_;
  float fontSize_ = 24;
  AutoSize autoSize_ = AutoSize::Shrink;
  mutable std::unique_ptr<TextBlock> block_;  // laid out when first needed
};

// A label whose text may hold the bracket tags of the stage's TagParser.
class RichLabel : public Label {
 public:
  std::string_view Kind() const override { return "rich"; }

 protected:
  std::vector<TextRun> Runs() const override;
};

}  // namespace engine
