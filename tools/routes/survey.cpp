/*
 * Reads the running level's objects and turns them into what the search plans with: a chart of
 * marked cells, a list of errands and the state of a boss. Survey plays a copy of the level and
 * looks at its mechanisms repeatedly, so that moving platforms leave marks along their way. The
 * marks come back through shared bytes, and the links are then read from the level itself.
 * FindErrands uses the chart only to turn positions into cells; its errands hold on to live
 * objects, so they can be asked later whether they are done.
 */
#include "tools/routes/survey.h"

#include <fmt/core.h>

#include "data/running/game_model.h"
#include "engine/physics/physics.h"
#include "engine/tilemap/map_object.h"
#include "framework/defs/game_define.h"
#include "framework/defs/layer_type.h"
#include "level/behaviours/movers.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/items/item_collect.h"
#include "tools/routes/branches.h"
#include "world/bricks/trigger_block.h"
#include "world/climbing/rope.h"
#include "world/climbing/spring.h"
#include "world/climbing/vine.h"
#include "world/monsters/modules/hit_points.h"
#include "world/triggers/climbing_wall.h"
#include "world/triggers/exit_door.h"
#include "world/triggers/pipe.h"
#include "world/triggers/throwing_cannon.h"

namespace routes {
namespace {

using namespace quib;
using GameDefine::TileBite;

constexpr int kSkyRows = 8;
constexpr int kWatchTicks = 320;
// With 320 ticks this makes 80 looks. Longer gaps could leave holes in the trail of a small, fast
// platform.
constexpr int kTicksBetweenLooks = 4;
constexpr auto kGround = LayerMask::Of(LayerType::GroundNormal, LayerType::GroundIgnoreFromBottom);

Object& Map() { return GameController::GetSingleton().GetTiledMap()->GetObject(); }

// Writes marks for a chart.
struct Pen {
  // Marks only add up, so a cell keeps what earlier looks found there. Cells outside the chart are
  // dropped, which lets areas reach beyond it.
  void Mark(Cell cell, int mark) const {
    if (chart.Contains(cell)) marks[chart.IndexOf(cell)] |= mark;
  }
  // Both end cells count, so an area that merely touches the next cell's border can mark that cell
  // too.
  void Mark(const Rect& area, int mark) const {
    const Cell low = chart.CellAt(area.Min());
    const Cell high = chart.CellAt(area.Max());
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) Mark(Cell{x, y}, mark);
    }
  }
  // Marks the cells above the area, where the hero would stand. The line lies 0.1 over the top
  // edge and stops 0.1 short of either side, to keep off neighbours that are only touched.
  void MarkTop(const Rect& area, int mark) const {
    Mark(Rect{area.x + 0.1f, area.Max().y + 0.1f, std::max(area.width - 0.2f, 0.0f), 0}, mark);
  }

  const Chart& chart;
  std::span<std::uint8_t> marks;
};

// Terrain and bricks: all ground that is not a mechanism.
void MarkGround(const Pen& pen) {
  const auto isFixed = [](const RayHit& hit) {
    return hit && (hit.collider.As<PolygonCollider>() || hit.GetObject().Get<TriggerBlock>());
  };
  for (int y = 0; y < pen.chart.rows; ++y) {
    for (int x = 0; x < pen.chart.columns; ++x) {
      // High in the cell, so that a slope's own cell is open.
      const Vec2 probe = pen.chart.CornerOf({x, y}) + Vec2{0.5f, 0.85f} * TileBite;
      // The ray starts 0.85 of a tile up and is one tile long, so it reaches 0.15 of a tile into
      // the cell below and finds ground that is flush with this cell's bottom.
      const RayHit hit = Raycast(probe, kDown, TileBite, kGround);
      if (!isFixed(hit)) continue;
      const Ref<TriggerBlock> brick = hit.GetObject().Get<TriggerBlock>();
      const bool breaks = brick && brick->itemType == ItemType::NONE && !brick->info;
      // At distance 0 the probe itself is inside the ground. That closes the cell only for
      // GroundNormal; the layer that is ignored from below leaves it unmarked.
      if (hit.distance > 0) {
        pen.Mark(Cell{x, y}, Chart::kFooting | Chart::kFloor);
      } else if (hit.GetObject().GetLayer() == LayerType::GroundNormal) {
        pen.Mark(Cell{x, y}, breaks ? Chart::kBrick : Chart::kSolid);
      }
    }
  }
}

