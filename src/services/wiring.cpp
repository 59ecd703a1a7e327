/*
 * Fills the hooks of the framework and the data layer, so that what happens there reaches
 * analytics, ads and notifications. Events and page views end in ThirdSDK, while the data links
 * lead to the ad tool and the push manager.
 */
#include "services/wiring.h"

#include "data/links.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/wiring.h"
#include "outside/local/ad_card.h"
#include "services/ads/ad_tool.h"
#include "services/ads/house_ad_reach.h"
#include "services/notifications/local_push_manager.h"
#include "services/sdk/third_sdk.h"

namespace quib {

void ConnectServices() {
  Singleton<AnalyticsSink>().onEvent.Add(
      [](const std::string& name, const AnalyticsParams& params) {
        // An event that comes before the service has started is dropped on this path.
        ThirdSDK::SendAnalyticsEvent(name, {params.Entries().begin(), params.Entries().end()});
      });
  FrameworkWiring::Get().onPageShow.Add([](const std::string& page) {
    AnalyticsTool::EventBuild(AnalyticsDefine::PAGE_SHOW, {{AnalyticsDefine::PAGE, page}});
  });
  FrameworkWiring::Get().onCaughtException.Add(
      [](const std::exception& error) { ThirdSDK::RecordException(error); });

  DataLinks& links = DataLinks::Get();
  // Each of these lambdas looks up its singleton only when called, so connecting creates neither
  // the ad tool nor the push manager.
  links.unlockAd = [] { AdTool::inst().UnlockAd(); };
  links.showVideo = [](const std::string& source, Action onReward, Action onClosedOrFail) {
    AdTool::inst().ShowVideo(source, std::move(onReward), std::move(onClosedOrFail));
  };
  links.registGameNotify = [] { LocalPushManager::Instance().RegistGameNotify(); };
  Singleton<outside::HouseAdSubjects>().reachOf = &HouseAdReach;
}

}  // namespace quib
