/*
 * Helpers for boosts, check points and progress that keep no state of their own: each call reads
 * the inventory, the running level or the scene afresh. An item button carries its ItemType in its
 * data field, which SetItem writes and ItemOf reads back, so a button has to pass through SetItem
 * before the other item functions can use it. Progress is a position's share of the map's width.
 */
#include "ui/level/level_aids.h"

#include <optional>

#include "data/player/char_model.h"
#include "data/running/game_model.h"
#include "data/running/level_window_models.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tilemap/map_object.h"
#include "engine/widgets/list.h"
#include "engine/widgets/stage.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/message.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "skins/Game/UIBtnUseItem.h"
#include "ui/common/item_display.h"
#include "varnok/game_util.h"
#include "world/triggers/save_point.h"

namespace quib::LevelAids {
namespace {

// Compared with the index inside the world, not with the full level id.
constexpr int kBossLevel = 21;
constexpr int kStarsInLevel = 3;
// The ground ray runs along the soles, from this far right of the feet to as far left.
constexpr Vec2 checkGroundOffice{-0.2f, 0};

// An object at x = 30 on a map 120 wide is at 25 percent. This takes the map to start at x = 0,
// and the result isn't clamped.
float ProgressAt(const Object& object) {
  const Ref<TileMap> map = GameController::GetSingleton().GetTiledMap();
  return map ? object.Position().x / map->WorldSize().x * 100 : 0;
}

}  // namespace

std::vector<Ref<ItemButton>> FillItemList(List& list, const Delegate<ItemButton&>& onTap) {
  // Below the limit the list is hidden but still filled, so the caller gets its buttons either
  // way.
  list.visible = GameModel::inst().CurLevel() >= GameDefine::LEVEL_ID_MASK;
  std::vector<Ref<ItemButton>> buttons;
  for (const ItemType type : GameDefine::EnterLevelItems) {
    const Ref<ItemButton> button = ItemButton::CreateInstance();
    SetItem(*button, type);
    // Each listener holds its own copy of onTap, so the caller's delegate needn't outlive this
    // call.
    button->onClick.Add({button.Get(), [button, onTap] { onTap(*button); }});
    list.AddChild(*button);
    buttons.push_back(button);
  }
  return buttons;
}

void SetItem(ItemButton& button, ItemType type) {
  // Set first, because UpdateListItem at the end reads the type back from here.
  button.data = type;
  button.SetSelected(false);
  button.SetIcon(ItemIconUrl(type));
  UpdateListItem(button);
}

// Throws std::bad_any_cast if the button's data holds no ItemType.
ItemType ItemOf(const ItemButton& button) { return std::any_cast<ItemType>(button.data); }

void UpdateListItem(ItemButton& button, bool chosen) {
  const CharModel& inventory = CharModel::inst();
  const ItemType type = ItemOf(button);
  const int count = inventory.GetItemCnt(type);
  const ItemStatus plain = count > 0 ? ItemStatus::HasItem : ItemStatus::NoItem;
  // The enum's value is the page number, so its order must match the skin's pages. A chosen button
  // shows as selected even with a count of 0.
  button.status->Select(static_cast<int>(chosen ? ItemStatus::SelectItem : plain));
  button.txtNum->SetText(std::to_string(count));
  button.txtNum2->SetText(std::to_string(count));
  // Page 1 is for a single item of a kind not used before; a count of 2, or 1 after a first use,
  // gives page 0.
  button.numFreeStatus->Select(count == 1 && !inventory.HasUsedItem(type) ? 1 : 0);
}

bool IsBossLevel() { return PauseModel::GetLevelIndexInWorld() == kBossLevel; }

bool HasFieldTools() { return PauseModel::GetWorldIndex() != 0 && !IsBossLevel(); }

bool CanFindStar() {
  const Ref<HeroData> hero = HeroData::This();
  // Without a hero, the star count alone decides: 2 of 3 stars leaves one to find, 3 leaves none.
  return !(hero && hero->isFindingStar) && GameModel::inst().CurLevelStars() < kStarsInLevel;
}

bool HeroStandsOnTerrain() {
  // Needs a hero in the scene. With the feet at x = 5, the ray runs from 5.2 to 4.8.
  const Vec2 feet = HeroMovementControllor::This()->groundCheck->Position();
  const RayHit hit = Linecast(feet - checkGroundOffice, feet + checkGroundOffice,
                              LayerMask::Of(LayerType::GroundNormal));
  // Being on the ground layer isn't enough: what the ray hits must also have a polygon collider.
  return hit && hit.GetObject().Get<PolygonCollider>();
}

// Checks neither the number held nor the ground, so callers must do that beforehand.
void PlaceCheckPoint() {
  CharModel::inst().UseItem(ItemType::CHECK_POINT, 1, EnumName(AnalyticsPlace::LevelItemManulUse));
  Message::Send(MsgType::CHECK_POINT_ITEM_USED);
}

float GetLevelProgress() {
  const Ref<HeroData> hero = HeroData::This();
  return hero ? ProgressAt(hero->GetObject()) : 0;
}

CheckPointMark GetCheckPointProgress() {
  const Ref<HeroData> hero = HeroData::This();
  const Object* revival = hero ? hero->heroRevivalInfo.savePoint.Get() : nullptr;
  std::optional<CheckPointMark> first;
  for (const Object* object : Singleton<Scene>().AllObjects()) {
    const auto point = object->Get<MapItemRecordPoint>();
    const Ref<Renderer> look = point ? object->Get<Renderer>() : nullptr;
    if (!look || !look->Enabled()) continue;
    const CheckPointMark mark{ProgressAt(*object), point->isActive};
    if (object == revival) return mark;
    // Kept as a fallback while the search goes on, since the hero's own point may come later.
    // "First" means scene order, not the leftmost.
    if (!first) first = mark;
  }
  return first.value_or(CheckPointMark{});
}

void FitToSafeArea(Widget& edge) {
  const float inset = varnok::GameUtil::GetSafeArea().x;
  // A margin of 90 at a content scale of 1.5 makes the marker 60 wide; without a margin it keeps
  // its own width.
  if (inset != 0) edge.SetSize({inset / Singleton<Stage>().ContentScale(), edge.Size().y});
}

}  // namespace quib::LevelAids