void MarkMechanisms(const Pen& pen) {
  for (const Ref<Collider>& collider : Map().GetAllBelow<Collider>()) {
    const Object& object = collider->GetObject();
    // Polygons and bricks are left to MarkGround.
    if (!collider->IsOn() || collider.As<PolygonCollider>() || object.Get<TriggerBlock>()) continue;
    Rect area = collider->Bounds();
    // Shrunk first, since a trap that fills its cell exactly would otherwise mark the neighbours
    // as well.
    if (object.GetLayer() == LayerType::Trap) pen.Mark(area.Grown(-0.1f), Chart::kDanger);
    if (object.Get<ItemSpring>()) pen.MarkTop(area, Chart::kFooting | Chart::kSpring);
    if (object.Get<TriggerWall>() || object.GetAbove<ItemRattan>()) pen.Mark(area, Chart::kFooting);
    if (!kGround.Has(object.GetLayer()) || collider->IsTrigger()) continue;
    // What moves only under the hero is taken to be everywhere in its range.
    if (const auto mover = object.GetAbove<MoveController>(); mover && !mover->isMove) {
      area = Rect::Between(area.Min() + Vec2{mover->leftScope, 0},
                           area.Max() + Vec2{mover->rightScope, 0});
    }
    pen.MarkTop(area, Chart::kFooting);
  }
}

// What the hero can hold on to although it is not there yet, or not at rest.
void MarkHolds(const Pen& pen) {
  for (const Ref<ItemRope>& rope : Map().GetAllBelow<ItemRope>()) {
    // The rope's height is in tiles: with a height of 4 the area is centred 4 tiles straight below
    // its position, and it gets wider with the length to allow for swinging.
    const float length = static_cast<float>(rope->height) * TileBite;
    pen.Mark(Rect::Around(rope->GetObject().Position() + kDown * length, {length / 2, TileBite}),
             Chart::kFooting);
  }
  for (const Ref<TriggerBlock>& brick : Map().GetAllBelow<TriggerBlock>()) {
    if (brick->itemType != ItemType::RATTAN) continue;
    // The vine is still in its brick, so the marks start one tile above the brick's centre, where
    // it will grow.
    const Vec2 root = brick->collider2d->Bounds().Centre();
    pen.Mark(Rect::Between(root + kUp * TileBite, root + kUp * brick->height), Chart::kFooting);
  }
}

void Link(Chart& chart, const Component& entrance, Vec2 exit) {
  // The exit is lifted by 0.1 so that a point right on the ground falls into the open cell above
  // it.
  const Ref<Collider> mouth = entrance.GetObject().Get<Collider>();
  chart.links.push_back({chart.CellAt(mouth->Bounds().Centre()), chart.CellAt(exit + kUp * 0.1f)});
}

void FindLinks(Chart& chart) {
  for (const Ref<TriggerPipe>& pipe : Map().GetAllBelow<TriggerPipe>()) {
    const Object& pair = *pipe->GetObject().Parent()->Parent();
    Link(chart, *pipe, pair.Child(TriggerPipe::KEY_PIPE_OUT).Child("point").Position());
  }
  for (const Ref<SuperCannon>& cannon : Map().GetAllBelow<SuperCannon>()) {
    Link(chart, *cannon, cannon->target->Position());
  }
}

}  // namespace

