#pragma once

#include <optional>
#include <vector>

#include "engine/physics/material.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

// An area of its object that rays hit and that bodies bump into or, as a trigger, pass through. It
// follows the object's placement, is on the object's layer, and belongs to the nearest body at or
// above the object; without one it is static. SetEnabled switches it.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Of the shape's centre, in the object's space.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  Ref<Body> GetBody() const;
  // Live, not scaled to nothing, and not part of a body that is not simulated.
  bool IsOn() const;

  // These three go by where the object is now, whether or not the collider is on.
  const Shape& WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Overlaps(const Collider& other) const;
  // Whether the last physics step found the two in contact.
  bool IsTouching(const Collider& other) const;

  // `place` maps the object's space to the wanted one.
  void BuildShape(Shape& shape, const Affine& place) const;
  // Counts the changes of shape.
  int Revision() const { return revision_; }
  // Its own, else its body's, else the usual one.
  PhysicsMaterial Surface() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnAncestryChanged() override;

  std::optional<PhysicsMaterial> material;

 protected:
  void ShapeChanged();

 private:
  friend class Physics;

  // `place` has the offset in it.
  virtual void Trace(Shape& shape, const Affine& place) const = 0;
  void OnPlacementChanged() override;

  Vec2 offset_;
  bool trigger_ = false;
  int revision_ = 0;
  mutable Shape worldShape_;
  mutable Ref<Body> body_;
  mutable bool shapeIsStale_ = true;
  mutable bool bodyIsStale_ = true;
  bool awaitsIndex_ = false;
  bool awaitsSimulation_ = false;
};

// A collider that fills a rectangle as well as its shape can.
class SizedCollider : public Collider {
 public:
  static void Describe(Fields<SizedCollider>& fields);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  Vec2 size_{1, 1};
};

class BoxCollider final : public SizedCollider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  // How far from each corner a diagonal cut begins, so that a walker slides over seams.
  void SetCornerCut(float cut);

 private:
  void Trace(Shape& shape, const Affine& place) const override;

  float cornerCut_ = 0;
};

// Round at both ends of its longer side.
class CapsuleCollider final : public SizedCollider {
 private:
  void Trace(Shape& shape, const Affine& place) const override;
};

// Stays a circle under any scale, by taking the larger one.
class CircleCollider final : public Collider {
 public:
  static void Describe(Fields<CircleCollider>& fields);

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void Trace(Shape& shape, const Affine& place) const override;

  float radius_ = 0.5f;
};

// Any closed outlines that do not cross, either way round; one inside another is a hole. Unless it
// is a single convex outline of at most eight points, it collides with no other such polygon.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Fields<PolygonCollider>& fields);

  const std::vector<std::vector<Vec2>>& Paths() const { return paths_; }
  void SetPaths(std::vector<std::vector<Vec2>> paths);
  void CheckContent() const override;

 private:
  void Trace(Shape& shape, const Affine& place) const override;

  std::vector<std::vector<Vec2>> paths_;
};

}  // namespace engine
