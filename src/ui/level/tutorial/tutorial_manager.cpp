/*
 * Chooses tutorial steps when windows open and runs them one at a time as routines. Init loads the
 * finished ids and lists the other tutorials. An OPEN_UI message reaches CheckTrigger, which
 * leaves its choice in _curInfo, and OnFrame starts it once no step is running. Only whole
 * tutorials are saved, so after the next Init a half-done one has all its steps before it again.
 */
#include "ui/level/tutorial/tutorial_manager.h"

#include <algorithm>

#include "data/config/game_config.h"
#include "framework/core/core.h"
#include "framework/messages/message.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_manager.h"

namespace quib {
namespace {

// Empty pieces are kept, and the factory drops them with the others it does not know.
template <class Make>
auto Pieces(std::string_view text, Make make) {
  std::vector<decltype(make(text))> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('&', start);
    // For the last piece end is npos, and substr cuts the huge count down to the rest of the text.
    // The split knows no JSON: "a&b" gives "a" and "b", and an & inside a JSON string would cut
    // that piece too.
    if (auto piece = make(text.substr(start, end - start))) pieces.push_back(std::move(piece));
    if (end == text.npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

StepInfo::StepInfo(const GameConfigStep& step)
    : config(step),
      triggers(Pieces(step.trigger, TutorialFactory::CreateTrigger)),
      operates(Pieces(step.operate, TutorialFactory::CreateOperate)) {}

bool StepInfo::Holds(const Payload& payload) const {
  return std::ranges::all_of(triggers,
                             [&](const auto& trigger) { return trigger->CheckTriggerd(payload); });
}

TutorialInfo::TutorialInfo(const GameConfigTutorial& tutorial) : config(tutorial) {
  for (const GameConfigStep& step : config.steps) stepInfos.emplace_back(step);
}

bool TutorialInfo::AllFinished() const {
  // Also true for a tutorial without steps, so CheckTrigger passes it over.
  return std::ranges::all_of(stepInfos, &StepInfo::isFinished);
}

void TutorialManager::Init() {
  // The ids must be read before the list is built, because isTutorialFinished filters it.
  _finishedTutorial = PrefsManager::inst().GetIntArray(PrefsKey::TUTORIAL_FINISH_IDS);
  _tutorialList.clear();
  for (const GameConfigTutorial& tutorial : GameConfig::getConfig().tutorials) {
    if (!isTutorialFinished(tutorial.nId)) {
      _tutorialList.push_back(std::make_shared<TutorialInfo>(tutorial));
    }
  }
  // Removing first leaves a single listener when Init runs again.
  Message::RemoveListener(MsgType::OPEN_UI, {this, &TutorialManager::onOpenUI});
  Message::AddListener(MsgType::OPEN_UI, {this, &TutorialManager::onOpenUI});
}

void TutorialManager::FinishTutorial(int id) {
  if (isTutorialFinished(id)) return;
  _finishedTutorial.push_back(id);
  std::erase_if(_tutorialList, [id](const auto& info) { return info->id() == id; });
  Save();
}

void TutorialManager::FinishAllTutorial() {
  for (const auto& info : _tutorialList) {
    if (!isTutorialFinished(info->id())) _finishedTutorial.push_back(info->id());
  }
  _tutorialList.clear();
  Save();
}

bool TutorialManager::isTutorialFinished(int id) const {
  return std::ranges::find(_finishedTutorial, id) != _finishedTutorial.end();
}

// A later step whose triggers hold goes before an earlier one whose triggers do not.
void TutorialManager::CheckTrigger(const Payload& payload) {
  for (const auto& info : _tutorialList) {
    if (info->AllFinished()) continue;
    for (int step = 0; step < std::ssize(info->stepInfos); ++step) {
      const StepInfo& stepInfo = info->stepInfos[step];
      if (stepInfo.isFinished || !stepInfo.Holds(payload)) continue;
      info->operate = step;
      // If two openings come before the next frame, the later choice replaces the earlier one; an
      // opening that matches nothing leaves it standing.
      _curInfo = info;
      return;
    }
  }
}

void TutorialManager::OnFrame() {
  if (!_curInfo || isExcuting_) return;
  // The tutorial may have been finished by a call between the choice and this frame.
  if (isTutorialFinished(_curInfo->id())) {
    _curInfo = nullptr;
    return;
  }
  // Set before the start: a routine that ended at once would otherwise leave the flag true, and no
  // step would run again.
  isExcuting_ = true;
  StartRoutine(ExcuteTutorial(_curInfo));
}

// What runs is the step chosen before it started: a choice made meanwhile (the hint's own opening
// is one) is forgotten, and a later opening may make it again.
Routine TutorialManager::ExcuteTutorial(std::shared_ptr<TutorialInfo> info) {
  // The reference holds across the waits: stepInfos is not changed after construction, and the
  // routine's own shared_ptr keeps the tutorial alive even when it is erased from the list.
  StepInfo& step = info->stepInfos.at(info->operate);
  for (const auto& operate : step.operates) {
    co_await Core::inst().StartRoutine(operate->Excute());
  }
  step.isFinished = true;
  if (info->AllFinished()) FinishTutorial(info->id());
  info->operate = -1;
  if (_curInfo) _curInfo->operate = -1;
  _curInfo = nullptr;
  isExcuting_ = false;
}

void TutorialManager::Save() const {
  PrefsManager::inst().SetIntArray(PrefsKey::TUTORIAL_FINISH_IDS, _finishedTutorial);
}

}  // namespace quib
