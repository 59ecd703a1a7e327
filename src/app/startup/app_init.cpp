// The bootstrap of the first scene.

#include "data/lang/lang_proxy.h"
#include "engine/core/log.h"
#include "engine/host/preferences.h"
#include "engine/render/compositor.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "framework/defs/game_define.h"
#include "framework/util/game_util.h"
#include "framework/window/win_tool.h"
#include "services/notifications/local_push_manager.h"
#include "services/remote_switches.h"
#include "services/sdk/third_sdk.h"
#include "varnok/time_util.h"

namespace quib {

class AppInit final : public Component {
 public:
  void OnCreate() override {
    for (const THIRD_EVENT_TYPE type : kInitEvents) {
      ThirdEvent::inst().AddListener(type, {this, &AppInit::LoadPreload});
    }
    GameDefine::Init();
  }

  void OnFirstFrame() override {
    Singleton<LogStream>().onLine.Add(&HandleException);
    StartRoutine(WaitInit());
    // Read while the bootstrap waits: the loading screen's first picture would otherwise decode
    // its pages all at once, and its first frame read the texts too, and frames would come late.
    Singleton<Compositor>().Foresee(kLoadingScreenArt);
    StartRoutine(ReadTexts());
  }

  void OnApplicationPause(bool paused) override {
    if (!paused) LocalPushManager::Instance().ClearAll();
  }

  void OnDestroy() override {
    for (const THIRD_EVENT_TYPE type : kInitEvents) {
      ThirdEvent::inst().RemoveListener(type, {this, &AppInit::LoadPreload});
    }
  }

 private:
  static constexpr float kWaitSeconds = 0.5f;
  // The loading screen and the creatures that its logo's effects show.
  static inline const std::vector<std::string> kLoadingScreenArt = {
      "title/landscape", "title/logo", "ui/kit", "actors/portraits", "actors/bee"};
  static constexpr THIRD_EVENT_TYPE kInitEvents[] = {THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE,
                                                     THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE};

  // A tester sees an exception at once; a player's last one is kept for a bug report.
  static void HandleException(LogLevel level, std::string_view condition) {
    if (level != LogLevel::Exception) return;
    // The stack trace, which would follow, is not known.
    const std::string text = std::string(condition) + "\n";
    Guarded([&] {
      if (GameUtil::isDebugBuild() || GameDefine::Switches().TEST_CRASH) {
        WinTool::ShowDialog(text, GameDefine::DialogType::Yes, "Yes", {}, "No", {});
      } else {
        Singleton<Preferences>().SetString(
            "LastError",
            varnok::TimeUtil::FormatLocalNow("yyyy-MM-dd HH:mm:ss:fff ") + "\n" + text);
      }
    });
  }

  Routine WaitInit() {
    co_await Seconds{kWaitSeconds};
    ThirdSDK::InitSdk(THIRD_SDK_TYPE::TST_FIREBASE);
    LoadPreload();
  }

  // A frame later than the pictures, which have begun on their threads by then.
  static Routine ReadTexts() {
    co_await NextFrame{};
    LangProxy::inst();
  }

  void LoadPreload() {
    if (!std::exchange(leaving_, true)) Singleton<Scene>().Load("Preload");
  }

  bool leaving_ = false;
};

REGISTER_COMPONENT(AppInit);

}  // namespace quib
