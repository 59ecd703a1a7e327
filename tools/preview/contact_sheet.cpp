/*
 * Places captioned views of world objects in rows and draws them into one picture. Add only
 * measures, notes the cell and grows extent_; nothing is drawn until Develop sizes the screen to
 * that extent and takes a snapshot, with Draw hooked in as an overlay. The objects must therefore
 * stay alive until then.
 */
#include "tools/preview/contact_sheet.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"

namespace preview {

using namespace engine;

namespace {

constexpr float kGap = 4;
constexpr float kCaptionHeight = 18;
constexpr Color kPaper = Color::FromRgb(0x2b2140);
constexpr TextStyle kCaption{.size = 12};

}  // namespace

void ContactSheet::Add(Object& object, const Rect& area, std::string caption) {
  // An area 20 units wide gets at most 80 pixels a unit on a sheet of 1600, whatever the zoom. The
  // height has no such limit.
  const Vec2 size = area.Size() * std::min(kPixelsPerUnit * zoom_, width_ / area.width);
  const float width = std::ceil(std::max(size.x, Singleton<Fonts>().Width(caption, kCaption)));
  if (next_.x + width > width_) BreakRow();
  cells_.push_back({object.GetOrAdd<Hosted>(),
                    area,
                    {next_.x, next_.y + kCaptionHeight, size.x, size.y},
                    std::move(caption)});
  extent_ = {std::max(extent_.x, next_.x + width),
             std::max(extent_.y, next_.y + kCaptionHeight + std::ceil(size.y))};
  next_.x += width + kGap;
}

// On a row that is still empty this changes nothing, because next_.y is extent_.y already.
void ContactSheet::BreakRow() { next_ = {0, extent_.y}; }

Snapshot ContactSheet::Develop() {
  Singleton<Screen>().Resize(static_cast<int>(extent_.x), static_cast<int>(extent_.y));
  Singleton<Compositor>().Overlay(OverlayPass::Console).Add({this, &ContactSheet::Draw});
  return Display(DisplayKind::Offscreen).TakeSnapshot();
}

void ContactSheet::Draw(Canvas& canvas) const {
  const Affine page = Affine::Place({}, 0, Vec2{1, 1} / canvas.PixelScale());
  canvas.FillRect(canvas.VisibleArea(), {}, {.tint = kPaper});
  for (const Cell& cell : cells_) {
    canvas.DrawText(cell.caption, cell.pixels.Min() - Vec2{0, kGap}, kCaption, page, {});
    canvas.PushClip(cell.pixels, page);
    canvas.FillRect(cell.pixels, page, {.tint = background_});
    const float scale = cell.pixels.width / cell.area.width;
    // Read from right to left: the area's centre moves to the origin, is scaled with y turned
    // over, as the page's y runs down, and goes to the cell's centre.
    const Affine world = page * Affine::Place(cell.pixels.Centre(), 0, {scale, -scale}) *
                         Affine::Place(-cell.area.Centre());
    // The line y = 0, which feet should stand on.
    canvas.FillRect({cell.area.x, -1 / scale, cell.area.width, 1 / scale}, world,
                    {.tint = kPaper.WithAlpha(0.3f)});
    if (cell.hosted) cell.hosted->Draw(canvas, world);
    canvas.PopClip();
  }
}

}  // namespace preview
