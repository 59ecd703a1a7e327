#pragma once

#include "level/buffs/buff_base.h"

namespace quib {

struct ItemCollectInfo;

// Passes through traps and kills the monsters it touches.
class InvincibleBuff final : public BuffBase {
 public:
  void RemoveBuff() override;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
};

struct MagnetParema : BuffParema {
  float magnetDistance = 0;
  float magnetSpeed = 0;
};

// Draws the coins and apples nearby to the hero.
class MagnetBuff final : public BuffBase {
 public:
  void RemoveBuff() override;

 private:
  void CustomUpdate() override;
};

// The protection after a revival: nothing touches the hero, who can still stomp.
class ReviveBuff final : public BuffBase {
 public:
  void RemoveBuff() override;
  void OnDestroy() override;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;
  void EndProtection();

  bool isRemoved_ = false;
};

// Marks the object that collects items, and gives it their powers.
class ItemCollectBuff final : public BuffBase {
 public:
  void OnCreate() override;

 private:
  void OnItemCollect(const ItemCollectInfo& item);
  void ShowInvincibility();
};

}  // namespace quib
