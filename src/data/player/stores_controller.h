// Trades: a price in items or a video, for goods that arrive through the CLAIM_REWARD message.
#pragma once

#include <string>
#include <vector>

#include "data/config/item_records.h"
#include "data/item_id.h"
#include "engine/core/delegate.h"

namespace quib::StoresController {

struct Trade {
  static constexpr int kBuilt = -1;

  // A row of the merchandise table, or kBuilt for the row that the four numbers make.
  int typeId = kBuilt;
  engine::Delegate<const GameConfigMerchandise&> succeed = {};
  // A video calls this when it closes, even after `succeed`. One that cannot be shown calls
  // neither.
  engine::Action failed = {};
  // Left alone, the goods are free.
  ItemId consumeType = ItemType::GEM;
  int consumeValue = 0;
  ItemId getType = ItemType::NONE;
  int getValue = 0;
  // Goods paid by video are always shown and granted, and never doubled.
  bool isShowUI = true;
  bool isGetItem = true;
  std::string source = {};
  bool isDouble = false;
};

//   ConvertMerchandise({.getType = ItemType::LIFE, .getValue = 2, .source = "dailyReward"});
void ConvertMerchandise(const Trade& trade);

const std::vector<GameConfigMerchandise>& Merchandise();
// Null when no row has that id.
const GameConfigMerchandise* GetGoodsConfig(int goodsId);
// Empty without a row, and for a row paid by video.
std::string GetGoodsPriceTxt(const GameConfigMerchandise* goods);
std::string GetGoodsPriceTxt(int goodsId);

}  // namespace quib::StoresController
