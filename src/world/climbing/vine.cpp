/*
 * Grows a vine segment by segment and carries the hero up it. MoveOut creates the segments,
 * WaitForGrowUp raises them over several frames, and the top box and the trigger are switched on
 * or fitted once the full height is reached. A ride is tracked in HeroData's rattanType, which the
 * vine shares with the hero's code: a touch starts it, the top box turns getOn into rattanEnd, and
 * CustomUpdate resets getOff to none so that a vine can be climbed again.
 */
#include "world/climbing/vine.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

constexpr float kClimbSpeed = 2;
// The trigger ends this far below the top box, a little more than the hero's height, so that a hero
// who drops onto the vine always has room to climb.
constexpr float kHeadroom = 1.25f;
// A planted vine reaches this far into the ground, so that rounding leaves no gap.
constexpr float kRootDepth = 0.02f;

float HeightOf(const SpriteRenderer& segment) { return segment.Frame().height / kPixelsPerUnit; }

}  // namespace

void ItemRattan::Describe(Fields<ItemRattan>& fields) {
  fields.Inherit<ItemBase>()
      .Add("RattanHead", &ItemRattan::RattanHead)
      .Add("RattanBody", &ItemRattan::RattanBody)
      .Add("headerBox", &ItemRattan::headerBox)
      .Add("growTime", &ItemRattan::growTime);
}

void ItemRattan::Init() {
  ItemBase::Init();
  SetIsActived(false);
  RattanHead->SetEnabled(false);
  RattanBody->SetEnabled(false);
  headerBox->SetEnabled(false);
}

void ItemRattan::MoveOut(float height) {
  // Initialising later would hide the segments again.
  if (!isInited) OnLevelInit();
  if (height <= 0) return;
  RattanDir_.clear();
  growLength_ = height;
  growSpeed_ = height / growTime;

  // One segment more than fit whole, to cover the remainder. With segments 1 unit high, a growth
  // of 3.5 gives 4 of them, aimed at 3.5, 2.5, 1.5 and 0.5 above their starting heights.
  const int count = static_cast<int>(growLength_ / HeightOf(*RattanHead)) + 1;
  float remaining = growLength_;
  for (int k = 0; k < count; ++k) {
    SpriteRenderer& segment =
        k == 0 ? *RattanHead
               : Instantiate(RattanBody->GetObject(), &GetObject()).Require<SpriteRenderer>();
    // The copies come from RattanBody, whose renderer Init has switched off.
    segment.SetEnabled(true);
    // Upper segments are drawn over lower ones, with the head in front.
    segment.sortingOrder = count - k;
    RattanDir_.push_back({segment, remaining + segment.GetObject().Position().y});
    remaining -= HeightOf(segment);
  }
  PlayAnim(ANIM_TRIGGER_OUT, {this, [this] { StartRoutine(WaitForGrowUp()); }});
}

Routine ItemRattan::WaitForGrowUp() {
  // Works out to growTime whatever the height: a growth of 4 in 2 seconds has speed 2, and 4 / 2
  // is 2 seconds again.
  const float seconds = growLength_ / growSpeed_;
  float passed = 0;
  while (passed < seconds) {
    PlaceSegments(passed / seconds);
    passed += Time().delta;
    co_await NextFrame{};
  }
  // The loop ends without having drawn the full share, so the last step is placed exactly.
  PlaceSegments(1);
  headerBox->SetOffset(headerBox->Offset() + kUp * growLength_);
  headerBox->SetEnabled(true);
  // Has to follow the move of the top box, from which the trigger's upper end is measured.
  FitTrigger();
  SetIsActived(true);
}

// Moves the head by the given share and hangs the others one below the other, so they need no
// interpolation of their own.
void ItemRattan::PlaceSegments(float grownShare) {
  const float start = RattanBody->GetObject().Position().y;
  Object& head = RattanHead->GetObject();
  head.SetPosition({head.Position().x, Lerp(start, RattanDir_.front().targetHeight, grownShare)});
  for (std::size_t k = 1; k < RattanDir_.size(); ++k) {
    const SpriteRenderer& above = *RattanDir_[k - 1].sprite;
    const Vec2 place = above.GetObject().Position();
    // A segment stays put until the one above has risen by its own height. Those further down have
    // to wait as well, hence the break.
    if (place.y - start < HeightOf(above)) break;
    RattanDir_[k].sprite->GetObject().SetPosition(place - kUp.Rotated(above.GetObject().Angle()) *
                                                              HeightOf(above));
  }
}

void ItemRattan::FitTrigger() {
  auto& trigger = GetObject().Require<CapsuleCollider>();
  const float bottom = trigger.Offset().y - trigger.Size().y / 2;
  const float top = headerBox->Offset().y - headerBox->Size().y / 2 - kHeadroom;
  // The lower end stays where it was and the trigger never shrinks. For a trigger from -0.5 to 0.5
  // and a top box whose underside is at 4, the upper end becomes 2.75, the length 3.25 and the
  // offset 1.125.
  const float length = std::max(top - bottom, trigger.Size().y);
  trigger.SetSize({trigger.Size().x, length});
  trigger.SetOffset({0, bottom + length / 2});
}

void ItemRattan::HandleTriggerEnter(Collider& other) {
  const Ref<Hero> hero = other.GetObject().Get<Hero>();
  if (!hero || HeroData::This()->rattanType != RattanType::none) return;
  hasHero_ = true;
  HeroData::This()->SetHeroPosState(HeroPositionState::RATTAN);
  // A hero who already touches the top box is at the end of the climb and gets no lift.
  if (other.Overlaps(*headerBox)) return;

  // The box may be off since an earlier ride, and without it nothing here would stop the climb.
  headerBox->SetEnabled(true);
  hero->rig->velocity = kUp * kClimbSpeed;
  hero->GetOnRattan();
  hero->GetObject().SetPosition({GetObject().Position().x, hero->GetObject().Position().y});
  HeroMovementControllor::This()->CleanJumpCount();
}

void ItemRattan::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR) {
  if (!collision.object->Get<Hero>() || HeroData::This()->rattanType != RattanType::getOn) return;
  collision.body->velocity = {};
  // The hero hangs here until it jumps.
  HeroData::This()->rattanType = RattanType::rattanEnd;
  headerBox->SetEnabled(false);
}

void ItemRattan::CustomUpdate() {
  // hasHero_ keeps vines that the hero is not on from ending the ride of another.
  if (!hasHero_ || HeroData::This()->rattanType != RattanType::getOff) return;
  hasHero_ = false;
  headerBox->SetEnabled(false);
  HeroData::This()->rattanType = RattanType::none;
}

void PlantedVine::Describe(Fields<PlantedVine>& fields) {
  fields.Inherit<CustomObject>().Add("height", &PlantedVine::height);
}

void PlantedVine::Init() {
  auto& vine = GetObject().Require<ItemRattan>();
  // The segment at the origin is part of the height but does not have to grow. A height of 3 with
  // segments of 1 asks for 2.02, which makes 3 segments; without the extra depth a result rounded
  // to just under 2 would make 2.
  vine.MoveOut(height - HeightOf(*vine.RattanHead) + kRootDepth);
}

REGISTER_COMPONENT(ItemRattan);
REGISTER_COMPONENT(PlantedVine);

}  // namespace quib
