/*
 * Registers the map components with their stored fields, converts pixel sizes to world units and
 * hands each placed object's properties to its actors.
 */
#include "engine/tilemap/map_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace engine {

void TileMap::Describe(Fields<TileMap>& fields) {
  fields.Add("columns", &TileMap::columns).Add("rows", &TileMap::rows);
  fields.Add("tileSize", &TileMap::tileSize);
}
REGISTER_COMPONENT(TileMap);

Vec2 TileMap::PixelSize() const {
  return tileSize * Vec2{static_cast<float>(columns), static_cast<float>(rows)};
}

Rect TileMap::WorldArea() const {
  const Vec2 corner = GetObject().Position();
  const Vec2 size = WorldSize();
  // World y points up and the origin is the top left corner, so an origin at y 5 with a height of
  // 3 gives a rectangle from y 2.
  return {corner.x, corner.y - size.y, size.x, size.y};
}

void TmxObject::Describe(Fields<TmxObject>& fields) {
  fields.Add("id", &TmxObject::id).Add("name", &TmxObject::name).Add("type", &TmxObject::type);
  fields.Add("size", &TmxObject::size).Add("points", &TmxObject::points);
  fields.Add("properties", &TmxObject::writtenProperties_);
}
REGISTER_COMPONENT(TmxObject);

void TmxObject::OnCreate() {
  for (const auto& [key, value] : writtenProperties_.Members()) {
    properties.push_back({key, value.AsText()});
  }
  // Runs after the properties are filled, since Init receives them. Each reference is tested
  // because an earlier Init may have destroyed its actor.
  for (const Ref<ICustomActor>& actor : GetObject().GetAllBelow<ICustomActor>()) {
    if (actor) Guarded([&] { actor->Init(*this, properties); });
  }
}

REGISTER_COMPONENT(TileObject);

Vec2 TileObject::GetSize() const {
  const Vec2 scale = GetObject().LocalScale();
  // Dividing cancels the object's scale: 64 pixels are 0.64 units, or 0.32 at scale 2.
  return {TileWidth() / scale.x, TileHeight() / scale.y};
}

void TileObject::SetBox2d(BoxCollider& box) const {
  box.SetSize(GetSize());
  box.SetOffset(GetSize() / 2);
}

}  // namespace engine
