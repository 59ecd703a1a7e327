/*
 * Fights five bosses with key presses alone and then walks out to the door. For each fight the
 * test builds a level text, runs the hero through the gate, and then lets the player look at the
 * boss and set the keys before the game runs a frame. The player keeps its plan between frames in
 * a few counters and flags, so it is called once a frame and made anew for each fight.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tilemap/map_object.h"
#include "framework/defs/layer_type.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_movement.h"
#include "level/items/item_collect.h"
#include "tests/flows/level_flow.h"
#include "tools/playtest/player.h"
#include "world/bosses/boss_module.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

// Through the gate into the arena, and out again past its wall to the door.
constexpr char kCourse[] =
    "G = BossGate to=arena hp=6 index={index}\n"
    "A = Marker name=arena\n"
    "X = BossExit to=after\n"
    "Z = Marker name=after\n"
    "C = CameraRange when=In\n"
    "O = CameraRange when=Out\n"
    "{corners}"
    "|              #{top}#\n"
    "|              #                        #\n"
    "|              #                        #\n"
    "|              #                        #\n"
    "| H    G       # A  X{floor}#  Z        D      \n"
    "|##########################################################\n"
    "|              CCCCCCCCCCCCCCCCCCCCCCCCCCOOOOOOOOOOOOOOOOOOOO";

struct Fight {
  // Goes straight after "b = " in the course, so it can carry more settings, as the fifth does
  // with its corner names.
  const char* boss;
  int index;
  const char* look;
};

constexpr Fight kFights[] = {
    {"Boss1", 0, "greenfield"},
    {"Boss2", 1, "desert"},
    {"Boss3", 2, "snowfield"},
    {"Boss4", 3, "hellworld"},
    {"Boss5 topLeft=tl bottomLeft=bl bottomRight=br", 4, "sky"},
};

std::string Course(const Fight& fight) {
  // The boss at index 4 names three corners, so its course defines and draws the markers t, l and
  // r. For the others {corners} is empty and the rows hold only b.
  const bool flies = fight.index == 4;
  return "look " + std::string(fight.look) + "\n" +
         fmt::format(
             fmt::runtime(kCourse), fmt::arg("index", fight.index),
             fmt::arg("corners", flies ? "t = Marker name=tl\nl = Marker name=bl\n"
                                         "r = Marker name=br\n"
                                       : ""),
             fmt::arg("top", flies ? "   t             b     " : "                        "),
             fmt::arg("floor", flies ? "l          r     " : "           b     "));
}

// Plays with the keys alone: keeps its distance, throws apples at the boss, and jumps over it when
// cornered.
class Player {
 public:
  explicit Player(TestGame& game) : game_(game) {}

  void Set(const char* key, bool down) {
    // Only changes reach the game, so a caller can state the wanted key on every frame. A new key
    // starts as up, since the map creates it as false.
    if (held_[key] == down) return;
    held_[key] = down;
    game_.Run(fmt::format("{} {}", down ? "down" : "up", key));
  }

  void Release() {
    // Set finds these keys already in the map and adds none, so the loop stays valid.
    for (auto& [key, down] : held_) Set(key.c_str(), false);
  }

  // One frame of play.
  void Play(const MonsterBuff_Boss& boss, const Collider& box) {
    const Vec2 hero = HeroData::This()->GetObject().Position();
    const Rect body = box.Bounds();
    const float dx = body.Centre().x - hero.x;
    const char* toward = dx > 0 ? "right" : "left";
    const char* away = dx > 0 ? "left" : "right";
    const auto& movement = *HeroMovementControllor::This();
    const BossState state = boss.bossState();
    const bool high = body.Min().y > hero.y + 1.2f;
    const bool near = std::abs(dx) < body.width / 2 + 2.2f;
    ++frame_;
    Set("attack", false);
    // A jump of 28 frames is two presses: the key is up at 28, down from 27 to 18, up from 17 to
    // 14, down from 13 to 4, and up for the last three.
    Set("jump", jumpFrames_ > 0 && jumpFrames_-- % 14 > 3);
    // The direction keys stay as they were when the jump began.
    if (jumpFrames_ > 0) return;

    const auto run = [&](const char* way) {
      Set(way == toward ? away : toward, false);
      Set(way, true);
    };
    const auto jumpOver = [&] {
      jumpFrames_ = 28;
      run(toward);
    };
    // The nearest dropped apple, when the hero has none left.
    const ItemCollect* nearest = nullptr;
    // The search runs only without apples, so a nearest that is not null also means the hero has
    // run out.
    if (GameModel::inst().CurLevelApples() == 0) {
      for (const auto& item : ItemCollect::allUseCollect()) {
        if (!item || item->itemType != ItemType::BULLET || !item->IsActived()) continue;
        const float gap = std::abs(item->GetObject().Position().x - hero.x);
        if (!nearest || gap < std::abs(nearest->GetObject().Position().x - hero.x))
          nearest = &*item;
      }
    }
    const auto fetch = [&] {
      const Vec2 apple = nearest->GetObject().Position();
      if (apple.y > hero.y + 1.3f && std::abs(apple.x - hero.x) < 0.8f && movement.isGround()) {
        jumpFrames_ = 28;
      }
      if (std::abs(apple.x - hero.x) > 0.2f) return run(apple.x > hero.x ? "right" : "left");
      Set("left", false);
      Set("right", false);
    };
    const BossState was = last_;
    last_ = state;
    switch (state) {
      case BossState::leapAttack:
      case BossState::fallenAttack: {
        // Off the spot that it aims at: away from it, or past it when a wall is near.
        if (state != was) {
          // Decided once as the attack starts, then kept. With the boss on the right the ray goes
          // left: a free way makes dodge_ false and the hero runs left; a wall within 3 makes it
          // true and he runs right, past the boss.
          const bool room = !Raycast(hero + kUp * 0.5f, dx > 0 ? kLeft : kRight, 3,
                                     LayerMask::Of(LayerType::GroundNormal));
          dodge_ = room == (dx < 0);
        }
        // Its take-off is where it dropped its apples, and it lands far from there.
        if (nearest && high) return fetch();
        return run(dodge_ ? "right" : "left");
      }
      case BossState::DashAttack:
        // Straight up, and let it pass below.
        if (!high && std::abs(dx) < 4.5f) {
          Set(toward, false);
          Set(away, false);
          if (movement.isGround()) jumpFrames_ = 28;
          return;
        }
        break;
      case BossState::kowtowAttack:
      case BossState::BiuBiuBiuAttack:
        // What falls or flies at where the hero stood misses one who keeps moving.
        if (frame_ % 60 == 0) dodge_ = !dodge_;
        if (!near || !high) return run(dodge_ ? "left" : "right");
        break;
      default: break;
    }
    if (near && !high) {
      // The count rises only while the hero is on the ground, so the 17th such frame near the boss
      // starts a jump. Within 1.2 of the boss's edge he jumps without waiting.
      if (movement.isGround() && (cornered_++ > 15 || std::abs(dx) < body.width / 2 + 1.2f)) {
        return jumpOver();
      }
      return run(away);
    }
    cornered_ = 0;
    if (nearest) return fetch();
    // An apple flies 12 tiles.
    if (std::abs(dx) > body.width / 2 + 6) return run(toward);
    Set(away, false);
    const bool facing = movement.IsFaceRight() == (dx > 0);
    Set(toward, !facing);
    const float appleY = hero.y + 0.64f;
    const bool level = body.Min().y < appleY && body.Max().y > appleY;
    if (!level && movement.isGround() && frame_ % 30 == 0) jumpFrames_ = 28;
    // The key goes up at the start of the next frame, so each throw is a new press.
    if (facing && level && frame_ % 12 == 0) Set("attack", true);
  }

 private:
  TestGame& game_;
  std::map<std::string, bool> held_;
  int frame_ = 0;
  int jumpFrames_ = 0;
  int cornered_ = 0;
  // True means right when dodging a leap, but left when dodging what falls or flies.
  bool dodge_ = false;
  BossState last_ = BossState::none;
};

TEST(BossFights, AreWonWithTheKeysAloneAndLeadOutToTheDoor) {
  for (const Fight& fight : kFights) {
    SCOPED_TRACE(fight.boss);
    LevelFlow game(fmt::format("b = {}\n{}", fight.boss, Course(fight)).c_str(), 102);
    game.Run("down right \n wait 1.5 \n up right \n wait 2");
    const auto boss = GameController::GetSingleton()
                          .GetTiledMap()
                          ->GetObject()
                          .GetBelow<MonsterStateController>();
    ASSERT_TRUE(boss);
    const auto& box = boss->GetObject().Require<Collider>();
    const int lives = GameModel::inst().CurCharLife();
    Player player(game);
    // At most 7500 frames, so a fight that drags on ends in a failure that prints the hit points
    // left.
    for (int frame = 0; frame < 50 * 150 && !boss->IsDead(); ++frame) {
      player.Play(boss->GetObject().Require<MonsterBuff_Boss>(), box);
      game.Driver().RunFrame();
    }
    ASSERT_TRUE(boss->IsDead()) << boss->GetObject().Require<MonsterBuff_Hp>().getCurHp();
    // It takes a hit now and then, as players do, but never the last life.
    EXPECT_GT(GameModel::inst().CurCharLife(), 0) << "of " << lives;
    player.Release();

    // The way out appears; through it, and on to the door.
    Object& exit = *Object::Find("BossExit");
    const float exitX = exit.Child("In").Position().x;
    game.Run(HeroData::This()->GetObject().Position().x < exitX ? "down right" : "down left");
    game.WaitUntil([&] { return HeroData::This()->GetObject().Position().x > exitX + 6; }, 8);
    game.Run("up left \n up right \n down right");
    game.WaitUntil([] { return GameController::GetSingleton().isGameWin(); }, 8);
    game.Run("up right");
  }
}

}  // namespace
}  // namespace quib
