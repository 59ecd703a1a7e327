#pragma once

#include "level/behaviours/movers.h"

// A namespace of its own keeps the name apart from the engine's keyframe tracks.
namespace quib::rails {

// The rails on which a wheel rolls. It is only a picture.
class Track final : public Component {
 public:
  static void Describe(Fields<Track>& fields);

  // Finds the sprites among the children.
  void Reset();
  // Lays `num` pairs of sleepers between two end caps, centred on the parent.
  void Init(int num, MoveController::MoveType moveType);
  void OnCreate() override { Reset(); }

  // From one pair of sleepers to the next, and between the rails.
  float horizontalInterval = 0.64f;
  float verticalInterval = 0.09f;

 private:
  Ref<Object> trackEnd_;
  Ref<Object> track_;
  Ref<Object> trackPoint_;
};

}  // namespace quib::rails
