#pragma once

#include <gmock/gmock.h>

#include "data/config/local_cfg_manager.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "services/ads/ad_tool.h"
#include "services/remote_switches.h"
#include "services/sdk/third_sdk.h"
#include "services/wiring.h"
#include "tests/support/test_data.h"

namespace quib {

// The game's data with the services connected, but none of them started.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { Connect(); }

  void Connect() {
    LocalCfgManager::inst().Initialize();
    ConnectServices();
    GameDefine::Init();
    game->Schedule(Phase::FrameHooks, &ThirdSDK::Update);
  }

  void StartService() {
    ThirdSDK::InitSdk(THIRD_SDK_TYPE::TST_FIREBASE);
    game.RunFrames(1);
  }

  // The parameters of every event of that name in analytics.jsonl, as JSON.
  std::vector<std::string> Recorded(std::string_view name) const {
    std::vector<std::string> found;
    const std::string file = game.ReadPlayerFile("analytics.jsonl");
    for (const std::string_view line : Split(file, '\n')) {
      if (line.empty()) continue;
      const Value event = Value::Parse(line);
      if (event["name"].AsText() == name) found.push_back(event["params"].ToJson());
    }
    return found;
  }

  TestData game{"constants { MAX_VITALITY: 10 RECOVER_VITALITY_TIME: 300 }"};
};

}  // namespace quib
