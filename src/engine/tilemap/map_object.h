#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/object.h"
#include "engine/tilemap/map_properties.h"

namespace engine {

class BoxCollider;
class TmxObject;

// World units to a pixel of a map.
inline constexpr float kMapExportScale = 0.01f;

// On the object that stands for a whole map. Its origin is the map's top left corner.
class TileMap final : public Component {
 public:
  static void Describe(Fields<TileMap>& fields);

  Vec2 PixelSize() const;
  Vec2 WorldSize() const { return PixelSize() * kMapExportScale * GetObject().Scale(); }
  Rect WorldArea() const;

  int columns = 0;
  int rows = 0;
  // Pixels.
  Vec2 tileSize;
};

// A component that takes settings from the map object it was placed as.
class ICustomActor : public Interface {
 public:
  virtual void Init(TmxObject& mapObject, const MapProperties& props) = 0;
};

// On every object placed in a map. When it is created, which is after the other components of its
// object and before those of the children, it hands its properties to each ICustomActor on or below
// the object.
class TmxObject : public Component {
 public:
  static void Describe(Fields<TmxObject>& fields);

  void OnCreate() override;

  int id = 0;
  std::string name;
  std::string type;
  // Pixels.
  Vec2 size;
  // Of a polyline or polygon, in the object's space.
  std::vector<Vec2> points;
  MapProperties properties;

 private:
  Value writtenProperties_;
};

// A map object that fills its box like a tile. Its origin is the box's bottom left corner.
class TileObject final : public TmxObject {
 public:
  // World units.
  float TileWidth() const { return size.x * kMapExportScale; }
  float TileHeight() const { return size.y * kMapExportScale; }
  // The same in the object's own space.
  Vec2 GetSize() const;
  // Makes the collider cover the box.
  void SetBox2d(BoxCollider& box) const;
};

}  // namespace engine
