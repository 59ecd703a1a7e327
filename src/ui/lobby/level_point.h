#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/engine_names.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace quib {

struct GameConfigLevel;

// The pages of a level point's `ctrlState` and `ctrlType`.
enum class LEVEL_POINT_STATE : std::uint8_t { LOCK, CURRENT, UNLOCK };
enum class LEVEL_TYPE : std::uint8_t { POINT, END_LEVEL, REWARD_BOX };

// One level's button on a world map. The buttons of all worlds name their parts alike.
class LevelPoint {
 public:
  // Names the button after the level's id and shows the level's number.
  LevelPoint(Ref<Button> button, const GameConfigLevel& config);

  Button& GetButton() const { return *button_; }
  const GameConfigLevel& Config() const { return *config_; }

  LEVEL_POINT_STATE GetCtrlState() const;
  void SetCtrlState(LEVEL_POINT_STATE state) const;
  void SetCtrlStar(int stars) const;
  void SetCtrlType(LEVEL_TYPE type) const;
  // Announces the boss, or hides the announcement.
  void SetBossActive(bool isShow) const;

  // Both give null when the chest's template is not cached.
  Ref<Object> SetRewardBox() const;
  Ref<Object> RewardsBox() const;

  // Where the hero's token goes, on the map.
  Vec2 GetHeroPos() const;

 private:
  Ref<Button> button_;
  const GameConfigLevel* config_;
};

}  // namespace quib
