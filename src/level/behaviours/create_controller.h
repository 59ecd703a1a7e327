#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class BoxCollider;
}

namespace quib {

// Repeats a model in a row on its first frame: the links of a chain, the flames of a bar.
class CreateController final : public Component {
 public:
  static void Describe(Fields<CreateController>& fields);
  void OnFirstFrame() override;

  float num = 0;  // pieces, the model included
  Vec2 dir;
  Vec2 size;      // of one piece
  Vec2 interval;  // between two pieces
  Ref<Object> modle;
  bool isInitCreate = true;
  // Both optional: what is placed after the last piece, and a box to cover the row.
  Ref<Object> endObj;
  Ref<BoxCollider> box2d;

 private:
  void CoverRow() const;
};

}  // namespace quib
