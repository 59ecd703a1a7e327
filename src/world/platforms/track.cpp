/*
 * Draws a rail track from three sprites: an end cap, a rail and a sleeper. Init places the
 * originals, adds copies for the rest and shifts the whole by half its length. It widens
 * verticalInterval and leaves its copies in place, so it is meant to run once per track.
 */
#include "world/platforms/track.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace quib::rails {
namespace {

Vec2 PictureSize(const Object& object) {
  return object.Require<SpriteRenderer>().sprite->size / kPixelsPerUnit;
}

}  // namespace

void Track::Describe(Fields<Track>& fields) {
  fields.Add("horizontalInterval", &Track::horizontalInterval)
      .Add("verticalInterval", &Track::verticalInterval);
}

void Track::Reset() {
  trackEnd_ = GetObject().Child("track_end");
  track_ = GetObject().Child("track");
  trackPoint_ = GetObject().Child("track_point");
}

void Track::Init(int num, MoveController::MoveType moveType) {
  Object& self = GetObject();
  verticalInterval += PictureSize(*trackPoint_).y / 2;
  const float side = verticalInterval / 2;
  // One interval more than there are sleeper pairs: 4 pairs at 0.64 give 3.2, with sleepers from
  // 0.64 to 2.56 and caps at 0 and 3.2.
  const float length = static_cast<float>(num + 1) * horizontalInterval;

  trackEnd_->SetLocalPosition({});
  for (int k = 1; k <= num; ++k) {
    const float x = static_cast<float>(k) * horizontalInterval;
    (k == 1 ? *trackPoint_ : Instantiate(*trackPoint_, &self)).SetLocalPosition({x, side});
    Instantiate(*trackPoint_, &self).SetLocalPosition({x, -side});
  }
  Instantiate(*trackEnd_, &self).SetLocalPosition({length, 0});

  // Dividing by the picture's width in units stretches the rail to exactly this length.
  track_->SetLocalScale({length / PictureSize(*track_).x, 1});
  track_->SetLocalPosition({0, side});
  Instantiate(*track_, &self).SetLocalPosition({0, -side});

  if (moveType == MoveController::MoveType::Horizontal) self.SetLocalPosition({-length / 2, 0});
  if (moveType == MoveController::MoveType::Vertical) self.SetLocalPosition({0, -length / 2});
}

REGISTER_COMPONENT(Track);

}  // namespace quib::rails
