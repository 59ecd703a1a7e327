/*
 * Turns the JSON pieces of a tutorial step into triggers and operations, and carries them out. The
 * factory picks the kind by a name found in the text; Filled parses the text and lets the kind's
 * own function read the members. Triggers answer from the opening's payload or from the levels
 * won, and operations are routines that the tutorial manager awaits in turn. A highlight that
 * finds nothing to point at just ends, and its step still counts as run.
 */
#include "ui/level/tutorial/tutorial_pieces.h"

#include "data/progress/level_manager.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/widgets/button.h"
#include "engine/widgets/stage.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"

namespace quib {
namespace {

// Absent members keep their defaults; a member of the wrong kind throws ContentError.
void Read(const Value& json, std::string_view name, std::string& into) {
  if (const Value* member = json.Find(name)) into = member->AsText();
}
void Read(const Value& json, std::string_view name, int& into) {
  if (const Value* member = json.Find(name)) into = member->AsInt();
}
void Read(const Value& json, std::string_view name, float& into) {
  if (const Value* member = json.Find(name)) into = member->AsFloat();
}
void Read(const Value& json, std::string_view name, bool& into) {
  if (const Value* member = json.Find(name)) into = member->AsBool();
}

// A step must not leave the player in front of a button that no touch can reach.
bool CanBeTapped(const Button& button) {
  if (!button.Showing() || !button.OnStage()) return false;
  // The button's own flag is not enough, as one untouchable ancestor shuts off the whole branch
  // below it.
  for (const Widget* part = &button; part; part = part->Parent()) {
    if (!part->touchable) return false;
  }
  return true;
}

// A dialog that came later stands in front, and a hint would send the player on past it.
bool IsCovered(const Window& target) {
  bool behind = false;
  // The list is read from back to front, so only windows after the target can cover it. With a
  // lobby, a plain panel and a modal dialog in that order, the lobby is covered and the dialog is
  // not. A target that is not listed counts as uncovered.
  for (const Ref<Window>& window : Singleton<Stage>().Windows()) {
    if (window == &target) {
      behind = true;
    } else if (behind && window->modal && window->Showing()) {
      return true;
    }
  }
  return false;
}

template <class Piece, class Fill>
std::unique_ptr<Piece> Filled(std::string_view piece, Fill fill) {
  try {
    const Value json = Value::Parse(piece, "tutorial step");
    if (!json.IsTable()) return nullptr;
    auto made = std::make_unique<Piece>();
    fill(json, *made);
    return made;
  } catch (const ContentError& error) {
    // The half-filled piece is dropped, and the step keeps its others. A lost trigger is thus one
    // condition fewer, and the step holds more easily.
    LogWarning(std::string("A tutorial step has a piece that cannot be read: ") + error.what());
    return nullptr;
  }
}

// Searches the raw text, values included, so the order of the tests in the factory matters: a
// delay piece with "hl" anywhere in it would be taken for a highlight.
bool Names(std::string_view piece, auto kind) { return piece.find(EnumName(kind)) != piece.npos; }

}  // namespace

bool UIOpenTrigger::CheckTriggerd(const Payload& payload) const {
  if (uiopen.empty()) return false;
  const auto change = payload.TryAs<const MsgWindowsChange*>();
  // A payload of another type and a null pointer both count as no match.
  return change && *change && EnumName((*change)->windowId) == uiopen;
}

bool LevelCompleteTrigger::CheckTriggerd(const Payload& /*payload*/) const {
  return LevelManager::inst().IsLevelComplete(complevel);
}

Routine OperateHighLight::Excute() {
  if (!hl) co_return;
  const std::optional<WindowId> id = EnumFromName<WindowId>(hl->ui);
  if (!id) {
    LogError("A tutorial names no window: " + hl->ui);
    co_return;
  }
  const Ref<WindowExtend> window = WindowManager::GetWindow(*id);
  if (!window) co_return;
  const Ref<Panel> skin = window->ContentPane();
  if (!skin) co_return;
  const Ref<Button> button = skin->FindChild(hl->obj).As<Button>();
  if (!button) co_return;

  // Waits until the clouds and any earlier hint are gone and no modal window covers the target. If
  // the window itself goes, the wait ends too, and the next check gives up.
  co_await Until{[&window] {
    return !WinTool::HasWindowOpened(WindowId::CLOUD_EFFECT) &&
           !WinTool::HasWindowOpened(WindowId::HINT_GUIDE) && (!window || !IsCovered(*window));
  }};
  // Frames may have passed since the button was found, so everything is tested anew.
  if (!window || !button || !CanBeTapped(*button)) co_return;
  WinTool::GuideWindowBtn(button, hl->hintTxt, hl->handAni, false);
  // The step lasts as long as the hint is open. When the button goes or can no longer be tapped,
  // the hint is closed here, or it would keep asking for a tap that cannot come.
  while (WinTool::HasWindowOpened(WindowId::HINT_GUIDE)) {
    if (!button || !CanBeTapped(*button)) {
      WinTool::CloseWindow(WindowId::HINT_GUIDE);
      break;
    }
    co_await NextFrame{};
  }
}

Routine OperateDelayTime::Excute() { co_await Seconds{delayTime}; }

namespace TutorialFactory {

std::unique_ptr<ITutorialTrigger> CreateTrigger(std::string_view piece) {
  if (Names(piece, TUTO_TRIGGER_TYPE::uiopen)) {
    return Filled<UIOpenTrigger>(piece, [](const Value& json, UIOpenTrigger& trigger) {
      Read(json, "uiopen", trigger.uiopen);
    });
  }
  if (Names(piece, TUTO_TRIGGER_TYPE::complevel)) {
    return Filled<LevelCompleteTrigger>(piece,
                                        [](const Value& json, LevelCompleteTrigger& trigger) {
                                          Read(json, "complevel", trigger.complevel);
                                        });
  }
  return nullptr;
}

std::unique_ptr<ITutorialOperate> CreateOperate(std::string_view piece) {
  if (Names(piece, TUTO_OPERATE_TYPE::hl)) {
    return Filled<OperateHighLight>(piece, [](const Value& json, OperateHighLight& operate) {
      const Value* hl = json.Find("hl");
      // Without a table under hl the piece is still made, but operate.hl stays null and Excute
      // ends at once.
      if (!hl || hl->IsNull()) return;
      if (!hl->IsTable()) hl->Fail("a highlight is a table");
      operate.hl = std::make_unique<OperateHighLight::Data>();
      Read(*hl, "ui", operate.hl->ui);
      Read(*hl, "obj", operate.hl->obj);
      Read(*hl, "hintTxt", operate.hl->hintTxt);
      Read(*hl, "handAni", operate.hl->handAni);
    });
  }
  if (Names(piece, TUTO_OPERATE_TYPE::delayTime)) {
    return Filled<OperateDelayTime>(piece, [](const Value& json, OperateDelayTime& operate) {
      Read(json, "delayTime", operate.delayTime);
    });
  }
  return nullptr;
}

}  // namespace TutorialFactory
}  // namespace quib
