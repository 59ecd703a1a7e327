#pragma once

#include <array>
#include <string>

#include "engine/core/named_enum.h"
#include "framework/defs/death_type.h"
#include "level/hero/hero_part.h"

namespace quib {

class ItemCollect;

NAMED_ENUM(HeroState, IDLE, MOVE, RUN, JUMP, STOP, RATTAN, ROPE, LAND, DIE, TRANSFER, GAMEOVER,
           HURT, REBOUND, ONWALL, REST, DANGER, Win, LANDING);
NAMED_ENUM(HeroPositionState, GROUND, AIR, ROPE, RATTAN, TRANSFER);
// The "-ed" values mean that the jump's animation has been started.
NAMED_ENUM(JumpType, none, shortJump, longJump, doubleJump, shortJumped, longJumped, doubleJumped,
           fall, springJumpe);
// On a vine: climbing, just jumped off, or hanging at its top.
NAMED_ENUM(RattanType, none, getOn, getOff, rattanEnd);
NAMED_ENUM(SpringType, none, getOn);
NAMED_ENUM(SandType, none, getOn);

class HeroRevivalInfo {
 public:
  DeathType deathType() const { return deathType_; }
  // Anything but `none` kills the hero.
  void SetDeathType(DeathType type);

  // Where the hero comes back after a fall or a game over.
  Ref<Object> savePoint;

 private:
  DeathType deathType_ = DeathType::none;
};

// What the hero is doing, for everyone who needs to know.
class HeroData final : public Component, public HeroPart<HeroData> {
 public:
  HeroState heroState() const { return heroState_; }
  // Silently refused on a vine and on a spring; a resting hero also refuses IDLE.
  void SetHeroState(HeroState state);
  // Unlike writing `heroPosState`, this also enters the state of a vine or a rope.
  void SetHeroPosState(HeroPositionState state);
  bool IsOnRattan() const {
    return rattanType == RattanType::getOn || rattanType == RattanType::rattanEnd;
  }
  std::string GetStatusInfo() const;

  void OnCreate() override { BecomeThis(); }
  void OnFirstFrame() override;

  HeroRevivalInfo heroRevivalInfo;
  HeroPositionState heroPosState = HeroPositionState::GROUND;
  JumpType jumpType = JumpType::none;
  RattanType rattanType = RattanType::none;
  SpringType springType = SpringType::none;
  SandType sandType = SandType::none;
  // This level has already offered a revival after a time-out.
  bool hasTimeOutRevive = false;

  // The stars not yet taken, by index; the one that the star finder points at, and its highlight.
  std::array<Ref<ItemCollect>, 3> starArray;
  Ref<ItemCollect> target;
  Ref<Object> fx;
  bool isFindingStar = false;

 private:
  void Enter(HeroState state);

  HeroState heroState_ = HeroState::IDLE;
};

}  // namespace quib
