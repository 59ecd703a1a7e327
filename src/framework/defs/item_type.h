#pragma once

#include "engine/core/named_enum.h"

namespace quib {
namespace GameDefine {

// The numbers are stored in save files and tables; the names are sent to analytics.
NAMED_ENUM(ItemType, NONE, COIN, RATTAN, BULLET, INVINCIBLE, TIME, MAGNET, LIFE, STAR, PIG, BIG,
           GEM, VITALITY, BULLET_BAG, FINDING_STAR, CHECK_POINT, UNLOCK_LEVEL, HERO_PIECE_0 = 200,
           HERO_PIECE_1, HERO_PIECE_2, HERO_PIECE_3, HERO_0 = 400, HERO_1, HERO_2, HERO_3);

}  // namespace GameDefine

using GameDefine::ItemType;

// An item picked up or used in a level: the payload of ITEM_COLLECT and ITEM_USE.
struct ItemCollectInfo {
  static constexpr int kNoStar = -1;

  ItemType itemType = ItemType::NONE;
  int itemValue = 0;
  int starIndex = kNoStar;

  bool operator==(const ItemCollectInfo&) const = default;
};

}  // namespace quib
