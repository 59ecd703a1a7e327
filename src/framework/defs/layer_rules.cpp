/*
 * Sets the collision matrix from a small table of layers and the layers they meet. ApplyLayerRules
 * first switches off each pair, then switches on the listed ones. Calling it again therefore
 * discards changes made to pairs in the meantime.
 */
#include "framework/defs/layer_rules.h"

#include "engine/physics/physics.h"
#include "framework/defs/layer_type.h"
#include "framework/engine_names.h"

namespace quib {
namespace {

using enum LayerType;

// What everything that moves runs into.
constexpr LayerMask kScenery =
    LayerMask::Of(Default, GroundNormal, GroundIgnoreFromBottom, GroundIgnoreFromTop, MapBottom);

// One row covers a pair: Hero lists Monster, so Monster need not list Hero.
struct Rule {
  LayerType layer;
  LayerMask meets;
};

// A pair meets, for collisions and triggers alike, when either lists the other. NoneCollider and
// Invisiable meet nothing.
constexpr Rule kRules[] = {
    {Default, kScenery},
    {Hero, kScenery | LayerMask::Of(Monster, Trap, BulletForHero, BulletForAll, Item,
                                    WallForHeroClimb, MapLimit)},
    {Monster,
     kScenery | LayerMask::Of(GroundForMonster, Trap, BulletForMonster, BulletForAll, MapLimit)},
    {Trap, kScenery},
    {BulletForMonster, kScenery | LayerMask::Of(Trap, BulletForAll, MapLimit)},
    {BulletForHero, kScenery | LayerMask::Of(Trap)},
    {BulletForAll, kScenery | LayerMask::Of(Trap, MapLimit)},
    {Item, kScenery | LayerMask::Of(MapLimit)},
};

}  // namespace

void ApplyLayerRules() {
  auto& physics = Singleton<Physics>();
  for (int a = 0; a < kLayerCount; ++a) {
    // Starting at a visits each unordered pair once, including a layer with itself.
    for (int b = a; b < kLayerCount; ++b) physics.SetLayersCollide(a, b, false);
  }
  for (const Rule& rule : kRules) {
    for (int other = 0; other < kLayerCount; ++other) {
      if (rule.meets.Has(other)) physics.SetLayersCollide(rule.layer, other, true);
    }
  }
}

}  // namespace quib
