#pragma once

#include "framework/defs/death_type.h"
#include "level/hero/hero_part.h"

namespace quib {

// What a death costs the hero, and where it comes back.
class HeroDie final : public Component, public HeroPart<HeroDie> {
 public:
  // Acts on the death type just stored in the revival record.
  void die();
  // With two seconds of protection: in place after a monster or a trap, else at the save point.
  void Revive(DeathType type);
  void DelayGameOver();

  void OnCreate() override { BecomeThis(); }
  void OnDestroy() override;

  Ref<Object> whoKillme;
  // Where the hero last died.
  Vec2 crimePlace;

 private:
  bool IsProtected() const;
  void ForgetDeath();
  // Gives false when there was no life to spend.
  bool SpendLife(DeathType type);
  Routine ReviveAfterFall();
};

}  // namespace quib
