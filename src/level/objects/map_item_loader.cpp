/*
 * Loads one template per map item type when the level's loader is created, and lets each
 * MapItemLoader instantiate its own on its first frame.
 */
#include "level/objects/map_item_loader.h"

#include "engine/scene/fields.h"

namespace quib {

std::string MapItemPath(MapItemType type) {
  const std::string name = EnumName(type);
  const auto folder = [&]() -> std::string {
    // The folder follows from the order of the enum, so a new type must be inserted within its
    // group. GreenSnail lies under "Actors/Monster/", and Boss2 becomes
    // "Actors/Boss/Boss2/Boss2_xxx".
    if (type < MapItemType::BlueSnail) return "Trap/";
    if (type < MapItemType::Boss2) return "Actors/Monster/";
    if (type <= MapItemType::Boss5) return "Actors/Boss/" + name + "/";
    return "Brick/";
  };
  return folder() + name + "_xxx";
}

void MapItemResLoader::OnCreate() {
  // A second loader removes its own object and leaves the first in charge.
  if (This()) {
    GetObject().Destroy();
    return;
  }
  InstanceOf<MapItemResLoader>() = this;
  for (const Enumerator& entry : Enumerators<MapItemType>()) {
    const auto type = static_cast<MapItemType>(entry.value);
    templates_[type] = LoadAsset<ObjectTemplate>(MapItemPath(type));
  }
}

const ObjectTemplate& MapItemResLoader::Template(MapItemType type) const {
  // A failed load still has its map entry, so it surfaces here, with its path, when the type is
  // first asked for.
  if (!templates_.at(type)) throw MissingObject(MapItemPath(type));
  return *templates_.at(type);
}

void MapItemLoader::Describe(Fields<MapItemLoader>& fields) {
  fields.Add("type", &MapItemLoader::type);
}

void MapItemLoader::OnFirstFrame() {
  Instantiate(MapItemResLoader::This()->Template(type), &GetObject()).SetLocalPosition({});
}

void MapItemLoader::CheckContent() const { RequireAsset<ObjectTemplate>(MapItemPath(type)); }

REGISTER_COMPONENT(MapItemResLoader);
REGISTER_COMPONENT(MapItemLoader);

}  // namespace quib
