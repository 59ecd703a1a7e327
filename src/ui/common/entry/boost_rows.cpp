/*
 * Builds a tappable row for each boost on offer, keeps its count in step with what the player
 * holds, and reports the ticked rows. The tick has no variable of its own: the visibility of
 * btnSelect is the state that OnRowTap flips and Selected reads. Each row carries its ItemType in
 * `data`, and the later lookups start from there. Build fills both lists and starts the listener
 * and the highlight cycle, so a second call would add every row again.
 */
#include "ui/common/entry/boost_rows.h"

#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "framework/core/time_manager.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "skins/Common/UIBtnLevelItem.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

using UI::Common::UIBtnLevelItem;

constexpr float kHighlightPause = 0.5f;
constexpr float kAmountInset = 5;

// Throws std::bad_any_cast unless `data` holds exactly an ItemType, which is what NewRow stores.
ItemType TypeOf(const UIBtnLevelItem& row) { return std::any_cast<ItemType>(row.data); }

void ShowCount(UIBtnLevelItem& row, int count) {
  row.value->SetText(std::to_string(count));
  row.value2->SetText(std::to_string(count));
}

// The amount follows the small picture, and the two are centred together.
void ShowAmount(UIBtnLevelItem& row, int amount) {
  const float left = row.titleImg->Box().Centre().x - kAmountInset;
  for (const auto& label : {row.txtTitleCnt, row.txtTitleCnt2}) {
    label->SetText("+" + std::to_string(amount));
    label->SetPosition({left, label->Position().y});
  }
  const float width = row.txtTitleCnt->Size().x;
  // The group grows by the label's width and moves left by half of it: a label 40 wide shifts it
  // by 20, so its middle stays in place.
  row.titleGroup->SetSize(row.titleGroup->Size() + Vec2{width, 0});
  row.titleGroup->SetPosition(row.titleGroup->Position() - Vec2{width / 2, 0});
}

void OnRowTap(UIBtnLevelItem& row) {
  const int held = CharModel::inst().GetItemCnt(TypeOf(row));
  if (held <= 0) {
    row.SetSelected(false);
    row.btnSelect->visible = false;
    MsgExchangeItemAction::inst().Send(TypeOf(row));
    return;
  }
  row.btnSelect->visible = !row.btnSelect->visible;
  // The count previews the spending without taking anything: with 3 held, ticking shows 2 and
  // unticking shows 3 again.
  ShowCount(row, row.btnSelect->visible ? held - 1 : held);
}

Ref<UIBtnLevelItem> NewRow(ItemType type, int amount) {
  Ref<UIBtnLevelItem> row = UIBtnLevelItem::CreateInstance();
  row->data = type;
  row->name = std::to_string(ItemId(type).value);
  row->btnSelect->visible = false;
  row->SetIcon(ItemIconUrl(type));
  if (const auto* item = GameConfig::GetUserItem(type)) row->titleImg->SetUrl(item->titleUrl);
  ShowAmount(*row, amount);
  // A tap on `btnBuy` reaches the row too, and that button shows only while none is held.
  row->onClick.Add({row.Get(), [row] { OnRowTap(*row); }});
  return row;
}

}  // namespace

void BoostRows::Build(Panel& list) {
  for (std::size_t i = 0; i < GameDefine::EnterLevelItems.size(); ++i) {
    const ItemType type = GameDefine::EnterLevelItems[i];
    // The amounts are matched by index, so EnterLevelItemsCnt must be at least as long as
    // EnterLevelItems and in the same order.
    const Ref<Row> row = NewRow(type, GameDefine::EnterLevelItemsCnt[i]);
    list.AddChild(*row);
    itemList_.push_back(row);
    // Decided once, here: a boost used later keeps its place in the highlight cycle.
    if (!CharModel::inst().HasUsedItem(type)) effectItemList_.push_back(row);
  }
  Refresh();
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {this, [this] { Refresh(); }});
  // Highlight takes the index modulo the list's size, which must therefore not be zero.
  if (!effectItemList_.empty()) Highlight(0);
}

void BoostRows::Refresh() const {
  for (const Ref<Row>& row : itemList_) {
    if (!row) continue;
    const int held = CharModel::inst().GetItemCnt(TypeOf(*row));
    row->status->Select(held > 0 ? "hasItem" : "noItem");
    ShowCount(*row, held);
    // Page 1 needs exactly one held of a type never used; two held, or one of a type used before,
    // gives page 0.
    row->numFreeStatus->Select(held == 1 && !CharModel::inst().HasUsedItem(TypeOf(*row)) ? 1 : 0);
  }
}

void BoostRows::Highlight(std::size_t index) {
  // The index keeps growing and wraps here: with 3 rows, 0, 1, 2, 3 pick rows 0, 1, 2, 0.
  const Ref<Row>& row = effectItemList_[index % effectItemList_.size()];
  // A row that is gone ends the cycle, because the next step is scheduled only from a row's own
  // animation.
  if (!row) return;
  const Action next{this, [this, index] { Highlight(index + 1); }};
  row->yoyo->Play({this, [next] { TimeManager::Add(kHighlightPause, next, false); }});
}

std::vector<ItemCollectInfo> BoostRows::Selected() const {
  std::vector<ItemCollectInfo> items;
  for (const Ref<Row>& row : itemList_) {
    const GameConfigUserItem* item = GameConfig::GetUserItem(TypeOf(*row));
    // A ticked row still drops out if its type has no config record or no params, since the first
    // param becomes itemValue.
    if (!row->btnSelect->visible || !item || item->params.empty()) continue;
    items.push_back({.itemType = TypeOf(*row), .itemValue = item->params.front()});
  }
  return items;
}

}  // namespace quib
