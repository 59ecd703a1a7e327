#pragma once

#include <vector>

#include "level/objects/custom_object.h"

namespace quib {

class MapItemRotatePinwheel;
class MoveController;
namespace rails {
class Track;
}

// One arm of a rolling pinwheel.
class RotatePinwheelLeave final : public CustomObject {
 public:
  // Finds the parts among the children.
  void Reset();
  // Lays the arm out.
  void Init(float rotation, float radius);
  void SetRotate(float degrees) { platformParent_->Turn(degrees); }

  Ref<MapItemRotatePinwheel> rotatePinwheel;

 private:
  void Init() override;
  void OnEnter(const Collision& collision, CONTRACT_DIR side);
  void OnExit(const Collision& collision, CONTRACT_DIR side);

  Ref<Object> line_;
  Ref<Object> platform_;
  Ref<Object> platformParent_;
};

// A wheel on a track. The hero's weight turns it, and it rolls towards that side.
class MapItemRotatePinwheel final : public CustomObject {
 public:
  static void Describe(Fields<MapItemRotatePinwheel>& fields);

  bool IsMove() const;
  void SetIsMove(bool move);

  // Finds the parts below this object.
  void Reset();
  // Makes as many arms as `leavesCount` asks for.
  void InitLeaves();
  void RefreshLeaves();
  void RefreshTrack();
  void OnFirstFrame() override;

  float radius = 1.92f;
  int leavesCount = 4;
  // Degrees a physics step, for each unit that the hero's platform is off the hub.
  float rotateSpeed = 0.5f;
  // The end of the arm that the hero last stepped on.
  Ref<Object> checkDifTargetTf;

 private:
  void Init() override { RefreshTrack(); }
  void CustomFixedUpdate() override;

  Ref<MoveController> moveController_;
  Ref<rails::Track> track_;
  Ref<Object> leavesModel_;
  Ref<Object> leavesParent_;
  std::vector<Ref<RotatePinwheelLeave>> leaveList_;
};

}  // namespace quib
