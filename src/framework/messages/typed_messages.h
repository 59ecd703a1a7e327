// The messages that carry several fields: `MsgBossAppear::inst().Send(hp, index)`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "framework/defs/death_type.h"
#include "framework/defs/item_type.h"
#include "framework/defs/layer_type.h"
#include "framework/defs/window_id.h"
#include "framework/messages/message.h"

namespace engine {
class Object;
struct ObjectTemplate;
}  // namespace engine

namespace quib {

// Every send of a class refills its one shared object. A send from inside a listener therefore
// changes what the remaining listeners read, and a listener copies what it needs for later.
template <class T>
struct MsgBase : SharedPayload {
  static T& inst() { return Singleton<T>(); }
  void Send(MsgType key) const { Message::Send(key, static_cast<const T&>(*this)); }
};

struct MsgKillSomeOne : MsgBase<MsgKillSomeOne> {
  using MsgBase::Send;
  void Send(Ref<Object> attacker, Ref<Object> defender, DeathType deathType, int damage);

  Ref<Object> m_attacker;
  Ref<Object> m_defender;
  DeathType m_deathType = DeathType::none;
  int m_damage = 0;
};

struct MsgOneTurnToBullet : MsgBase<MsgOneTurnToBullet> {
  void Send(Ref<Object> bullet, LayerType layer);

  Ref<Object> m_bullet;
  LayerType m_layer = LayerType::Default;
};

struct MsgOneChangeBrain : MsgBase<MsgOneChangeBrain> {
  void Send(Ref<Object> changer, std::shared_ptr<const ObjectTemplate> brain);

  Ref<Object> m_changer;
  std::shared_ptr<const ObjectTemplate> m_brain;
};

struct MsgCameraAction : MsgBase<MsgCameraAction> {
  void Send(MsgSubType actionType, Arguments params = {});
  // The parameters of these two are their arguments in order, less `isZoomIn`.
  void SendShake(float shakeTime, float shakeStrong);
  void SendZoom(bool isZoomIn, const Ref<Object>& target, float zoomValue, float zoomTime,
                bool zoomLimit);

  MsgSubType m_actionType = MsgSubType::CAMERA_ACTIVE;
  Arguments m_params;
};

struct MsgClaimRewardAction : MsgBase<MsgClaimRewardAction> {
  // `delyTime` has no effect.
  void Send(int itemType, int value, std::string source, bool showRewardUI, bool getItem,
            float delyTime = 0, bool isDouble = false);
  // For a reward record of the configuration.
  template <class Reward>
    requires std::is_class_v<Reward>
  void Send(const Reward& reward, std::string source, bool showRewardUI, bool getItem,
            float delyTime = 0, bool isDouble = false) {
    Send(static_cast<int>(reward.typeId), reward.value, std::move(source), showRewardUI, getItem,
         delyTime, isDouble);
  }

  int m_itemType = 0;
  int m_value = 0;
  bool m_showRewardUI = false;
  bool m_getItem = false;
  std::string m_source;
  bool m_isDouble = false;
};

struct MsgExchangeItemAction : MsgBase<MsgExchangeItemAction> {
  void Send(ItemType itemType);

  ItemType m_itemType = ItemType::NONE;
};

struct MsgWindowsChange : MsgBase<MsgWindowsChange> {
  void Send(bool isOpenOrClose, WindowId id);

  WindowId windowId = WindowId::NONE;
};

struct MsgStormAttack : MsgBase<MsgStormAttack> {
  void Send() const { MsgBase::Send(MsgType::BOSS1_STORM_ATTACK); }
};

struct MsgBossDead : MsgBase<MsgBossDead> {
  void Send() const { MsgBase::Send(MsgType::BOSS_DEAD); }
};

struct MsgBossAppear : MsgBase<MsgBossAppear> {
  void Send(int bossHp, int bossIndex);

  int hp = 0;
  int index = 0;
};

}  // namespace quib
