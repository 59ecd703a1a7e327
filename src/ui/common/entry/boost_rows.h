#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "framework/defs/item_type.h"
#include "framework/engine_names.h"

namespace engine {
class Panel;
}

namespace UI::Common {
class UIBtnLevelItem;
}

namespace quib {

// The boosts that the long layout of the level entry offers to take along.
class BoostRows : public Tracked {
 public:
  void Build(Panel& list);
  // What the level uses by itself at its start.
  std::vector<ItemCollectInfo> Selected() const;

 private:
  using Row = UI::Common::UIBtnLevelItem;

  void Refresh() const;
  // The rows that are free for a first try hop one after the other.
  void Highlight(std::size_t index);

  std::vector<Ref<Row>> itemList_;
  std::vector<Ref<Row>> effectItemList_;
};

}  // namespace quib
