/*
 * Shows the coin count and plays the coin tweens one after the other. Counters enter a shared list
 * when built, and each access to it first drops those that are gone, so its last entry is the
 * newest alive. Tweens wait paused until CheckTweenQuene starts the first; each completion then
 * starts the next.
 */
#include "ui/common/com_coin.h"

#include <vector>

#include "data/player/char_model.h"
#include "framework/messages/message.h"

namespace UI::Common {
namespace {

using namespace quib;

struct CoinCounters {
  std::vector<Ref<UIComCoin>> all;
};

// Oldest first.
std::vector<Ref<UIComCoin>>& LiveCounters() {
  std::vector<Ref<UIComCoin>>& all = Singleton<CoinCounters>().all;
  std::erase_if(all, [](const Ref<UIComCoin>& counter) { return !counter; });
  return all;
}

}  // namespace

Ref<UIComCoin> UIComCoin::inst() {
  return LiveCounters().empty() ? nullptr : LiveCounters().back();
}

void UIComCoin::UpdateCoinWithoutTopCom(int coin) {
  const auto& counters = LiveCounters();
  // Written as `i + 1 < size` because `size - 1` would wrap around on an empty list. Of three
  // counters, 0 and 1 are updated and 2 is left.
  for (std::size_t i = 0; i + 1 < counters.size(); ++i) counters[i]->UpdateCoin(coin);
}

void UIComCoin::OnBuilt() {
  UIComCoinBase::OnBuilt();
  LiveCounters().emplace_back(this);
  onAddedToStage.Add({this, &UIComCoin::OnAddedToStage});
}

void UIComCoin::OnAddedToStage() {
  // Removed at once, so that a return to the stage does not read the inventory again.
  onAddedToStage.Remove({this, &UIComCoin::OnAddedToStage});
  InitView();
  InitControl();
}

void UIComCoin::InitControl() { btnAdd->onClick.Add({this, &UIComCoin::OnAddClick}); }

void UIComCoin::Dispose() {
  // The running tween's completion calls back into this object, so the tweens go first.
  ReleaseTween();
  UIComCoinBase::Dispose();
}

void UIComCoin::InitView() { UpdateCoin(CharModel::inst().GetItemCnt(ItemType::COIN)); }

void UIComCoin::UpdateCoin(int coin) {
  coin_ = coin;
  UpdateCoinText();
}

void UIComCoin::UpdateCoinText(int /*coin*/) { txtCoin->SetText(std::to_string(coin_)); }

void UIComCoin::QueueTween(const Tween& tween) {
  tween.Pause();
  lstTweenQuene_.push_back(tween);
}

void UIComCoin::CheckTweenQuene() {
  // A running tween stays at the front until it completes, so ReleaseTween reaches it too.
  if (inTween_ || lstTweenQuene_.empty()) return;
  inTween_ = true;
  lstTweenQuene_.front().OnComplete({this, &UIComCoin::OnTweenComplete}).Resume();
}

void UIComCoin::OnTweenComplete() {
  lstTweenQuene_.pop_front();
  // Cleared before CheckTweenQuene, which would otherwise refuse to start the next tween.
  inTween_ = false;
  if (lstTweenQuene_.empty()) {
    InitView();
    Message::Send(MsgType::COIN_FLY_END);
  }
  CheckTweenQuene();
}

void UIComCoin::ReleaseTween() {
  for (const Tween& tween : lstTweenQuene_) tween.Kill();
  lstTweenQuene_.clear();
  inTween_ = false;
}

}  // namespace UI::Common
