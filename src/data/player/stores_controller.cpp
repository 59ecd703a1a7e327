/*
 * Turns a Trade into a payment and, once that is made, into a reward message followed by the
 * caller's callback. The goods are a row of the merchandise table or are built from the trade's
 * own numbers. Items are charged at once, while a video delivers later, when it calls back.
 */
#include "data/player/stores_controller.h"

#include <algorithm>
#include <optional>

#include "data/config/game_config.h"
#include "data/links.h"
#include "data/player/char_model.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/typed_messages.h"

namespace quib::StoresController {
namespace {

bool IsPaidByVideo(const GameConfigMerchandise& goods) {
  return goods.ConsumeType == GameDefine::CONFIG_CONSTANT().TYPE_AD_VIDEO;
}

// Returns a copy in both cases, so the result points neither into the table nor into the trade.
// Empty when the table has no such row.
std::optional<GameConfigMerchandise> GoodsOf(const Trade& trade) {
  if (trade.typeId != Trade::kBuilt) {
    const GameConfigMerchandise* row = GetGoodsConfig(trade.typeId);
    return row ? std::optional(*row) : std::nullopt;
  }
  GameConfigMerchandise goods;
  goods.ConsumeType = trade.consumeType.value;
  goods.ConsumeValue = trade.consumeValue;
  goods.GetType = trade.getType.value;
  goods.GetValue = trade.getValue;
  return goods;
}

void Deliver(const GameConfigMerchandise& goods, const Trade& trade) {
  MsgClaimRewardAction::inst().Send(goods.GetType, goods.GetValue, trade.source, trade.isShowUI,
                                    trade.isGetItem, 0, trade.isDouble);
  trade.succeed(goods);
}

}  // namespace

void ConvertMerchandise(const Trade& trade) {
  const std::string place = EnumName(AnalyticsPlace::Shop);
  const std::optional<GameConfigMerchandise> goods = GoodsOf(trade);
  // Types above 0 are paid from the player's items, so the video branch is reached only by a type
  // of 0 or less.
  const bool isPaidInItems = goods && goods->ConsumeType > 0;
  // UseItem's answer decides: on false nothing is delivered and the trade ends in `failed`, as it
  // does for an unknown row.
  if (isPaidInItems && CharModel::inst().UseItem(goods->ConsumeType, goods->ConsumeValue, place)) {
    Deliver(*goods, trade);
  } else if (goods && !isPaidInItems && IsPaidByVideo(*goods)) {
    // The goods are due even when the shop has closed by the end of the video.
    const Trade plain{.succeed = trade.succeed, .source = trade.source};
    // The callback runs after this function may have returned, so it holds copies and not the
    // reference to `trade`.
    DataLinks::Get().showVideo(place, Unowned([row = *goods, plain] { Deliver(row, plain); }),
                               trade.failed);
  } else {
    trade.failed();
  }
}

const std::vector<GameConfigMerchandise>& Merchandise() {
  return GameConfig::getConfig().merchandises;
}

const GameConfigMerchandise* GetGoodsConfig(int goodsId) {
  // The first row with the id wins. The result points into the config's own vector and is good
  // only while that stays unchanged.
  const auto found = std::ranges::find(Merchandise(), goodsId, &GameConfigMerchandise::typeId);
  return found == Merchandise().end() ? nullptr : &*found;
}

std::string GetGoodsPriceTxt(const GameConfigMerchandise* goods) {
  return goods && !IsPaidByVideo(*goods) ? std::to_string(goods->ConsumeValue) : "";
}

std::string GetGoodsPriceTxt(int goodsId) { return GetGoodsPriceTxt(GetGoodsConfig(goodsId)); }

}  // namespace quib::StoresController
