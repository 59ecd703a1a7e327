// What the reward windows showed, and what the inventory did meanwhile.
#pragma once

#include <map>
#include <string>

#include "data/config/game_config.h"
#include "engine/core/named_enum.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loader.h"
#include "tests/support/test_game.h"
#include "ui/common/item_display.h"

namespace quib {

// Item type to count, without the empty ones.
using Holdings = std::map<int, int>;

inline Holdings Held() {
  Holdings held;
  for (const Enumerator& type : Enumerators<ItemType>()) {
    if (const int count = TestGame::Count(type.value)) held[type.value] = count;
  }
  return held;
}

// What changed from `before` to now.
inline Holdings Change(const Holdings& before) {
  Holdings change;
  Holdings after = Held();
  for (const auto& [type, count] : before) after[type] -= count;
  for (const auto& [type, count] : after) {
    if (count != 0) change[type] = count;
  }
  return change;
}

// A prize as a window shows it: an item's icon and a count.
struct ShownPrize {
  std::string icon;
  int count = 0;

  // The item whose icon it is; NONE when the icon is ambiguous or unknown.
  int Type() const {
    int found = 0;
    for (const GameConfigUserItem& item : GameConfig::getConfig().userItems) {
      if (ItemIconUrl(item.uId) != icon) continue;
      if (found != 0) return 0;
      found = item.uId;
    }
    return found;
  }
};

// "x3" or "+3" read as 3.
inline int CountIn(const std::string& text) { return std::stoi(text.substr(1)); }

inline std::string IconOf(WindowId window, std::string_view path) {
  return playtest::FindWidget(window, path).As<Loader>()->Url();
}

// What a claim window shows.
inline ShownPrize Claimed() {
  return {IconOf(WindowId::CLAIM_REWARD, "rewardIcon"),
          CountIn(TestGame::Text(WindowId::CLAIM_REWARD, "rewardValue"))};
}

}  // namespace quib
