/*
 * Runs the life of a buff, from its start to its removal. Start keeps the parameter of a new buff,
 * Init sets the clock and activates it, and OnStep ends it through RemoveBuff when its time is up.
 * Init reads the stored `buffParema`, so Start must set that first.
 */
#include "level/buffs/buff_base.h"

#include "engine/scene/fields.h"
#include "framework/messages/message.h"
#include "level/controller/game_controller.h"

namespace quib {

void BuffParema::Describe(Fields<BuffParema>& fields) {
  fields.Add("duration", &BuffParema::duration).Add("type", &BuffParema::type);
}

std::vector<Ref<BuffBase>> BuffBase::GetAllBuff(const Ref<Object>& target) {
  return target ? target->GetAll<BuffBase>() : std::vector<Ref<BuffBase>>{};
}

void BuffBase::RemoveAllBuff(const Ref<Object>& target) {
  // This passes by the RemoveBuff overrides; of a buff's own clean-up, only OnDestroy is left to
  // run.
  for (const auto& buff : GetAllBuff(target)) buff->Component::Remove();
}

void BuffBase::SetActives(const Ref<Object>& target, bool value) {
  for (const auto& buff : GetAllBuff(target)) buff->IsActive = value;
}

void BuffBase::Start(BuffParemaPtr parema, bool isNew) {
  if (!parema) parema = std::make_shared<BuffParema>();
  if (isNew) {
    buffParema = parema;
  } else {
    Refresh(parema);
  }
  Init(parema, isNew);
}

void BuffBase::Init(const BuffParemaPtr&, bool) {
  duration_ = buffParema->duration;
  isTime_ = duration_ > 0;
  startTime_ = Time().SinceSceneLoad();
  if (buffParema->effectObj) buffParema->effectObj->SetActive(true);
  IsActive = true;
}

void BuffBase::Refresh(const BuffParemaPtr&) {
  if (buffParema->type == BuffParema::RefreshdurationType::Add) {
    duration_ += buffParema->duration;
  } else {
    startTime_ = Time().SinceSceneLoad();
  }
}

void BuffBase::RemoveBuff() {
  if (buffParema->effectObj) buffParema->effectObj->SetActive(false);
  Component::Remove();
}

void BuffBase::OnDestroy() { Message::RemoveListenersOf(this); }

void BuffBase::OnStep() {
  if (!IsActive || !GameController::GetSingleton().isGameRunning()) return;
  if (isTime_ && Time().SinceSceneLoad() - startTime_ > duration_) {
    // The component stays until the end of the frame, and another step may come before that; the
    // cleared flag keeps it from ending twice.
    isTime_ = false;
    RemoveBuff();
  }
  CustomUpdate();
}

}  // namespace quib
