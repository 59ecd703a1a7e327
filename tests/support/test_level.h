#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/body.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "tests/support/test_data.h"

namespace quib {

struct TestLevelOptions {
  int id = 101;
  // Sets both the frame rate and whether effects show.
  GameDefine::FrameRate rate = GameDefine::FrameRate::High;
  int lives = 5;
  // Level items taken in earlier plays of the level, such as 801 for its second star.
  std::vector<int> takenItems;
};

inline constexpr GameDefine::FrameRate kEveryFrameRate[] = {
    GameDefine::FrameRate::Low, GameDefine::FrameRate::Medium, GameDefine::FrameRate::High};

// A running level without windows, made from a sketch (content/levels/README.md) with the game's
// own templates. Without the HUD nothing counts coins, apples or time: see `collected`.
//
//   TestLevel level("| H   c  \n"
//                   "|########");
//   level.Hold(TestLevel::kRight, 1);
class TestLevel : public TestData {
 public:
  static constexpr MsgSubType kLeft = MsgSubType::LEFT_KEY;
  static constexpr MsgSubType kRight = MsgSubType::RIGHT_KEY;
  static constexpr MsgSubType kJump = MsgSubType::JUMP_KEY;
  static constexpr MsgSubType kAttack = MsgSubType::ATTACK_KEY;

  explicit TestLevel(std::string_view sketch, TestLevelOptions options = {});

  static void Down(MsgSubType key);
  static void Up(MsgSubType key) { Message::Send(MsgType::GAME_PAD_KEY_UP, key); }
  void Hold(MsgSubType key, float seconds);
  // Holds the key just long enough for a physics step to see it.
  void Tap(MsgSubType key);

  static Object& HeroObject() { return Data().GetObject(); }
  static HeroData& Data() { return *HeroData::This(); }
  static HeroMovementControllor& Movement() { return *HeroMovementControllor::This(); }
  static int Lives();

  // In tiles from the sketch's bottom left corner: who stands on the bottom row is at y 1.
  static Vec2 TileOf(const Object& object);
  static Vec2 HeroTile() { return TileOf(HeroObject()); }
  static void PutHeroAt(Vec2 tile);

  // Every T in the map, active or not, in the order of the tree; and the first, which must exist.
  template <class T>
  static std::vector<Ref<T>> All() {
    return Map().GetAllBelow<T>();
  }
  template <class T>
  static T& First() {
    return *Map().GetBelow<T>();
  }
  static Object& Map();

  // Leaves as the way to the lobby does.
  void Leave();

  // Saves what the camera sees as a PNG file, for a look at a failing test.
  static void Shot(const std::string& path);

  // How many of that kind have been collected.
  int Collected(ItemType type) const;
  std::vector<ItemCollectInfo> collected;
  // The deaths of the kill messages that named the hero, blocked or not.
  std::vector<DeathType> hits;
};

}  // namespace quib
