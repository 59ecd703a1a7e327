#pragma once

#include <vector>

#include "framework/defs/item_type.h"

namespace quib {

// The counters of one run of a level.
struct GAME_LEVEL_DATA {
  int level = 0;  // its id
  int life = 0;
  float time = 0;  // seconds left
  int coins = 0;
  int stars = 0;  // with those of earlier runs
  int bullets = 0;
  int maxBullets = 0;
  int bulletType = 0;
  std::vector<ItemCollectInfo> autoUserItems;  // chosen on entering, used at the start
  bool isShowLevelStartAd = false;
  int gem = 0;
  std::vector<int> starIndexs;  // ids of the level items taken, with those of earlier runs
};

}  // namespace quib
