#include "world/bosses/boss_module.h"

#include <fmt/core.h>

#include "data/config/sounds.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "framework/messages/message.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

// What each attack sounds like as it begins.
constexpr std::pair<BossState, SOUNDID> kAttackSounds[] = {
    {BossState::bladestorm, SOUNDID::BOSS1_SKILL1},
    {BossState::attack, SOUNDID::BOSS1_SKILL2},
    {BossState::rage, SOUNDID::BOSS1_SKILL3},
    {BossState::rollAttack, SOUNDID::PHARAOH_SKILL1},
    {BossState::kowtowAttack, SOUNDID::PHARAOH_SKILL2},
    {BossState::spikeAttack, SOUNDID::SNOWMAN_SKILL1},
    {BossState::smashAttack, SOUNDID::SNOWMAN_SKILL2},
    {BossState::leapAttack, SOUNDID::MONKEY_SKILL1},
    {BossState::fallenAttack, SOUNDID::MONKEY_SKILL2},
    {BossState::DashAttack, SOUNDID::BOSS5_SKILL1},
    {BossState::BiuBiuBiuAttack, SOUNDID::BOSS5_SKILL2},
};

void SoundState(BossState state) {
  if (state == BossState::appear) {
    PlaySound(SOUNDID::BOSS_WARNING);
    PlayMusic(SOUNDID::MUSIC_BOSS);
  }
  for (const auto& [attack, sound] : kAttackSounds) {
    if (attack == state) PlaySound(sound);
  }
}

}  // namespace

void MonsterBuff_Boss::OnCreate() {
  rig = GetObject().Get<Body>();
  box2d = GetObject().GetBelow<BoxCollider>();
  Message::AddListener(MsgType::BOSS_DEAD, {this, &MonsterBuff_Boss::OnDeath});
  Message::AddListener(MsgType::BOSS_BULLET_COLLECTED,
                       {this, &MonsterBuff_Boss::OnBossBulletCollected});
}

void MonsterBuff_Boss::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  hero = HeroObject();
  StateController().SetMonsterState(MonsterState::None);
  bossState_ = BossState::none;
  Block().fsmData.bulletCount = 0;
}

void MonsterBuff_Boss::OnDeath() {
  // Its collider is off by now, so a body that went on falling would sink into the floor.
  if (IsDead() && rig) rig->SetSimulated(false);
  OnBossDead();
}

bool MonsterBuff_Boss::IsDead() const { return StateController().IsDead(); }

int MonsterBuff_Boss::HitPoints() const {
  if (!hp_) hp_ = GetObject().Get<MonsterBuff_Hp>();
  return hp_ ? hp_->getCurHp() : 0;
}

void MonsterBuff_Boss::SetBossState(BossState state) {
  if (IsDead()) return;
  bossState_ = state;
  LogWarning(fmt::format("{}+{:.2f}", EnumName(state), Time().SinceSceneLoad()));
  if (state == BossState::idle) StateController().SetMonsterState(MonsterState::Idle);
  if (state == BossState::appear) StateController().SetMonsterState(MonsterState::Appear);
  SoundState(state);
  Enter(state);
}

void MonsterBuff_Boss::SetDirection(int direction) {
  if (direction == direction_) return;
  direction_ = direction;
  GetObject().SetLocalScale({static_cast<float>(direction), 1});
}

void MonsterBuff_Boss::TurnToHero() {
  SetDirection(GetObject().Position().x - hero->Position().x >= 0 ? 1 : -1);
}

void MonsterBuff_Boss::UpateBossStateTimer() {
  if (CurrentNode().duration < 0) return;
  time += Time().delta;
  if (time >= CurrentNode().duration) AdvanceGraph();
}

void MonsterBuff_Boss::AdvanceGraph() {
  time = 0;
  curStateIndex = nextStateIndex;
  UpdateNextStateIndex();
  SetBossState(CurrentNode().state);
}

void MonsterBuff_Boss::UpdateNextStateIndex() {
  nextStateIndex = Block().fsmData.GetNextStateIndex(curStateIndex, HitPoints());
}

void MonsterBuff_Boss::DropBullets(Vec2 at, bool canDrop) {
  const MonsterBuffParema_Boss& block = Block();
  if (block.bulletCD == 0) return;
  timeGenBullet += Time().delta;
  if (!canDrop || bossState_ != bulletState_ || timeGenBullet < block.bulletCD) return;
  if (block.bullet) block.fsmData.GenBullet(*block.bullet, at, GetObject().Parent());
  timeGenBullet = 0;
}

void MonsterBuff_Boss::OnBossBulletCollected() const {
  if (infos) Block().fsmData.OnBossBulletCollected();
}

void MonsterBuff_Boss::PlayEffect(std::string_view child) const {
  if (const auto holder = GetObject().FindChild(child)) {
    for (const auto& system : holder->GetAllBelow<ParticleSystem>()) system->Play();
  }
}

void MonsterBuff_Boss::StopEffect(std::string_view child) const {
  if (const auto holder = GetObject().FindChild(child)) {
    for (const auto& system : holder->GetAllBelow<ParticleSystem>()) system->Stop();
  }
}

void MonsterBuff_Boss::PlaySpin(std::string_view child) const {
  Object& spinner = GetObject().Child(child).ChildAt(0);
  if (const auto clip = spinner.Get<ClipPlayer>()) clip->Play(clip->animation);
  for (Object* part : spinner.Children()) {
    if (const auto system = part->Get<ParticleSystem>()) system->Play();
  }
}

}  // namespace quib
