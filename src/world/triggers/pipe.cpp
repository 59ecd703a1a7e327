/*
 * Sends a hero who enters the mouth to the point of the pair's "Out" end, by way of the mouth's
 * own point. Both points are looked up once in Init, so a wrongly built tree is reported there and
 * not at the first use.
 */
#include "world/triggers/pipe.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/util/component_helper.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero.h"
#include "world/triggers/boss_portal.h"

namespace quib {
namespace {

// An unknown name gives NONE as well, without an error.
CONTRACT_DIR ParseDirection(const std::string& name) {
  return EnumFromName<CONTRACT_DIR>(name).value_or(CONTRACT_DIR::NONE);
}

Ref<Object> PointOf(Object& end) {
  const auto point = ComponentHelper::FindComponentsInChildren<Object>(end, "point");
  if (!point) throw MissingObject("the point of \"" + end.name + "\"");
  return point;
}

}  // namespace

CONTRACT_DIR TransferData::GetInDir() const { return ParseDirection(inDir); }
CONTRACT_DIR TransferData::GetOutDir() const { return ParseDirection(outDir); }

// An object that still has one of these plain names removes itself, and returns before the base
// class sets anything up.
void TriggerPipe::OnCreate() {
  if (GetObject().name == "Pipe" || GetObject().name == "pipe") {
    GetObject().Destroy();
    return;
  }
  CustomPhysics2DObject::OnCreate();
}

// Two levels up: the parent is the "In" end, and its parent is the pair.
Object& TriggerPipe::Pair() const {
  const Object* end = GetObject().Parent();
  if (!end || !end->Parent()) throw MissingObject("the pair of \"" + GetObject().name + "\"");
  return *end->Parent();
}

void TriggerPipe::Init() {
  pipeInPoint_ = PointOf(GetObject());
  pipeOutPoint_ = PointOf(Pair().Child(KEY_PIPE_OUT));
}

void TriggerPipe::HandleTriggerEnter(Collider& other) {
  if (!other.GetObject().Get<Hero>()) return;
  StartRoutine(GameController::GetSingleton().Transfer(other.GetObject(), pipeInPoint_->Position(),
                                                       pipeOutPoint_->Position()));
  // StartRoutine does not wait for the transfer to end. A pair without a portal is an ordinary
  // pipe.
  if (const auto portal = Pair().Get<MapItemPortal>()) portal->OnTransferComplete();
}

REGISTER_COMPONENT(TriggerPipe);

}  // namespace quib
