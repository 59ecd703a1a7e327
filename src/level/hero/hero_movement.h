#pragma once

#include <vector>

#include "framework/messages/msg_type.h"
#include "level/hero/hero_part.h"

namespace engine {
class Body;
class Canvas;
struct RayHit;
}  // namespace engine

namespace quib {

class HeroData;

// Steers the hero's body in every physics step, from the flags that RoleController sets.
class HeroMovementControllor final : public Component, public HeroPart<HeroMovementControllor> {
 public:
  // Values of `jumpCount`: a long jump is being held; a bump of the head has ended one.
  static constexpr int kLongJumping = 999;
  static constexpr int kLongJumpEnded = 1000;

  static void Describe(Fields<HeroMovementControllor>& fields);

  // 1 facing right, -1 facing left.
  int moveAcDirection() const { return moveAcDirection_; }
  void SetMoveAcDirection(int direction);
  bool IsFaceRight() const { return GetObject().LocalScale().x > 0; }

  bool isGround() const { return isGround_; }
  // Also sets the gravity that suits the footing.
  void SetIsGround(bool ground);
  bool isHitTop() const { return isHitTop_; }
  void SetIsHitTop(bool hitTop);
  // The jump key went down, which asks for a jump in the next step, or came up.
  void SetIsUp(bool up);
  // The jump key came up. A press that no step has seen yet is kept for the next one, so that a
  // tap shorter than a step still jumps.
  void ReleaseUp();

  // An inactive hero hangs where it is.
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active);
  // Whether the direction keys work. Switching them off stops the body.
  bool EnableMove() const { return enableMove_; }
  void SetEnableMove(bool enable);

  // The force of a bounce off a monster.
  float monsterJumpAc() const;
  void rebound(Vec2 force);
  void CleanJumpCount() { jumpCount = 0; }
  // With force the body stands still at once; without, it brakes for one step.
  void stop(bool isForce);

  // Whether ground counts in the hero's present state.
  bool IsCheckGround() const;
  // Along the soles.
  RayHit ProbeUnderFeet(LayerMask layers) const;

  // Draws the movement's state, with a switch for the long jump. For an overlay pass.
  void DebugHero(Canvas& canvas);

  void OnCreate() override;
  void OnDestroy() override;
  void CheckContent() const override;

  // Tuning. Speeds are units a second, accelerations the speed gained in one step.
  float moveAc = 0;
  float speedGroundDec = 0;
  float maxSpeedWalk = 0;
  float maxSpeedRun = 0;
  float maxSpeedAir = 0;
  float airSpeedPercent = 1;
  float maxFallSpeed = -10;
  // The forces of the first and the second jump.
  std::vector<float> jumpAc;
  // A long jump rises at `speedJumpHigh` while the key has been held between these two times.
  bool hasLongJump = false;
  float speedJumpHigh = 0;
  float mintimePressUpBtn = 0;
  float maxtimePressUpBtn = 0;
  LayerMask groundLayerMask;
  Ref<Object> groundCheck;
  Ref<Object> ceilingCheck;

  Ref<Body> rig;
  bool isLeft = false;
  bool isRight = false;
  // The cap in force.
  float maxSpeed = 0;
  // Degrees, positive where the ground rises to the right.
  float curGroundAngle = 0;
  // Jumps since the hero last stood.
  int jumpCount = 0;
  bool isDoubleMove = false;

 private:
  static constexpr float kKeyIsUp = -999;

  void OnStep() override;
  void StepMoves();
  void OnFrame() override { checkIsHitTop(); }
  void OnLevelInited();
  void OnPadStatus(std::optional<MsgSubType> status);

  void SwitchOneWayGround() const;
  void ChooseStateByFooting(bool wasGround);
  // A landing, or the steps of a run.
  void SoundFootsteps(bool wasGround, float lastOnGround);
  void Steer();
  void checkIsGround();
  void CheckGroundAngle();
  void checkIsHitTop();

  void LeaveGrip() const;
  void jump();
  void jumpHigh();
  // Run, on the ground or in the air, unless moving is disabled.
  void leftMove() { MoveTowards(-1); }
  void rightMove() { MoveTowards(1); }
  void MoveTowards(int direction);
  void move();
  void moveAir();
  void LimitFallSpeed();

  Ref<HeroData> data_;
  int moveAcDirection_ = 1;
  bool isGround_ = true;
  bool isHitTop_ = false;
  bool isUp_ = false;
  // The jump key has come up before a step saw its press.
  bool releaseAfterStep_ = false;
  bool enableMove_ = true;
  bool isInited_ = false;
  bool isActive_ = false;
  // A pipe or a cannon has the hero.
  bool isCarried_ = false;
  float timePressUpBtn_ = kKeyIsUp;
  float timeSinceheroMoveStart_ = 0;
  float lastOnGroundTime_ = 0;
  float lastFootstepTime_ = 0;
};

}  // namespace quib
