/*
 * Sorts a contact into a side by the angle of its normal, using just the first contact point. Both
 * functions return NONE without contacts, and both first test for a stomp by a falling hero if the
 * caller passes its own object. They differ in how they split the angles and in what remains for
 * the rest.
 */
#include "level/objects/contact_side.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "level/hero/hero_movement.h"
#include "level/objects/roles.h"

namespace quib::Physics2DHelper {
namespace {

// Degrees between the normal and a side's direction within which the contact is on that side.
constexpr float kSideAngle = 45;
constexpr float kMonsterTopAngle = 60;
constexpr float kMonsterFlankAngle = 30;

// Reads the hero whatever the collision is about; a vertical speed of exactly 0 is not falling.
bool HeroIsFalling() { return HeroMovementControllor::This()->rig->velocity.y < 0; }

}  // namespace

CONTRACT_DIR GetContractDir(const Collision& collision, const Object* own) {
  if (collision.contacts.empty()) return CONTRACT_DIR::NONE;
  const auto [point, normal] = collision.contacts.front();
  // For an own object at y 2 and a collider 1 high, the contact point must be at y 3 or above.
  if (own && collision.object->Get<IHitPoints>() &&
      point.y >= collision.collider->Bounds().height + own->Position().y && HeroIsFalling()) {
    return CONTRACT_DIR::BOTTOM;
  }
  if (AngleBetween(normal, kRight) < kSideAngle) return CONTRACT_DIR::RIGHT;
  if (AngleBetween(normal, kLeft) < kSideAngle) return CONTRACT_DIR::LEFT;
  if (AngleBetween(normal, kDown) < kSideAngle) return CONTRACT_DIR::BOTTOM;
  if (AngleBetween(normal, kUp) < kSideAngle) return CONTRACT_DIR::TOP;
  return CONTRACT_DIR::NONE;
}

CONTRACT_DIR GetContractDirOnMonster(const Collision& collision, const Object* own) {
  if (collision.contacts.empty()) return CONTRACT_DIR::NONE;
  const auto [point, normal] = collision.contacts.front();
  if (own && point.y > own->Position().y && HeroIsFalling()) return CONTRACT_DIR::BOTTOM;
  // Top is tested first and is wide: a normal 50 degrees from up, leaning right, is TOP here but
  // RIGHT in GetContractDir. What no test claims is BOTTOM, so a real contact never yields NONE.
  if (AngleBetween(normal, kUp) < kMonsterTopAngle) return CONTRACT_DIR::TOP;
  if (AngleBetween(normal, kLeft) < kMonsterFlankAngle) return CONTRACT_DIR::LEFT;
  if (AngleBetween(normal, kRight) < kMonsterFlankAngle) return CONTRACT_DIR::RIGHT;
  return CONTRACT_DIR::BOTTOM;
}

}  // namespace quib::Physics2DHelper
