/*
 * Ties a figure to its animation controller and to the kill messages. Init subscribes,
 * onKillSomeOne picks out its own death and calls Die, and the base's OnDestroy unsubscribes.
 */
#include "level/objects/role_actor.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "framework/defs/animation_names.h"
#include "framework/messages/typed_messages.h"
#include "level/animation/anim_controllor.h"
#include "level/hero/hero_data.h"

namespace quib {

using GameDefine::ANI_FLY;
using GameDefine::ANI_MOVE;

void RoleActor::OnCreate() {
  CustomPhysics2DObject::OnCreate();
  animControllor = GetObject().Get<AnimControllor>();
}

void RoleActor::Reset() {
  CustomPhysics2DObject::Reset();
  // Unlike OnCreate, which leaves the controller null if there is none, this adds one; PlayAnim
  // needs it to exist.
  animControllor = GetObject().GetOrAdd<AnimControllor>();
}

Ref<Body> RoleActor::Rigidbody() {
  if (!rig) rig = GetObject().Get<Body>();
  return rig;
}

void RoleActor::Init() {
  Message::AddListener(MsgType::KILL_SOMEONE, {this, &RoleActor::onKillSomeOne});
}

void RoleActor::onKillSomeOne(const MsgKillSomeOne& kill) {
  // The message reaches each subscribed figure, so those that are not the victim drop out here.
  if (kill.m_defender != &GetObject()) return;
  // Die runs before the death type is stored, so it cannot read the new type from heroRevivalInfo.
  Die(false);
  if (const auto data = GetObject().Get<HeroData>()) {
    data->heroRevivalInfo.SetDeathType(kill.m_deathType);
  }
}

void RoleActor::PlayAnim(const std::string& name, bool isLoop, bool isReset, Action onComplete,
                         bool isNeedMix) {
  animControllor->PlayAnim(name, isLoop, isReset, std::move(onComplete), isNeedMix);
}

void RoleActor::Forbidden() {
  PlayAnim(ANI_MOVE, true, false);
  std::vector<Ref<Skeleton>> walkers;
  bool flies = false;
  for (const auto& skeleton : GetObject().GetAllBelow<Skeleton>()) {
    if (skeleton->Has(ANI_MOVE)) walkers.push_back(skeleton);
    flies |= skeleton->Has(ANI_FLY);
  }
  if (flies) {
    PlayAnim(ANI_FLY, true, false);
  } else {
    // Of several walking skeletons only the first stays visible: with three, the second and third
    // are switched off. A figure that can fly keeps them all.
    for (std::size_t i = 1; i < walkers.size(); ++i) walkers[i]->GetObject().SetActive(false);
  }
  if (const auto body = Rigidbody()) body->type = BodyType::Static;
  SetEnabled(false);
}

}  // namespace quib
