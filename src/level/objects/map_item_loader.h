#pragma once

#include <map>

#include "engine/core/named_enum.h"
#include "engine/scene/object_template.h"
#include "framework/core/singletons.h"

namespace quib {

NAMED_ENUM(MapItemType, FireMace, RollingStones, RollingStones_SNOWFIELD, BlueSnail, GreenSnail,
           Boss2, Boss3, Boss4, Boss5, breakableBrick_desert, breakableBrick_desert1,
           breakableBrick_greenField, breakableBrick_greenField1, breakableBrick_hellworld,
           breakableBrick_hellworld1, breakableBrick_hellworld2, breakableBrick_snowField,
           breakableBrick_snowField1, breakableBrick_sky, breakableBrick_sky1, itemBrick_desert,
           itemBrick_greenField, itemBrick_hellworld, itemBrick_snowField, itemBrick_sky,
           ADRewardBrick_boss, ADRewardBrick_normal);

// The resource path of a type's template.
std::string MapItemPath(MapItemType type);

// In the level's scene: holds the template of every MapItemType.
class MapItemResLoader final : public Component {
 public:
  static Ref<MapItemResLoader> This() { return InstanceOf<MapItemResLoader>(); }

  // Throws for one that did not load.
  const ObjectTemplate& Template(MapItemType type) const;
  void OnCreate() override;

 private:
  std::map<MapItemType, Asset<ObjectTemplate>> templates_;
};

// A map object that makes one of the held templates as its child.
class MapItemLoader final : public Component {
 public:
  static void Describe(Fields<MapItemLoader>& fields);
  void OnFirstFrame() override;
  void CheckContent() const override;

  MapItemType type = MapItemType::FireMace;
};

}  // namespace quib
