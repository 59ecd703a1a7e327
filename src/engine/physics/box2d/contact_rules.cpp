#include "engine/physics/box2d/contact_rules.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d/collider_index.h"
#include "engine/physics/box2d/convert.h"
#include "engine/physics/box2d/fixtures.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/contact_reports.h"

namespace engine {
namespace {

// How far beyond a corner, and how deep, a neighbour is looked for.
constexpr float kSeamProbe = 0.03f;
constexpr float kNearlyZero = 1e-3f;

// The ends of a capsule's straight part lie inside its circles and must catch on nothing.
bool HitsHiddenEnd(b2Fixture& fixture, Vec2 normal) {
  const Shape& shape = ColliderOf(fixture).WorldShape();
  if (fixture.GetType() != b2Shape::e_polygon || shape.Radius() == 0) return false;
  const auto [from, to] = shape.Edges().front();
  return std::abs(Dot((to - from).Normalized(), normal)) > 0.5f;
}

}  // namespace

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
  b2Fixture& fixtureA = *contact->GetFixtureA();
  b2Fixture& fixtureB = *contact->GetFixtureB();
  Collider& a = ColliderOf(fixtureA);
  Collider& b = ColliderOf(fixtureB);
  b2WorldManifold touch{};
  contact->GetWorldManifold(&touch);
  if (!filter_.Allows(a, b) || HitsHiddenEnd(fixtureA, FromBox2d(touch.normal)) ||
      HitsHiddenEnd(fixtureB, FromBox2d(touch.normal))) {
    contact->SetEnabled(false);
    return;
  }
  if (SmoothSeam(*contact, touch.normal)) contact->GetWorldManifold(&touch);

  const PhysicsMaterial surfaceA = a.Surface();
  const PhysicsMaterial surfaceB = b.Surface();
  contact->SetFriction(b2MixFriction(surfaceA.friction, surfaceB.friction));
  contact->SetRestitution(b2MixRestitution(surfaceA.bounciness, surfaceB.bounciness));

  const float closingSpeed =
      b2Dot(fixtureA.GetBody()->GetLinearVelocity() - fixtureB.GetBody()->GetLinearVelocity(),
            touch.normal);
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    reports_.NoteContact(a, b, {FromBox2d(touch.points[i]), FromBox2d(touch.normal)}, closingSpeed);
  }
}

// Round feet sink a hair into the ground, so the corner of the next brick in a row would kick them
// up. Where a neighbour carries the surface on past a corner, the corner counts as flat.
bool ContactRules::SmoothSeam(b2Contact& contact, const b2Vec2& normal) {
  b2Fixture& ground = *contact.GetFixtureA();
  b2Fixture& foot = *contact.GetFixtureB();
  const b2Body& groundBody = *ground.GetBody();
  if (foot.GetType() != b2Shape::e_circle || ground.GetType() == b2Shape::e_circle ||
      groundBody.GetType() == b2_dynamicBody) {
    return false;
  }
  const Vec2 level{std::copysign(1.0f, normal.x), 0};
  const Vec2 upright{0, std::copysign(1.0f, normal.y)};
  const auto [face, beyond] = std::abs(normal.y) > std::abs(normal.x) ? std::pair{upright, level}
                                                                      : std::pair{level, upright};
  if (Dot(FromBox2d(normal), beyond) < kNearlyZero) return false;

  b2Manifold& manifold = *contact.GetManifold();
  const b2Vec2 corner = groundBody.GetWorldPoint(manifold.localPoint);
  const b2Vec2 centre = foot.GetBody()->GetWorldPoint(manifold.points[0].localPoint);
  const bool isOnSlope = std::abs(b2Cross(centre - corner, normal)) > kNearlyZero;
  if (isOnSlope) return false;

  const Vec2 probe = FromBox2d(corner) + (beyond - face) * kSeamProbe;
  const auto& near = index_.Near(Rect::Around(probe, {}), LayerMask::All());
  const bool carriesOn = std::any_of(near.begin(), near.end(), [&](const Collider* other) {
    return other != &ColliderOf(ground) && !other->IsTrigger() && !other->GetBody() &&
           filter_.Allows(*other, ColliderOf(foot)) && other->WorldShape().Contains(probe);
  });
  if (!carriesOn) return false;
  manifold.type = b2Manifold::e_faceA;
  manifold.localNormal = groundBody.GetLocalVector(ToBox2d(face));
  return true;
}

}  // namespace engine
