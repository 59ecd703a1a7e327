#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "framework/engine_names.h"

namespace engine {
class Panel;
}

namespace quib {

class LobbyWindow;
struct GameConfigWorld;

// One world's page of the map: its island, a point for each level and the hero's token. It paints
// the player's progress and turns a tap on a point into that level's entry.
class IWorldControl {
 public:
  virtual ~IWorldControl() = default;

  // Gives the theme's points these levels, in order.
  virtual void Init(const std::vector<int>& levelIndexs) = 0;
  // Puts the token on the selected level, or hides it.
  virtual void InitHero() = 0;
  // Taps a level's point after a short wait.
  virtual void ClickComPoint(int level) = 0;
  // Taps it at once, unless the token stands there.
  virtual void MoveComPoint(int level) = 0;
};

// Null for an unknown world. On a theme that is not that world's, the page stays empty.
std::unique_ptr<IWorldControl> CreateWorld(const Ref<Panel>& themeObj,
                                           const GameConfigWorld& worldConfig,
                                           LobbyWindow& lobbyWindow);

}  // namespace quib
