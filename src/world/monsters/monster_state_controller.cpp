/*
 * Takes a monster's changes of state and plays what belongs to them. SetMonsterState filters a
 * change, Enter does what is special to a state, and Animate looks up its row in kShows; when a
 * one-time animation ends, the row's next state goes through SetMonsterState again. Thus Aim plays
 * notice and leads to Shoot, which plays attack and leads to Move with its walk loop. Die leaves
 * this path for DieAsBoss or DieAsMonster.
 */
#include "world/monsters/monster_state_controller.h"

#include <algorithm>

#include "data/player/achievement_manager.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "level/controller/camera_zoom.h"
#include "level/effects/effect_controllor.h"
#include "world/monsters/modules/path.h"
#include "world/monsters/modules/walking.h"

namespace quib {
namespace {

using State = MonsterState;

constexpr float kZoomOutSeconds = 0.2f;
constexpr float kZoomInSeconds = 0.8f;

// What a state shows: an animation played once, and after it (or at once) a loop or the next state.
struct Show {
  State state;
  const char* once = nullptr;
  const char* loop = nullptr;
  State next = State::None;
};

// A state without a row, such as Boom or Jumping, starts no animation. A row with neither loop nor
// next, such as FallenAttack1, leaves the monster in that state until other code sets a new one.
constexpr Show kShows[] = {
    {.state = State::Idle, .loop = "idle"},
    {.state = State::Stun, .once = "stun", .loop = "stuning"},
    {.state = State::Rush, .once = "notice", .next = State::Rushing},
    {.state = State::Move, .loop = "walk"},
    {.state = State::Rushing, .loop = "run"},
    {.state = State::Fly, .loop = "fly"},
    {.state = State::Angry, .loop = "angry"},
    {.state = State::JumpBegin, .once = "jump1", .next = State::Jumping},
    {.state = State::JumpLanding, .once = "jump4", .next = State::Idle},
    {.state = State::Aim, .once = "notice", .next = State::Shoot},
    {.state = State::Shoot, .once = "attack", .next = State::Move},
    {.state = State::ShootEnd, .once = "attack_end", .next = State::Move},
    {.state = State::Appear, .loop = "appear"},
    {.state = State::Bladestorm, .loop = "bladestorm"},
    {.state = State::Rage, .loop = "rage"},
    {.state = State::Attack, .loop = "attack"},
    {.state = State::FallenAttack1, .once = "skillFall3"},
    {.state = State::FallenAttack2, .once = "skillFall4"},
    {.state = State::FallenAttack3, .once = "skillFall2"},
    {.state = State::LeapAttack1, .once = "skillJump1"},
    {.state = State::LeapAttack2, .once = "skillJump2"},
    {.state = State::Spike, .once = "skillSpike1", .loop = "skillSpike2"},
    {.state = State::Smash, .loop = "skillSmash"},
    {.state = State::Roll, .once = "skillRoll1", .loop = "skillRoll2"},
    {.state = State::Kowtow, .loop = "skillEarthquake"},
    {.state = State::BiuBiuBiu, .loop = "skillFlame"},
    {.state = State::Dash, .loop = "skillDash"},
};

void GiveStarsOf(int levelId) {
  const LevelInfo* progress = LevelManager::inst().GetLevelInfo(levelId);
  // With no record, or with some of the stars still missing, a message goes out for each index
  // from 0 on, stars already held included.
  if (progress && progress->m_starsCnt == kStarsPerLevel) return;
  for (int index = 0; index < kStarsPerLevel; ++index) {
    Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{ItemType::STAR, 1, index});
  }
}

}  // namespace

void MonsterStateController::Describe(Fields<MonsterStateController>& fields) {
  // A written monsterState goes into the member without passing through Enter, so MonsterBuff_Move
  // can find Boom there at its Init and leave it in place.
  fields.Add("MonsterType", &MonsterStateController::monsterType)
      .Add("monsterState", &MonsterStateController::monsterState_);
}
REGISTER_COMPONENT(MonsterStateController);

void MonsterStateController::OnCreate() {
  effectControllor = GetObject().GetOrAdd<EffectControllor>();
}

