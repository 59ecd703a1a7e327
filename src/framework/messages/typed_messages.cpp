/*
 * Each Send stores its arguments in the fields of the message object and then passes that object
 * to the bus under its key. The bus calls the listeners before it returns and hands them the
 * object by reference, so the fields have to be filled first. They keep their values after the
 * send, until the next one overwrites them.
 */
#include "framework/messages/typed_messages.h"

#include "engine/scene/object.h"

namespace quib {

void MsgKillSomeOne::Send(Ref<Object> attacker, Ref<Object> defender, DeathType deathType,
                          int damage) {
  m_attacker = std::move(attacker);
  m_defender = std::move(defender);
  m_deathType = deathType;
  m_damage = damage;
  MsgBase::Send(MsgType::KILL_SOMEONE);
}

void MsgOneTurnToBullet::Send(Ref<Object> bullet, LayerType layer) {
  m_bullet = std::move(bullet);
  m_layer = layer;
  MsgBase::Send(MsgType::TURN_TO_BULLET);
}

void MsgOneChangeBrain::Send(Ref<Object> changer, std::shared_ptr<const ObjectTemplate> brain) {
  m_changer = std::move(changer);
  // The shared pointer stays in the message after the send, so the template lives at least until
  // the next send replaces it.
  m_brain = std::move(brain);
  MsgBase::Send(MsgType::CHANGE_BRAIN);
}

void MsgCameraAction::Send(MsgSubType actionType, Arguments params) {
  m_actionType = actionType;
  m_params = std::move(params);
  MsgBase::Send(MsgType::CAMERA_ACTION);
}

void MsgCameraAction::SendShake(float shakeTime, float shakeStrong) {
  // The braces build an Arguments list, which listeners read by position: index 0 is the time,
  // index 1 the strength.
  Send(MsgSubType::CAMERA_SHAKE, {shakeTime, shakeStrong});
}

void MsgCameraAction::SendZoom(bool isZoomIn, const Ref<Object>& target, float zoomValue,
                               float zoomTime, bool zoomLimit) {
  Send(isZoomIn ? MsgSubType::CAMERA_FOCUS_ON : MsgSubType::CAMERA_FOCUS_OFF,
       {target, zoomValue, zoomTime, zoomLimit});
}

void MsgClaimRewardAction::Send(int itemType, int value, std::string source, bool showRewardUI,
                                bool getItem, float /*delyTime*/, bool isDouble) {
  m_itemType = itemType;
  m_value = value;
  m_source = std::move(source);
  m_showRewardUI = showRewardUI;
  m_getItem = getItem;
  m_isDouble = isDouble;
  MsgBase::Send(MsgType::CLAIM_REWARD);
}

void MsgExchangeItemAction::Send(ItemType itemType) {
  m_itemType = itemType;
  MsgBase::Send(MsgType::EXCHANGE_ITEM);
}

void MsgWindowsChange::Send(bool isOpenOrClose, WindowId id) {
  windowId = id;
  // Only the key tells opening from closing; the object itself carries just the window.
  MsgBase::Send(isOpenOrClose ? MsgType::OPEN_UI : MsgType::CLOSE_UI);
}

void MsgBossAppear::Send(int bossHp, int bossIndex) {
  hp = bossHp;
  index = bossIndex;
  MsgBase::Send(MsgType::BOSS_APPEAR);
}

}  // namespace quib
