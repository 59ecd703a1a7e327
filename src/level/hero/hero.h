#pragma once

#include <memory>
#include <vector>

#include "level/hero/hero_part.h"
#include "level/objects/role_actor.h"

namespace engine {
struct ObjectTemplate;
}

namespace quib {

struct ItemCollectInfo;

// The hero as a level object: its powers, and what it takes hold of.
class Hero final : public RoleActor, public HeroPart<Hero> {
 public:
  static constexpr char checkPointPath[] = "MapItems/CheckPoint";

  static void Describe(Fields<Hero>& fields);
  // Switches the hero's layer against monsters, traps and their shots.
  static void SetTouchesDangers(bool touch);

  // A death is handled by HeroDie, once its type has been stored.
  void Die(bool /*directKill*/) override {}

  void AddMagenetBuff(float magnetTime);
  void AddInvincibleBuff(float time);
  void AddReviveBuff(float time);
  // Collides again with the bosses it passed through while invincible.
  void StopIgnoringBosses();

  void GetOnRattan();
  void GetOffRattan();
  void GetOnRope();
  void GetOffRope();

  // The marker that a check-point item has placed.
  Ref<Object> point() const { return point_; }

  float m_MagnetDistance = 3.2f;
  float m_MagnetSpeed = 6;
  Ref<Object> magnetEffect;
  bool isFinishWithoutCollectCoin = true;
  bool isFinishWithoutKillMonster = true;

 private:
  void Init() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  void HandleCollisionStay(const Collision& collision, CONTRACT_DIR side) override;
  void OnKillSomeOne(const MsgKillSomeOne& kill);
  void OnItemCollect(const ItemCollectInfo& item);
  void OnCheckPointItemUsed();
  void Crush(Object& victim);

  std::vector<Ref<Collider>> ignoreColliderList_;
  std::shared_ptr<const ObjectTemplate> checkPoint_;
  Ref<Object> point_;
};

}  // namespace quib