// Asked for afresh at each call, since a brain's Unload can take the module off.
Ref<MonsterBuff_Animation> MonsterStateController::MonsterAnim() const {
  return GetObject().Get<MonsterBuff_Animation>();
}

Ref<MonsterBuff_Move> MonsterStateController::MonsterMove() const {
  return GetObject().Get<MonsterBuff_Move>();
}

void MonsterStateController::SetMonsterState(State state) {
  // Setting the present state again does not restart its animation, and a dead monster enters no
  // further state.
  if (state == monsterState_ || IsDead()) return;
  // Stored before Enter, so that whatever Enter sets off already sees the new state.
  monsterState_ = state;
  Enter(state);
}

void MonsterStateController::Enter(State state) {
  if (state == State::Die) {
    AchievementManager::CheckAchievement(AchievementType::monsterKiller);
    IsBoss() ? DieAsBoss() : DieAsMonster();
    return;
  }

  if (state == State::Aim) {
    // MonsterBuff_Spawn reads the facing right after it sets Aim, so the turn has to happen within
    // this call.
    if (const auto move = MonsterMove()) move->SetDirection(SideOfHero(GetObject()));
  }
  if (state == State::Shoot) effectControllor->ShowEffect(EffectType::Particle);
  Animate(state);

  MsgCameraAction& camera = MsgCameraAction::inst();
  if (state == State::Appear)
    camera.SendZoom(true, GetObject(), kCameraCloseZ, kZoomInSeconds, true);
  if (state == State::Idle) {
    // The pair ends any focus on a boss.
    camera.SendZoom(true, GetObject(), kCameraFollowZ, kZoomOutSeconds, true);
    camera.Send(MsgSubType::CAMERA_FOCUS_OFF);
  }
}

void MonsterStateController::Animate(State state) {
  const Show* show = std::find_if(std::begin(kShows), std::end(kShows),
                                  [state](const Show& row) { return row.state == state; });
  if (show == std::end(kShows)) return;
  // The action keeps a pointer into kShows, which has static storage, so it still holds when the
  // animation ends later.
  const Action goOn(this, [this, show] {
    if (show->loop) Loop(show->loop);
    if (show->next != State::None) SetMonsterState(show->next);
  });
  show->once ? PlayOnce(show->once, goOn) : goOn();
}

void MonsterStateController::Loop(const std::string& animation) const {
  effectControllor->ShowEffect(EffectType::Anim, Action{}, {animation});
}

void MonsterStateController::PlayOnce(const std::string& animation, const Action& then) const {
  // The false stands where DieAsBoss passes loopsBossDeath: the animation does not loop, so it has
  // an end for the action to follow.
  effectControllor->ShowEffect(EffectType::Anim, then, {animation, false, true, true});
}

void MonsterStateController::DieAsBoss() {
  const int levelId = GameModel::inst().CurLevel();
  AchievementManager::CheckAchievement(AchievementType::boss, 1,
                                       levelId / GameDefine::LEVEL_ID_MASK);
  GiveStarsOf(levelId);
  AnalyticsTool::EventBuild("BossDead", AnalyticsTool::GetTempDic());
  PauseTweens(GetObject());
  MsgBossDead::inst().Send();
  // The action is empty, so the end of this animation does not call Die as it does for an ordinary
  // monster.
  effectControllor->ShowEffect(EffectType::Anim, Action{},
                               {std::string("die"), loopsBossDeath, true, true});
}

void MonsterStateController::DieAsMonster() {
  if (const auto path = MonsterAnim()) path->Stop();
  // What is left of it neither hurts nor sinks into the ground.
  if (const auto body = GetObject().Get<Body>()) body->SetSimulated(false);

  const Action vanish(this, &MonsterStateController::Die);
  // deathType is read within the call that enters Die, so it has to be set before the state is. A
  // trap's death is a tween, without the particles and the die animation.
  if (deathType == DeathType::trap) {
    effectControllor->ShowEffect(EffectType::Tween, vanish, {std::string("trapDie")});
    return;
  }
  effectControllor->ShowEffect(EffectType::Particle);
  PlayOnce("die", vanish);
}

}  // namespace quib
