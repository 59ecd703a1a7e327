#pragma once

#include <cstdint>

#include "engine/widgets/widget.h"

namespace engine {

class Object;

// A plain shape, a marker, or the place of a scene object within the interface.
class Graph : public Widget {
 public:
  enum class Shape : std::uint8_t { None, Rect, Ellipse };

  void Dispose() override;
  std::string_view Kind() const override { return "graph"; }

  // Becomes a rectangle of one colour, or one that goes from `upper` to `lower`.
  void SetColor(Color fill) { SetGradient(fill, fill); }
  void SetGradient(Color upper, Color lower);
  Color GetColor() const { return upper_; }
  Color LowerColor() const { return lower_; }

  // Takes a scene object out of the world's picture and draws it here: the world's origin at this
  // graph's centre, one unit a pixel times `hostScale`, y up. The object is destroyed with the
  // graph or when another takes its place.
  void Host(const Ref<Object>& object, Vec2 hostScale = {1, 1});
  Ref<Object> Hosted() const { return hosted_; }

  Shape shape = Shape::None;
  float cornerRadius = 0;

 protected:
  void DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const override;

 private:
  void DrawShape(Canvas& canvas, const Affine& place, const Paint& paint) const;

  Color upper_;
  Color lower_;
  Ref<Object> hosted_;
  Vec2 hostScale_{1, 1};
};

}  // namespace engine
