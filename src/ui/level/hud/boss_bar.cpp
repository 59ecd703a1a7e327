/*
 * Drives the boss's bar from messages: an appearance schedules Show, a hit on a boss lowers the
 * count, and the death hides the bar. The hit points are counted down here from the announced
 * total, not read from the boss. Length and colour change together in SetBossHp.
 */
#include "ui/level/hud/boss_bar.h"

#include "engine/scene/object.h"
#include "engine/widgets/graph.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/core/time_manager.h"
#include "framework/messages/message.h"
#include "framework/messages/typed_messages.h"
#include "framework/util/game_util.h"
#include "level/objects/roles.h"
#include "skins/Game/UIGameFrame.h"

namespace quib {
namespace {

constexpr float kAppearDelay = 1;
constexpr float kGlideSeconds = 0.1f;

struct BarColors {
  Color upper;
  Color lower;
};

// A bound belongs to the band above it: exactly 30 is already amber, and exactly 60 is green.
BarColors ColorsAt(float percent) {
  const auto parse = [](const char* upper, const char* lower) {
    return BarColors{GameUtil::ParseColorByHexadecimal(upper),
                     GameUtil::ParseColorByHexadecimal(lower)};
  };
  if (percent < 30) return parse("#ed3c65", "#8d2518");
  if (percent < 60) return parse("#edac3c", "#735b0c");
  return parse("#50ed3c", "#1a734e");
}

}  // namespace

BossBar::BossBar(UI::Game::UIGameFrame& skin) : ui_(skin) {
  skin.boss->visible = skin.bossWarningFrame->visible = false;
  Message::AddListener(MsgType::BOSS_APPEAR, {this, &BossBar::BossAppear});
  Message::AddListener(MsgType::KILL_SOMEONE, {this, &BossBar::KillSomeone});
  Message::AddListener(MsgType::BOSS_DEAD, {this, &BossBar::BossDead});
}

void BossBar::BossAppear(std::optional<const MsgBossAppear*> appearance) {
  if (!appearance || !*appearance) return;
  // Copies the numbers out, because the message is only pointed to and the timer fires a second
  // later.
  const auto show = [this, hp = (*appearance)->hp, index = (*appearance)->index] {
    Show(hp, index);
  };
  TimeManager::Add(kAppearDelay, {this, show}, false, this);
}

void BossBar::Show(int hp, int index) {
  ui_->bossWarningFrame->show->Play({this, [this] { ui_->bossWarningFrame->visible = false; }});
  ui_->boss->head->ctrlBossType->Select(index);
  maxBossHp_ = curBossHp_ = static_cast<float>(hp);
  SetBossHp(100, true, kGlideSeconds);
  ui_->boss->visible = ui_->bossWarningFrame->visible = true;
}

void BossBar::KillSomeone(std::optional<const MsgKillSomeOne*> hit) {
  // The maximum is 0 until the first Show, so hits during that first delay are not counted and the
  // division below cannot meet 0.
  if (!hit || !*hit || !(*hit)->m_defender || maxBossHp_ <= 0) return;
  const auto monster = (*hit)->m_defender->Get<IMonster>();
  if (!monster || !monster->IsBoss()) return;
  curBossHp_ -= static_cast<float>((*hit)->m_damage);
  // With 200 points, a hit of 50 leaves 150 and sends the bar to 75.
  SetBossHp(curBossHp_ / maxBossHp_ * 100, true, kGlideSeconds);
}

void BossBar::BossDead() const { ui_->boss->visible = false; }

void BossBar::SetBossHp(float value, bool animate, float duration) {
  const Ref<Graph> shape = ui_->boss->FindChild("_bar").As<Graph>();
  // Blending starts from the colours now on the bar, so a hit in the middle of a glide does not
  // make them jump.
  const BarColors from{shape->GetColor(), shape->LowerColor()};
  const auto blend = [shape, from, to = ColorsAt(value)](float t) {
    shape->SetGradient(Lerp(from.upper, to.upper, t), Lerp(from.lower, to.lower, t));
  };
  // The earlier tint has to end first, or two tweens would write the same gradient.
  tint_.Kill();
  if (animate) {
    TweenBar(*ui_->boss, value, duration);
    tint_ = StartTween(*shape, duration, {shape.Get(), blend});
  } else {
    ui_->boss->SetValue(value);
    blend(1);
  }
}

}  // namespace quib
