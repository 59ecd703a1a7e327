/*
 * Shows completed achievements one at a time. Messages add ids to a queue whose front is the one
 * on show; the end of its animation removes it and starts the next.
 */
#include "ui/common/dialogs/achievement_tips_window.h"

#include <fmt/format.h>

#include "data/lang/lang_proxy.h"
#include "data/player/achievement_manager.h"
#include "engine/core/log.h"
#include "framework/messages/message.h"

namespace quib {
namespace {

constexpr int kAboveWindows = 999;

}  // namespace

AchievementTipsWindow::AchievementTipsWindow() { SetSortingOrder(kAboveWindows); }

void AchievementTipsWindow::OnInit() {
  SkinnedWindow::OnInit();
  Message::AddListener(MsgType::ACHIEVEMENT_COMPLATE,
                       {this, &AchievementTipsWindow::OnAchievementComplate});
}

void AchievementTipsWindow::OnAchievementComplate(std::optional<int> key) {
  if (!key) return;
  idQueue_.push_back(*key);
  // Only an id that finds the queue empty starts the animation. A second one makes the size 2 and
  // waits for the callback in ShowTips.
  if (idQueue_.size() == 1) ShowTips();
}

void AchievementTipsWindow::ShowTips() {
  RepaintUI();
  ui_->show->Play({this, [this] {
                     // Removed only now, because until then the front id marks that a tip is on
                     // show.
                     idQueue_.pop_front();
                     if (!idQueue_.empty()) ShowTips();
                   }});
}

void AchievementTipsWindow::RepaintUI() {
  const auto& table = AchievementManager::achievementDic();
  const auto entry = table.find(idQueue_.front());
  // An unknown id still plays, with an empty text, so the queue moves on.
  if (entry == table.end()) LogError(fmt::format("No achievement {}", idQueue_.front()));
  ui_->text->SetText(entry == table.end() ? "" : LangProxy::inst().getText(entry->second.title));
}

}  // namespace quib
