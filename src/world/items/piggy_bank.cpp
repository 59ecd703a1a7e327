/*
 * Turns the hero's touch into a shower of coins. The touch handler throws them all at once and
 * passes them to a routine, which lets them fly, makes the remaining ones collectable and solid,
 * and then destroys the bank. The bank therefore outlives the touch by the flight time.
 */
#include "world/items/piggy_bank.h"

#include "data/player/achievement_manager.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/save/quality.h"
#include "level/effects/particle_control.h"
#include "level/hero/hero.h"
#include "world/items/pick_ups.h"

namespace quib {
namespace {

constexpr float kCoinMass = 0.001f;
constexpr float kSidewaysForce = 0.08f;
constexpr float kLeastHeightShare = 0.95f;
// How long the coins fly through everything.
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void ItemPig::Describe(Fields<ItemPig>& fields) {
  fields.Inherit<ItemCollect>()
      .Add("coin", &ItemPig::coin)
      .Add("count", &ItemPig::count)
      .Add("height", &ItemPig::height)
      .Add("pm", &ItemPig::pm)
      .Add("triggerEffect", &ItemPig::triggerEffect);
}

void ItemPig::CheckContent() const {
  if (!coin || !triggerEffect) throw std::invalid_argument("coin and triggerEffect must be set");
}

void ItemPig::Init(TmxObject&, const MapProperties& props) { count = props.Int("gold", count); }

void ItemPig::HandleTriggerEnter(Collider& other) {
  if (!other.GetObject().Get<Hero>()) return;
  // Off before anything else, so that a second touch during the flight cannot pay out again.
  collider2d->SetEnabled(false);
  PlayAnim(ANIM_TRIGGER_HIT);
  if (Quality::ShowsEffects()) triggerEffect->Play();

  // A negative count becomes 0 here; converted to a vector size it would be enormous.
  std::vector<Ref<ItemCoin>> coins(std::max(count, 0));
  for (Ref<ItemCoin>& thrown : coins) thrown = ThrowCoin();
  StartRoutine(enableCollision(std::move(coins)));
  AchievementManager::CheckAchievement(AchievementType::getPig, 1, static_cast<int>(itemType));
}

Ref<ItemCoin> ItemPig::ThrowCoin() const {
  Object& thrown = InstantiateAt(*coin, GetObject().Position());
  auto& body = thrown.Require<Body>();
  Random& random = GameRandom();
  // Coins spread to both sides but rise almost equally: a height of 100 gives an upward force
  // between 95 and 100.
  body.AddForce({random.Float(-kSidewaysForce, kSidewaysForce),
                 random.Float(kLeastHeightShare * height, height)});
  body.material = pm;
  body.mass = kCoinMass;

  // The coin template must keep its glints three levels down, each time as the first child.
  Object& glints = thrown.ChildAt(0).ChildAt(0).ChildAt(0);
  glints.Require<ParticleControl>().RemoveNow();
  glints.Require<ParticleSystem>().Play();
  return thrown.Require<ItemCoin>();
}

Routine ItemPig::enableCollision(std::vector<Ref<ItemCoin>> coins) {
  co_await Seconds{kFlightSeconds};
  for (const Ref<ItemCoin>& thrown : coins) {
    // A coin may be gone after the wait, so each reference is tested again.
    if (thrown) thrown->PigStartEat();
  }
  GetObject().Destroy();
}

REGISTER_COMPONENT(ItemPig);

}  // namespace quib