Chart Survey(Player& player) {
  const TileMap& map = *GameController::GetSingleton().GetTiledMap();
  Chart chart{.origin = map.WorldArea().Min(), .columns = map.columns, .rows = map.rows + kSkyRows};
  const SharedBytes shared(static_cast<std::size_t>(chart.columns) * chart.rows);
  const Pen pen{chart, shared.As<std::uint8_t>()};
  // The copy takes the 320 ticks of play, so the level that the search starts from has not moved
  // on.
  RunOnACopy([&] {
    for (int tick = 0; tick < kWatchTicks; ++tick) {
      // Hopping keeps the hero from resting, which would pause the game.
      player.Play(tick % 50 == 0 ? kJump : 0);
      if (tick % kTicksBetweenLooks == 0) MarkMechanisms(pen);
    }
    MarkGround(pen);
    MarkHolds(pen);
  });
  chart.marks.assign(pen.marks.begin(), pen.marks.end());
  FindLinks(chart);
  return chart;
}

std::vector<Errand> FindErrands(const Chart& chart) {
  constexpr float kStarAboveBrick = 1.3f;
  std::vector<Errand> errands;
  const auto addStar = [&](int index, Vec2 place, unsigned after) {
    const auto isTaken = [index] {
      return GameModel::inst().IsLevelItemGoted(LevelItemId(ItemType::STAR, index));
    };
    errands.push_back({fmt::format("star {}", index + 1), chart.CellAt(place), isTaken, after});
  };

  for (const Ref<TriggerBlock>& brick : Map().GetAllBelow<TriggerBlock>()) {
    if (brick->itemType != ItemType::RATTAN && brick->itemType != ItemType::STAR) continue;
    const Vec2 centre = brick->GetObject().Require<Collider>().Bounds().Centre();
    // Taken before the brick is added, this is the brick's own bit. As the third errand it has
    // index 2 and bit 4, and its star then waits for 4.
    const unsigned butted = 1u << errands.size();
    // The place is the cell under the brick, from where the hero can butt it.
    errands.push_back({"a brick", chart.CellAt(centre + kDown * TileBite),
                       [brick] { return brick->state != BlockState::Init; }});
    if (brick->itemType != ItemType::STAR) continue;
    addStar(std::min(brick->starIndex, 2), centre + kUp * kStarAboveBrick, butted);
  }
  for (const Ref<ItemCollect>& item : Map().GetAllBelow<ItemCollect>()) {
    // Stars inside bricks belong to the loop above, where they wait for their brick.
    if (item->itemType != ItemType::STAR || item->GetObject().GetAbove<TriggerBlock>()) continue;
    addStar(item->starIndex, item->GetObject().Require<Collider>().Bounds().Centre(), 0);
  }
  if (const Boss boss; boss.object) {
    errands.push_back({"the boss", chart.CellAt(boss.object->Position() + kUp * TileBite),
                       [boss] { return boss.IsBeaten(); }});
  }
  const Vec2 door = Map().GetBelow<TriggerGameEnd>()->GetObject().Position();
  // The door comes last because its mask covers the errands listed so far: after five of them it
  // is 32 - 1 = 31, so it waits for them all.
  errands.push_back({"the door", chart.CellAt(door + kUp * TileBite),
                     [] { return GameController::GetSingleton().isGameWin(); },
                     (1u << errands.size()) - 1});
  return errands;
}

// Without a boss the object stays null, and IsBeaten then holds from the start. With several, the
// last one found is kept.
Boss::Boss() {
  for (const Ref<IMonster>& monster : Map().GetAllBelow<IMonster>()) {
    if (monster->IsBoss()) object = monster->AsComponent().GetObject();
  }
}

// A monster gets its hit points when it is first seen.
bool Boss::IsAhead() const { return object && !object->Get<MonsterBuff_Hp>(); }

int Boss::HitPoints() const {
  // Looked up on each call, as the component appears only during play. Its presence is also how
  // IsBeaten tells the 0 after a fight from the 0 before it.
  const Ref<MonsterBuff_Hp> hp = object ? object->Get<MonsterBuff_Hp>() : nullptr;
  return hp ? hp->getCurHp() : 0;
}

}  // namespace routes
