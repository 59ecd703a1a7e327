#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/tilemap/map_object.h"
#include "level/objects/custom_object.h"

namespace quib {

// Travels back and forth, or once, and carries what stands on it.
class TriggerLift final : public EnvActor, public ICustomActor {
 public:
  // `L` is the way from the left, so it moves right; `R` moves left.
  NAMED_MEMBER_ENUM(DIR, L, R, U, D);

  // The map's texts. Lengths are tiles.
  struct LiftInfo {
    std::string dir;
    std::string leftrang;
    std::string rightrang;
    std::string speed;
    std::string isOneTime = "false";
  };

  static void Describe(Fields<TriggerLift>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  // Takes the settings from `info`. Throws when it names no direction.
  void SetInfo();
  void OnFirstFrame() override;

  LiftInfo info;
  // A vertical lift that passes either height jumps to where `root` started.
  float maxHeight = std::numeric_limits<float>::infinity();
  float minHeight = -std::numeric_limits<float>::infinity();
  Ref<Object> root;

 private:
  void Init() override;
  void CustomUpdate() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  void HandleCollisionStay(const Collision& collision, CONTRACT_DIR side) override;
  void HandleCollisionExit(const Collision& collision, CONTRACT_DIR side) override;

  bool IsVertical() const { return dir_ == DIR::U || dir_ == DIR::D; }
  // False for a one-time lift that has arrived.
  bool TurnAtEnds();
  void Carry(Vec2 step);

  Ref<BoxCollider> box2d_;
  std::vector<Ref<Object>> whoIsAboveMe_;
  Vec2 originPos_;
  Vec2 rootPos_;
  DIR dir_ = DIR::L;
  // The travel left of or below the origin, and right of or above it.
  float leftrang_ = 0;
  float rightrang_ = 0;
  float speed_ = 0;
  bool isOneTime_ = false;
  bool isCanMove_ = false;
};

}  // namespace quib
