/*
 * Copies a model along a direction on the first frame, then places an optional end piece and fits
 * an optional box to the row. With isInitCreate off, none of this happens.
 */
#include "level/behaviours/create_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace quib {

void CreateController::Describe(Fields<CreateController>& fields) {
  fields.Add("num", &CreateController::num)
      .Add("dir", &CreateController::dir)
      .Add("size", &CreateController::size)
      .Add("interval", &CreateController::interval)
      .Add("modle", &CreateController::modle)
      .Add("isInitCreate", &CreateController::isInitCreate)
      .Add("endObj", &CreateController::endObj)
      .Add("box2d", &CreateController::box2d);
}

void CreateController::OnFirstFrame() {
  if (!isInitCreate) return;
  const Vec2 stride = dir * (size + interval);
  Vec2 pos = modle->LocalPosition();
  // The model is piece one, so num 4 makes three copies. With a stride of 1.5 from x 0 they stand
  // at 1.5, 3 and 4.5, and the end piece at 6.
  for (int placed = 1; static_cast<float>(placed) < num; ++placed) {
    Instantiate(*modle, modle->Parent()).SetLocalPosition(pos += stride);
  }
  if (endObj) endObj->SetLocalPosition(pos + stride);
  if (box2d) CoverRow();
}

void CreateController::CoverRow() const {
  // For size 1, interval 0.5 and num 4 the length is 1 + 1.5 × 4 = 7. Along a single axis, the
  // other side becomes twice the piece's size.
  Vec2 cover = size + (size + interval) * num;
  if (dir.x != 0 && dir.y == 0) cover.y = 2 * size.y;
  if (dir.x == 0 && dir.y != 0) cover.x = 2 * size.x;
  box2d->SetSize(cover);
  // Shifts the box by half its length, so it starts at its object's origin and extends along dir.
  box2d->SetOffset(dir * cover / 2);
}

REGISTER_COMPONENT(CreateController);

}  // namespace quib
