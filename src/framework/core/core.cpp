/*
 * Decides whether play time runs and passes the first frame, the quit and the destruction on to
 * the framework's wiring. Pause, Resume and the ad message each change one of two flags and then
 * work out the engine's hold from both, so the end of an ad cannot lift a pause, nor Resume an
 * ad's hold. The same flags gate the timers' tick in OnFrame.
 */
#include "framework/core/core.h"

#include "engine/scene/fields.h"
#include "framework/core/time_manager.h"
#include "framework/defs/layer_rules.h"
#include "framework/messages/message.h"
#include "framework/save/prefs_manager.h"
#include "framework/window/win_tool.h"
#include "framework/wiring.h"

namespace quib {
namespace {

Routine CallAfterWaiting(float time, Action callback) {
  co_await Seconds{time};
  callback();
}

}  // namespace

REGISTER_COMPONENT(Core);

void Core::OnCreate() {
  // BecomeOnlyInstance has already destroyed the object of a later instance, which must leave
  // before it adds a second ad listener.
  if (!BecomeOnlyInstance(*this)) {
    SetEnabled(false);
    return;
  }
  ApplyLayerRules();
  Message::AddListener(MsgType::ADS_WATCH_CHANGE, {this, [this](bool showing) {
                                                     isWatchAd_ = showing;
                                                     HoldPlayUnlessRunning();
                                                   }});
}

void Core::OnFirstFrame() {
  isPlayState_ = true;
  HoldPlayUnlessRunning();
  FrameworkWiring::Get().onCoreFirstFrame();
}

void Core::OnFrame() {
  if (isPlayState_ && !isWatchAd_) TimeManager::UpdateTime(Time().delta);
}

void Core::OnApplicationQuit() { FrameworkWiring::Get().onCoreQuit(); }

void Core::OnDestroy() {
  // What was stored earlier must reach the file even if gathering the rest fails.
  Guarded(FrameworkWiring::Get().onCoreDestroy);
  if (PrefsManager::inst().hasInit()) PrefsManager::inst().ManualySave();
}

void Core::Pause(bool openPauseWindow) {
  Message::Send(MsgType::GAME_PLAY_STATE, false);
  isPlayState_ = false;
  HoldPlayUnlessRunning();
  if (openPauseWindow) WinTool::OpenWindow(WindowId::PAUSE);
}

void Core::Resume() {
  Message::Send(MsgType::GAME_PLAY_STATE, true);
  // Whatever scale was in force is replaced by 1, not restored; Pause leaves the scale alone.
  Engine::Current().time.scale = 1;
  isPlayState_ = true;
  HoldPlayUnlessRunning();
}

void Core::HoldPlayUnlessRunning() const {
  Engine::Current().HoldPlay(!isPlayState_ || isWatchAd_);
}

RoutineHandle Core::Wait(float time, Action callback) {
  // An empty callback starts no routine and gives an empty handle.
  return callback ? StartRoutine(CallAfterWaiting(time, std::move(callback))) : RoutineHandle();
}

}  // namespace quib
