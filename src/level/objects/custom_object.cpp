/*
 * Gates the engine's callbacks behind the level's state. OnLevelInit raises the flags and calls
 * Init, from the first frame if the level already runs, or else from the first frame after it
 * starts. Updates and contact handlers then run while isPayState holds, and contacts also need
 * their own flag.
 */
#include "level/objects/custom_object.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/tilemap/map_object.h"
#include "framework/messages/message.h"
#include "level/controller/game_controller.h"

namespace quib {

using Physics2DHelper::GetContractDir;

int iTiledBase::TmxId() const { return mTmxObject ? mTmxObject->id : -1; }

void CustomObject::Describe(Fields<CustomObject>& fields) {
  fields.Add("isAutoInit", &CustomObject::isAutoInit);
}

void CustomObject::OnCreate() { mTmxObject = GetObject().GetAbove<TmxObject>(); }

void CustomObject::OnLevelInit() {
  // Cleared so that OnFirstFrame does not initialise again an object whose OnLevelInit was called
  // by hand beforehand.
  isAutoInit = false;
  // Raised before Init, so that an Init can switch single flags off again.
  isInited = isActionCollision = isActionTrigger = isPayState = true;
  Init();
}

void CustomObject::OnFirstFrame() {
  if (isAutoInit && GameController::GetSingleton().isLevelStart) OnLevelInit();
}

void CustomObject::OnFrame() {
  if (!GameController::GetSingleton().isLevelStart) return;
  // Does not ask isAutoInit: clearing that field beforehand only puts the initialisation off until
  // here.
  if (!isInited) OnLevelInit();
  if (isPayState) CustomUpdate();
}

void CustomObject::OnStep() {
  if (isInited && isPayState) CustomFixedUpdate();
}

void CustomObject::OnDestroy() {
  // Listeners go first, so one added in CustomOnDestroy would stay behind.
  Message::RemoveListenersOf(this);
  CustomOnDestroy();
}

void CustomPhysics2DObject::OnCreate() {
  // The qualified name bypasses virtual dispatch: a derived Reset does not run during creation,
  // and its class must do its own lookups in OnCreate.
  CustomPhysics2DObject::Reset();
  CustomObject::OnCreate();
}

void CustomPhysics2DObject::Reset() {
  rig = GetObject().Get<Body>();
  collider2d = GetObject().Get<Collider>();
}

void CustomPhysics2DObject::OnCollisionEnter(const Collision& collision) {
  if (HearsCollisions()) HandleCollisionEnter(collision, GetContractDir(collision));
}

void CustomPhysics2DObject::OnCollisionStay(const Collision& collision) {
  if (HearsCollisions()) HandleCollisionStay(collision, GetContractDir(collision));
}

void CustomPhysics2DObject::OnCollisionExit(const Collision& collision) {
  if (HearsCollisions()) HandleCollisionExit(collision, GetContractDir(collision));
}

void CustomPhysics2DObject::OnTriggerEnter(Collider& other) {
  if (HearsTriggers()) HandleTriggerEnter(other);
}

void CustomPhysics2DObject::OnTriggerStay(Collider& other) {
  if (HearsTriggers()) HandleTriggerStay(other);
}

void CustomPhysics2DObject::OnTriggerExit(Collider& other) {
  if (HearsTriggers()) HandleTriggerExit(other);
}

void ITrigger::OnCreate() {
  CustomPhysics2DObject::OnCreate();
  // Needs a collider on this very object, because Reset does not search the children.
  collider2d->SetTrigger(true);
}

}  // namespace quib
