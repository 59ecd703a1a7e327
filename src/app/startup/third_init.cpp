// Starts the outside services and hands out their answers.

#include "data/config/local_cfg_manager.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/core/loom.h"
#include "services/ads/ad_tool.h"
#include "services/remote_switches.h"
#include "services/sdk/third_sdk.h"

namespace quib {

// Its first frame must follow GameInit's, which reads the ad definitions.
class ThirdInit final : public Component {
 public:
  // Stays enabled only if BecomeOnlyInstance accepts this instance.
  void OnCreate() override { SetEnabled(BecomeOnlyInstance(*this)); }

  void OnFirstFrame() override {
    // Added before the SDK calls below, so that a completion event raised early still finds its
    // listener.
    ThirdSDK::AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE, &OnFirebaseInitEvent);
    ThirdSDK::InitSdk(THIRD_SDK_TYPE::TST_FACEBOOK);
    Loom::StartUp();
    Singleton<LogStream>().onLine.Add(&OnLogCallBack);
    AdTool::inst().Init();
  }

  void OnApplicationPause(bool paused) override {
    if (!paused) ThirdSDK::OnActive();
  }

 private:
  void OnFrame() override { ThirdSDK::Update(); }

  // Registers the local ad definitions under their key before the fetch starts. They must have
  // been read by then, which is why GameInit's first frame has to come earlier.
  static void OnFirebaseInitEvent() {
    ThirdSDK::AddRemoteConfig(GameDefine::kRemoteAdConfigKey,
                              LocalCfgManager::inst().GetAdDefineCfg());
    ThirdSDK::FetchRemoteConfig();
  }

  // Forwards two levels and drops the rest; the differing names keep thrown exceptions apart from
  // logged errors in the reports.
  static void OnLogCallBack(LogLevel level, std::string_view condition) {
    if (level == LogLevel::Exception) ThirdSDK::RecordException("DebugException", condition, "");
    if (level == LogLevel::Error) ThirdSDK::RecordException("DebugLogError", condition, "");
  }
};

REGISTER_COMPONENT(ThirdInit);

}  // namespace quib
