#pragma once

#include <string>

#include "level/objects/custom_object.h"

namespace quib {

class AnimControllor;
struct MsgKillSomeOne;

// An animated figure that can be killed: the hero, in a level or on show in the lobby.
class RoleActor : public CustomPhysics2DObject {
 public:
  void OnCreate() override;
  void Reset() override;
  virtual void Die(bool directKill) = 0;

  Ref<Body> Rigidbody();
  void PlayAnim(const std::string& name, bool isLoop, bool isReset, Action onComplete = {},
                bool isNeedMix = true);
  bool IsOnGround() const { return false; }
  // Takes the figure out of play and has it walk or fly on the spot.
  void Forbidden();

  Ref<AnimControllor> animControllor;

 protected:
  void Init() override;

 private:
  void onKillSomeOne(const MsgKillSomeOne& kill);
};

}  // namespace quib
