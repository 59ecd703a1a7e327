/*
 * Moves two pans and their rope by setting positions in each physics step. Under the hero a pan
 * sinks while the other rises; once he is off, they creep back to rest. A pan that reaches local
 * height zero makes Break cut the rope, and from then on only Fall runs. PulleyCord is separate
 * and gives a cord's material its two ends in each frame.
 */
#include "world/platforms/balance.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "level/hero/hero_data.h"

namespace quib {
namespace {

using Direction = MapItemBalance::Direction;

// This near their rest, the pans stop.
constexpr float kLevelEnough = 0.01f;

Vec2 Towards(Direction pan) {
  if (pan == Direction::none) return {};
  return pan == Direction::left ? kLeft : kRight;
}

void Shift(Object& object, Vec2 offset) {
  object.SetLocalPosition(object.LocalPosition() + offset);
}

float HeightOf(const Collider& pan) { return pan.GetObject().LocalPosition().y; }

}  // namespace

void MapItemBalance::Describe(Fields<MapItemBalance>& fields) {
  fields.Add("topRope", &MapItemBalance::topRope)
      .Add("left", &MapItemBalance::left)
      .Add("right", &MapItemBalance::right)
      .Add("disY", &MapItemBalance::disY)
      .Add("speed", &MapItemBalance::speed);
}

void MapItemBalance::SetState(State state) {
  if (state_ != State::broken) state_ = state;
}

void MapItemBalance::OnStep() {
  // Looked up here because the hero may not exist yet when the balance is created.
  if (!hero_ && HeroData::This()) hero_ = HeroData::This()->GetObject().Get<Collider>();
  if (!hero_) return;
  if (state_ == State::broken) {
    Fall();
    return;
  }
  if (HeightOf(*left) >= 0 || HeightOf(*right) >= 0) {
    Break(HeightOf(*left) >= 0 ? *left : *right);
    return;
  }

  const bool isLeft = left->IsTouching(*hero_);
  const bool isRight = right->IsTouching(*hero_);
  // With a foot on each pan, neither sinks.
  if (isLeft && isRight) return;
  if (isLeft || isRight) {
    SetState(State::normal);
    dir_ = isLeft ? Direction::left : Direction::right;
    // The pan is moved by setting its position, so the hero is made its child to be carried along.
    hero_->GetObject().SetParent(&(isLeft ? left : right)->GetObject());
    Sink(dir_);
  } else if (state_ == State::normal) {
    SetHeroDown();
    // The left pan is enough, since both move by equal and opposite steps. With disY 2 and the
    // left pan at -2.5, dis is -0.5, so the right one sinks and the left one rises.
    const float dis = HeightOf(*left) + disY;
    if (std::abs(dis) < kLevelEnough) {
      SetState(State::stoped);
    } else {
      Sink(dis > 0 ? Direction::left : Direction::right);
    }
  }
}

void MapItemBalance::Sink(Direction pan) {
  // The sign does the work: for the left pan at speed 0.02, slide.x is -0.02, so left drops 0.02,
  // right rises 0.02 and the rope slides left.
  const Vec2 slide = Towards(pan) * speed;
  Shift(*topRope, slide);
  Shift(left->GetObject(), kUp * slide.x);
  Shift(right->GetObject(), kDown * slide.x);
}

void MapItemBalance::Break(const Collider& risen) {
  SetState(State::broken);
  risen.GetObject().ChildAt(0).SetParent(&GetObject());
  left->SetEnabled(false);
  right->SetEnabled(false);
  // From here speed is the falling speed, which starts from nothing.
  speed = 0;
  SetHeroDown();
}

void MapItemBalance::Fall() {
  // Raised before use, so the first three steps fall 0.01, 0.02 and 0.03, or 0.06 in all. The rope
  // runs off sideways at the same speed, towards the pan last stood on.
  speed += gravity;
  Shift(*topRope, Towards(dir_) * speed);
  Shift(left->GetObject(), kDown * speed);
  Shift(right->GetObject(), kDown * speed);
}

// Leaves alone a hero whom another platform has taken over.
void MapItemBalance::SetHeroDown() const {
  Object& hero = hero_->GetObject();
  if (hero.IsWithin(GetObject())) hero.SetParent(nullptr);
}

void PulleyCord::Describe(Fields<PulleyCord>& fields) {
  fields.Add("pulley", &PulleyCord::pulley).Add("length", &PulleyCord::length);
}

void PulleyCord::OnFrame() {
  Material& material = GetObject().Require<Renderer>().material;
  const float bottom = GetObject().DrawnWorld().origin.y;
  material.Set("_SpiderPos", bottom);
  // With its bottom at 1 and a length of 4, a cord under a pulley at 7 ends at 5.
  material.Set("_SpiderTop", std::min(pulley->Position().y, bottom + length));
}

REGISTER_COMPONENT(MapItemBalance);
REGISTER_COMPONENT(PulleyCord);

}  // namespace quib
