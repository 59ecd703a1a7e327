#pragma once

#include "engine/core/named_enum.h"

namespace quib {
namespace GameDefine {

// The collision layers. A bullet layer is named after whom it hurts. content/files/layers.json
// gives content the same names.
NAMED_ENUM(LayerType, Default = 0, Hero = 8, Monster, GroundNormal, GroundIgnoreFromBottom,
           GroundIgnoreFromTop, GroundForMonster, Trap, NoneCollider, BulletForMonster,
           BulletForHero, BulletForAll, MapBottom, Item, WallForHeroClimb, Invisiable, MapLimit);

inline constexpr LayerType LAYER_HERO = LayerType::Hero;
inline constexpr LayerType LAYER_GROUND_IGNORE_TOP = LayerType::GroundIgnoreFromTop;
inline constexpr LayerType LAYER_GROUND_IGNORE_BOTTOM = LayerType::GroundIgnoreFromBottom;
inline constexpr LayerType LAYER_HERO_WALL = LayerType::WallForHeroClimb;

// The renderers' sorting layers, back to front. A renderer is given one by its name.
NAMED_ENUM(SortingLayer, Background = -1371763121, BackEffect, Default, Map, Trap, Role,
           Foreground = 1455178389, ForeEffect);

// An object's tag is one of these names.
NAMED_ENUM(ObjectTag, Hero, Enemy, Block);

}  // namespace GameDefine

using GameDefine::LayerType;

}  // namespace quib
