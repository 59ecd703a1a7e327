/*
 * Carries the hero to the target step by step, with the game pad switched off for the flight.
 * OnTriggerEnter only notes the hero; OnStep builds the arc and follows it until Land clears both,
 * which makes the cannon ready for the next throw.
 */
#include "world/triggers/throwing_cannon.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/messages/message.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"

namespace quib {
namespace {

constexpr float kSecondsPerUnit = 0.2f;
constexpr float kLandingDistance = 0.5f;

}  // namespace

void SuperCannon::Describe(Fields<SuperCannon>& fields) {
  fields.Add("target", &SuperCannon::target).Add("barrel", &SuperCannon::barrel);
}

void SuperCannon::CheckContent() const {
  if (!target) throw std::invalid_argument("target is not set");
}

void SuperCannon::OnCreate() {
  // A target 10 units away gives a flight of 2 seconds. The lower limit of one step keeps the time
  // from being 0 when the target sits on the cannon.
  flyTime_ = std::max(kSecondsPerUnit * target->LocalPosition().Length(), kStepSeconds);
  if (!barrel) return;
  // The barrel is aimed for a throw from the cannon's own position; the real arc starts where the
  // hero stands, and may differ a little.
  const Vec2 aim = FlightFrom(GetObject().Position()).speed;
  barrel->SetAngle(std::atan2(aim.y, aim.x) * kRadToDeg);
}

ArcFlight SuperCannon::FlightFrom(Vec2 from) const {
  return ArcFlight::To(target->Position() - from, flyTime_, gravity);
}

void SuperCannon::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().Get<Hero>()) return;
  hero_ = other.GetObject();
  Message::Send(MsgType::TRANSFER, MsgSubType::INACTIVE);
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::INACTIVE);
}

void SuperCannon::OnStep() {
  if (!hero_) return;
  HeroData::This()->SetHeroState(HeroState::TRANSFER);
  if (!flight_) flight_ = FlightFrom(hero_->Position());
  hero_->Move(flight_->Advance(kStepSeconds));
  // A long flight strays from the true arc by more than the landing distance.
  if (flight_->dTime >= flyTime_) hero_->SetPosition(target->Position());
  // After the jump to the target the distance is 0, so a flight whose time is up lands in the same
  // step.
  if (Distance(hero_->Position(), target->Position()) < kLandingDistance) Land();
}

// OnStep calls this as its last act, because neither `hero_` nor `flight_` may be used afterwards.
void SuperCannon::Land() {
  hero_ = nullptr;
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::ACTIVE);
  Message::Send(MsgType::TRANSFER, MsgSubType::ACTIVE);
  flight_.reset();
}

REGISTER_COMPONENT(SuperCannon);

}  // namespace quib
