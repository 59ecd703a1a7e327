#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "framework/engine_names.h"

namespace UI::Game {
class UIGameFrame;
}

namespace quib {

struct MsgBossAppear;
struct MsgKillSomeOne;

// Announces a boss, and shows its hit points until it is dead.
class BossBar : public Tracked {
 public:
  explicit BossBar(UI::Game::UIGameFrame& skin);

 private:
  void BossAppear(std::optional<const MsgBossAppear*> appearance);
  void Show(int hp, int index);
  void KillSomeone(std::optional<const MsgKillSomeOne*> hit);
  void BossDead() const;
  // In percent.
  void SetBossHp(float value, bool animate, float duration);

  Ref<UI::Game::UIGameFrame> ui_;
  float maxBossHp_ = 0;
  float curBossHp_ = 0;
  Tween tint_;
};

}  // namespace quib
