/*
 * Resolves a source to a sprite, places it in the widget's box by the fit, and picks a canvas call
 * by wipe and fit.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/resources/resources.h"
#include "engine/widgets/packages.h"

namespace engine {
namespace {

FillMethod MethodOf(Wipe wipe) {
  if (wipe == Wipe::Radial) return FillMethod::Clockwise;
  return wipe == Wipe::X ? FillMethod::FromLeft : FillMethod::FromBottom;
}

}  // namespace

Rect Fitted(Vec2 content, Vec2 box, Fit fit) {
  // Content without a width or height has no ratio to keep, and would mean dividing by zero below.
  if (fit == Fit::Stretch || content.x <= 0 || content.y <= 0) return Rect::Between({}, box);
  // The smaller ratio fits all of the content, the larger leaves no gap. For 100 by 50 in a box of
  // 200 by 200 they are 2 and 4: Contain gives 200 by 100, Cover 400 by 200.
  const auto [contain, cover] = std::minmax({box.x / content.x, box.y / content.y});
  if (fit == Fit::None) return Rect::Around(box / 2, content);
  return Rect::Around(box / 2, content * (fit == Fit::Cover ? cover : contain));
}

void Image::SetSource(std::string source) {
  const std::string spriteName = UiPackages().SpriteAt(source);
  sprite_ = spriteName.empty() ? nullptr : RequireAsset<Sprite>(spriteName);
  source_ = std::move(source);
  if (sprite_ && !SizeWasGiven()) Resize(sprite_->size);
}

void Image::DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const {
  if (!sprite_ || Size().x <= 0 || Size().y <= 0) return;
  Paint tinted = paint;
  tinted.tint = paint.tint * color;
  const Rect area = Fitted(sprite_->size, Size(), fit);
  // Scaling by -1 mirrors about the edge, and the shift brings the picture back into the box: at a
  // width of 100, x = 10 lands at 90.
  const Affine flipped = place * Affine::Place({flipX ? Size().x : 0, flipY ? Size().y : 0}, 0,
                                               {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  // A partly filled gauge goes this way whatever its fit, so it is not sliced.
  if (wipe != Wipe::None && fillAmount < 1) {
    canvas.DrawFilled(*sprite_, area, MethodOf(wipe), Clamp01(fillAmount), flipped, tinted);
  } else if (fit == Fit::Stretch) {
    canvas.DrawSliced(*sprite_, area, flipped, tinted);
  } else {
    canvas.DrawStretched(*sprite_, area, flipped, tinted);
  }
}

}  // namespace engine
