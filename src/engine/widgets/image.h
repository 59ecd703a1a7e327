#pragma once

#include <cstdint>

#include "engine/widgets/widget.h"

namespace engine {

struct Sprite;

// How content of its own size is put into a box.
enum class Fit : std::uint8_t { Stretch, Contain, Cover, None };
// Where content of that size lies, centred, in a box of size `box`.
Rect Fitted(Vec2 content, Vec2 box, Fit fit);

// The direction in which a gauge fills: rightwards, upwards, or clockwise from the top.
enum class Wipe : std::uint8_t { None, X, Y, Radial };

// A sprite. Until it is given a size it has the sprite's.
class Image : public Widget {
 public:
  std::string_view Kind() const override { return "image"; }

  const std::string& Source() const { return source_; }
  // A sprite's name or a picture's "ui://" address; empty shows nothing.
  void SetSource(std::string source);

  Color color;
  Fit fit = Fit::Stretch;
  bool flipX = false;
  bool flipY = false;
  Wipe wipe = Wipe::None;
  // How much shows with a wipe; 1 and more is all.
  float fillAmount = 1;

 protected:
  void DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const override;

 private:
  std::string source_;
  std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
