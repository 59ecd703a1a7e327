#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/tilemap/map_object.h"
#include "tools/content/maps/object_type.h"

namespace content {

inline constexpr float kTilePixels = 64;
inline constexpr float kTileUnits = kTilePixels * engine::kMapExportScale;

// These ids, in a level's progress, mean its taken stars.
constexpr bool IsStarId(int id) { return id >= 800 && id <= 802; }

// The tile layers that a map may have.
inline constexpr std::string_view kWallLayer = "wall";
inline constexpr std::string_view kDecorLayer = "decor";
inline constexpr std::string_view kTerrainLayer = "terrain";
inline constexpr std::string_view kDetailsLayer = "details";
inline constexpr std::string_view kCoverLayer = "cover";

// What the maps of a levels/ folder may contain: its types and its looks. Throws ContentError.
class LevelRules {
 public:
  explicit LevelRules(std::string levelsFolder);

  const std::string& Folder() const { return folder_; }
  const std::map<std::string, ObjectType>& Types() const { return types_; }
  const engine::Value& Looks() const { return looks_; }
  // `where` takes the blame for an unknown name.
  const ObjectType& Type(const std::string& name, engine::Origin where) const;
  const engine::Value& Look(const std::string& name, engine::Origin where) const;

 private:
  std::string folder_;
  std::map<std::string, ObjectType> types_;
  engine::Value looks_;
};

}  // namespace content
