/*
 * Swaps a marker on the map for a loaded template. The map's properties come in through Init and
 * are kept, because the template is asked for on the first frame and its copies come back later,
 * in OnArrival. The first copy to arrive is put in place and handed the kept properties; later
 * ones are switched off.
 */
#include "level/objects/trigger_prefab.h"

#include "data/config/game_config.h"
#include "data/running/game_model.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/res/res.h"
#include "level/items/item_collect.h"

namespace quib {

void HandOverProperties(const Object& object, TmxObject& mapObject, const MapProperties& props) {
  for (const Ref<ICustomActor>& actor : object.GetAllBelow<ICustomActor>()) {
    if (actor) actor->Init(mapObject, props);
  }
}

void TriggerPrefab::Describe(Fields<TriggerPrefab>& fields) {
  fields.Add("prefab", &TriggerPrefab::prefab_)
      .Add("itemId", &TriggerPrefab::itemId_)
      .Add("starIndex", &TriggerPrefab::starIndex_);
}

void TriggerPrefab::OnCreate() {
  if (const auto collider = GetObject().Get<Collider>()) collider->Remove();
}

void TriggerPrefab::Init(TmxObject&, const MapProperties& props) {
  props_ = props;
  prefab_ = props.Text("prefab", prefab_);
  itemId_ = props.Text("itemId", itemId_);
  starIndex_ = props.Int("starIndex", starIndex_);
}

void TriggerPrefab::OnFirstFrame() {
  // Set before the early exits, so an object with nothing to load also counts as done.
  isDone_ = true;
  if (!itemId_.empty()) {
    const GameConfigInnerItem* item = GameConfig::getInnerItem(ParseInt(itemId_).value_or(-1));
    if (!item) throw MissingObject("the inner item " + itemId_);
    prefab_ = item->prefab;
  }
  if (prefab_.empty() || !GetObject().Get<TmxObject>()) return;
  Res& res = Res::GetSingleton();
  // For a prefab "star" this asks for "star", "Common/star" and the world path followed by "star".
  for (const std::string& folder : {std::string(), std::string("Common/"), res.worldPath}) {
    res.CreateEntity(folder + prefab_, GetObject(), true, {this, &TriggerPrefab::OnArrival},
                     Res::GROUP_GAME);
  }
}

void TriggerPrefab::OnArrival(const Ref<Object>& copy) {
  if (!copy) return;
  // The exchange yields the old flag: false for the first copy, true for later ones. A null copy
  // has returned above and leaves the flag alone.
  if (std::exchange(isLoadSuccess_, true)) {
    copy->SetActive(false);
    return;
  }
  Place(*copy);
  const Ref<ItemCollect> item = copy->Get<ItemCollect>();
  if (!item) return;
  item->starIndex = starIndex_;
  if (item->itemType == ItemType::STAR &&
      GameModel::inst().IsLevelItemGoted(LevelItemId(ItemType::STAR, starIndex_))) {
    // Switches off the holder, not just the copy, when this star was collected before.
    GetObject().SetActive(false);
  }
}

void TriggerPrefab::Place(Object& copy) const {
  auto& mapObject = GetObject().Require<TmxObject>();
  // A box of 128 by 64 gives (64, -64) before the scale: half way across and all the way down.
  copy.SetLocalPosition(mapObject.size * Vec2{0.5f, -1} * kMapExportScale);
  if (const auto item = copy.Get<ItemBase>()) {
    item->OnLevelInit();
    item->PlayAnim("show", {item.Get(), [item] { item->SetIsActived(true); }});
  }
  // Starts at the children, since this object is an ICustomActor too and would otherwise have its
  // own Init called again.
  for (const Object* child : GetObject().Children()) HandOverProperties(*child, mapObject, props_);
}

REGISTER_COMPONENT(TriggerPrefab);

}  // namespace quib
