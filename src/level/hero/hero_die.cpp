/*
 * Carries a death from the blow to the comeback or the end of the game. The death type must be
 * stored in heroRevivalInfo before die is called, which drops hits that a buff absorbs and then
 * asks SpendLife whether the hero may go on. A monster, bullet or trap leads to Revive within the
 * same call, while a fall gets there through a routine with pauses. Revive ends in ForgetDeath,
 * which clears the record for the next death.
 */
#include "level/hero/hero_die.h"

#include "data/config/sounds.h"
#include "data/player/achievement_manager.h"
#include "data/player/login_reward_model.h"
#include "data/running/game_model.h"
#include "engine/scene/fields.h"
#include "framework/core/core.h"
#include "framework/core/time_manager.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "level/buffs/hero_buffs.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "level/hero/hide_cave.h"

namespace quib {
namespace {

constexpr int kBossLevel = 20;
constexpr float kProtectionSeconds = 2;
// How long the death is shown, and then the count-in.
constexpr float kDyingSeconds = 1.1f;
constexpr float kReadySeconds = 1;

}  // namespace

// DelayGameOver files its timer under this object, so the same key drops a GameFail call that is
// still waiting.
void HeroDie::OnDestroy() { TimeManager::Remove(&GetObject()); }

bool HeroDie::IsProtected() const {
  return GetObject().Get<InvincibleBuff>() || GetObject().Get<ReviveBuff>();
}

void HeroDie::die() {
  GameController& controller = GameController::GetSingleton();
  if (!controller.isGameRunning()) return;
  HeroData& data = *HeroData::This();
  // Copied, because a revival on the spot resets the record before the level event below is sent.
  // The enemy's name is taken early for the same reason.
  const DeathType type = data.heroRevivalInfo.deathType();

  if (GameModel::inst().CurLevel() % GameDefine::LEVEL_ID_MASK == kBossLevel) {
    ++LoginRewardModel::inst().todayBossDeathCount;
  }
  crimePlace = GetObject().Position();
  const std::string enemyName = whoKillme ? whoKillme->name : "";
  AchievementManager::CheckAchievement(AchievementType::death, 1, static_cast<int>(type));

  const bool byCreature = type == DeathType::monster || type == DeathType::bullet;
  if ((byCreature || type == DeathType::trap) && IsProtected()) {
    if (byCreature) ForgetDeath();
    return;
  }
  PlaySound(SOUNDID::SOUND_HERO_DIE);

  const bool costsLife = byCreature || type == DeathType::trap || type == DeathType::fall;
  // A timeout ends the game without asking SpendLife. A type in neither list costs no life and
  // does not end the game.
  const bool isGameOver = type == DeathType::timeOut || (costsLife && !SpendLife(type));
  if (isGameOver) {
    DelayGameOver();
  } else if (data.heroRevivalInfo.deathType() != DeathType::none) {
    // The record is read afresh here. After a monster, Revive has already set it to none and the
    // state to IDLE, which DIE would overwrite. After a fall the routine is still waiting, so the
    // record still says fall.
    data.SetHeroState(type == DeathType::fall ? HeroState::GAMEOVER : HeroState::DIE);
  }
  controller.SendEventLevelPunished(type, enemyName, crimePlace, isGameOver);
}

// Lowers no count itself: it asks IsGameOver, and a false result sends die to DelayGameOver.
bool HeroDie::SpendLife(DeathType type) {
  if (GameController::GetSingleton().IsGameOver()) return false;
  if (type == DeathType::fall) {
    HeroMovementControllor::This()->SetIsActive(false);
    StartRoutine(ReviveAfterFall());
  } else {
    // A bullet is passed on as a monster, since Revive would take an unlisted type to the save
    // point.
    Revive(type == DeathType::trap ? DeathType::trap : DeathType::monster);
  }
  return true;
}

Routine HeroDie::ReviveAfterFall() {
  MsgCameraAction::inst().Send(MsgSubType::CAMERA_FREEZE);
  co_await Seconds{kDyingSeconds};
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_GAME_READY);
  // The ready animation pauses play, and the hero comes back while it shows, with the camera on
  // it before the sign fades.
  co_await Core::inst().Wait(kReadySeconds,
                             {this, [this] {
                                Revive(DeathType::fall);
                                MsgCameraAction::inst().Send(MsgSubType::CAMERA_ACTIVE);
                              }});
  co_await Core::inst().StartRoutine(GameController::PlayCutToAnim(false));
}

void HeroDie::Revive(DeathType type) {
  HeroMovementControllor& movement = *HeroMovementControllor::This();
  movement.SetIsActive(true);
  movement.stop(true);
  Hero::This()->AddReviveBuff(kProtectionSeconds);
  if (type != DeathType::monster && type != DeathType::trap) {
    PlaySound(SOUNDID::SOUND_HERO_REVIVAL);
    if (const auto caves = GetObject().Get<hideCave>()) caves->resetAll();
    // A save point must have been recorded by the time this branch runs.
    GetObject().SetPosition(HeroData::This()->heroRevivalInfo.savePoint->Position());
  }
  ForgetDeath();
}

void HeroDie::ForgetDeath() {
  HeroData::This()->SetHeroState(HeroState::IDLE);
  HeroData::This()->heroRevivalInfo.SetDeathType(DeathType::none);
  whoKillme = nullptr;
}

void HeroDie::DelayGameOver() {
  HeroMovementControllor::This()->SetIsActive(false);
  HeroData::This()->SetHeroState(HeroState::GAMEOVER);
  TimeManager::Add(kDyingSeconds, {&GameController::GetSingleton(), &GameController::GameFail},
                   false, &GetObject());
}

REGISTER_COMPONENT(HeroDie);

}  // namespace quib
