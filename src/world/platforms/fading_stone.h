#pragma once

#include <string>
#include <vector>

#include "engine/tilemap/map_object.h"
#include "level/objects/custom_object.h"

namespace engine {
class Renderer;
}

namespace quib {

// A stone that fades away after the hero has stood on it, and fades back in.
class TriggerFlashStone final : public EnvActor, public ICustomActor {
 public:
  // The map's texts: the seconds before it shows and before it hides, and whether it starts shown.
  struct Info {
    std::string showtime;
    std::string hidetime;
    std::string isvisible;
  };

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  void SetInfo(const Info& info);
  void ShowHideObject(bool isShow, bool isAnim);

 private:
  void Init() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  Routine StartShowHide();
  Routine WaitShowHideImage(std::vector<Ref<Renderer>> renderers, bool isShow);
  // A pause does not count.
  Routine WaitInPlay(float seconds);

  Ref<BoxCollider> box2d_;
  // The parent of the renderers.
  Ref<Object> blockImg_;
  RoutineHandle fade_;
  float showTime_ = 0;
  float hideTime_ = 0;
  bool isShow_ = false;
  bool isHasRoleAboveMe_ = false;
};

}  // namespace quib
