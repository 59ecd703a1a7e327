#include "services/remote_switches.h"

#include "data/lang/lang_proxy.h"
#include "engine/core/log.h"
#include "engine/host/preferences.h"
#include "framework/defs/game_define.h"
#include "framework/save/prefs_key.h"
#include "framework/util/game_util.h"
#include "services/ads/ad_define.h"
#include "services/ads/ad_tool.h"
#include "services/ads/native_unit.h"
#include "services/sdk/third_sdk.h"
#include "varnok/json_utils.h"
#include "varnok/text_util.h"

namespace quib::GameDefine {
namespace {

constexpr int kDefaultAdGroups = 4;
constexpr int kNoGroup = -1;
constexpr int kDefaultNativeFullClicks = 5;

Preferences& Prefs() { return Singleton<Preferences>(); }

// These leave the field as it is unless the value has its type.
void Take(const Value& value, std::string& field) {
  if (value.IsText()) field = value.AsText();
}
void Take(const Value& value, bool& field) {
  if (value.IsBool()) field = value.AsBool();
}
void Take(const Value& value, float& field) {
  if (value.IsNumber()) field = value.AsFloat();
}
void Take(const Value& value, int& field) {
  if (value.IsInteger() && std::in_range<int>(value.AsInt64())) field = value.AsInt();
}

// A switch that the text leaves out is cleared.
template <typename T>
void TakeSwitch(const Value& value, T& field) {
  if (value.IsNull()) field = T{};
  Take(value, field);
}

std::string RemoteText(const std::string& key) {
  return ThirdSDK::GetRemoteConfigValue(key).value_or(outside::RemoteValue{}).text;
}

void ApplySwitches(const std::string& text) {
  SwitchValues& switches = Switches();
  const GameDefineInfo current{.AB_TEST_GROUP_RATIO = switches.AB_TEST_GROUP_RATIO,
                               .CHECK_NETWORK_LEVEL = switches.CHECK_NETWORK_LEVEL,
                               .IS_CHECK_NETWORK = switches.IS_CHECK_NETWORK,
                               .ACTIVE_LANGUAGE = switches.ACTIVE_LANGUAGE,
                               .TEST_CRASH = switches.TEST_CRASH};
  const std::optional<GameDefineInfo> info = GameDefineInfo::Read(text, current);
  if (!info) return;
  // Whether beginners get a first reward is the game's own choice, not the remote side's.
  switches.AB_TEST_GROUP_RATIO = info->AB_TEST_GROUP_RATIO;
  switches.CHECK_NETWORK_LEVEL = info->CHECK_NETWORK_LEVEL;
  switches.IS_CHECK_NETWORK = info->IS_CHECK_NETWORK;
  switches.ACTIVE_LANGUAGE = info->ACTIVE_LANGUAGE;
  switches.TEST_CRASH = info->TEST_CRASH;
  LogInfo("RemoteConfig: " + text);
  LogInfo(varnok::TextUtil::Format("IS_A_TEST_GROUP: {0}", IS_A_TEST_GROUP()));
}

void ApplyFullAdGroup(const std::vector<AdDefineInfo::FullAdConfig>& groups,
                      const std::string& text) {
  if (MAX_AD_GROUP() != std::ssize(groups)) {
    SetMAX_AD_GROUP(static_cast<int>(groups.size()));
    Prefs().SetInt(KEY_FULL_AD_GROUP_INDEX, kNoGroup);
  }
  const int index = FULL_AD_GROUP_INDEX();
  if (index < 0 || index >= std::ssize(groups)) {
    LogError("AdDefineInfo: NativeFull Config size is wrong :" + text);
    return;
  }
  ADDefine::inst().AD_UNIT_NATIVE_FULL = groups[index].AD_UNIT_NATIVE_FULL;
  ADDefine::inst().FULL_LAYOUT_TYPE = groups[index].FULL_LAYOUT_TYPE;
}

}  // namespace

void Init() {
  ThirdSDK::AddListener(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS, &FetchRemoteConfig);
}

void SetAdConfig(const std::string& text) {
  const std::optional<AdDefineInfo> info = AdDefineInfo::Read(text);
  if (!info) return;

  ADDefine& units = ADDefine::inst();
  units.AD_UNIT_INT_NORMAL = info->AD_UNIT_INT_NORMAL;
  units.AD_UNIT_INT_RESUME = info->AD_UNIT_INT_RESUME;
  units.AD_UNIT_REWARD = info->AD_UNIT_REWARD;
  units.AD_UNIT_BANNER = info->AD_UNIT_BANNER;
  units.AD_UNIT_NATIVE_CARD = info->AD_UNIT_NATIVE_CARD;
  units.AD_UNIT_NATIVE_BANNER = info->AD_UNIT_NATIVE_BANNER;
  AdTool::inst().SetMaxNativeFullClick(info->MAX_NATIVE_FULL_CLICK);
  if (info->FULL_AD_CONFIGS) ApplyFullAdGroup(*info->FULL_AD_CONFIGS, text);
}

void FetchRemoteConfig() {
  ApplySwitches(RemoteText(kRemoteSwitchesKey));

  const std::string ad = RemoteText(kRemoteAdConfigKey);
  if (ad.empty()) return;
  SetAdConfig(ad);
  AdTool::inst().RequestDefault("Finish Remote");
  LogInfo("AdDefineInfo: " + ad);
}

bool IS_A_TEST_GROUP() {
  std::string group = Prefs().GetString(PrefsKey::AB_TEST_GROUP);
  if (group.empty() && LangueModel::inst().langueCode == Switches().ACTIVE_LANGUAGE) {
    group = GameRandom().Fraction() < Switches().AB_TEST_GROUP_RATIO ? "A" : "B";
    Prefs().SetString(PrefsKey::AB_TEST_GROUP, group);
    ThirdSDK::SetUserProperty(group);
  }
  return group == "A";
}

int MAX_AD_GROUP() { return Prefs().GetInt(KEY_FULL_AD_GROUP_MAX, kDefaultAdGroups); }

void SetMAX_AD_GROUP(int groups) { Prefs().SetInt(KEY_FULL_AD_GROUP_MAX, groups); }

int FULL_AD_GROUP_INDEX() {
  int index = Prefs().GetInt(KEY_FULL_AD_GROUP_INDEX, kNoGroup);
  if (index != kNoGroup) return index;
  // No rule of play depends on the group, so the draw leaves the game's own numbers alone.
  index = CosmeticRandom().Int(0, MAX_AD_GROUP());
  Prefs().SetInt(KEY_FULL_AD_GROUP_INDEX, index);
  ThirdSDK::SetUserProperty("type" + std::to_string(index));
  return index;
}

float AppScaleFactor() {
  struct Cache {
    float factor = GameUtil::GetScaleFactor();
  };
  return Singleton<Cache>().factor;
}

}  // namespace quib::GameDefine

namespace quib {

using GameDefine::Take;
using GameDefine::TakeSwitch;

std::optional<GameDefineInfo> GameDefineInfo::Read(const std::string& text,
                                                   const GameDefineInfo& current) {
  const Value value = varnok::JsonUtils::ParseOrNull(text);
  if (!value.IsTable()) return std::nullopt;
  GameDefineInfo info = current;
  TakeSwitch(value["AB_TEST_GROUP_RATIO"], info.AB_TEST_GROUP_RATIO);
  TakeSwitch(value["CHECK_NETWORK_LEVEL"], info.CHECK_NETWORK_LEVEL);
  TakeSwitch(value["IS_CHECK_NETWORK"], info.IS_CHECK_NETWORK);
  TakeSwitch(value["ACTIVE_LANGUAGE"], info.ACTIVE_LANGUAGE);
  TakeSwitch(value["TEST_CRASH"], info.TEST_CRASH);
  TakeSwitch(value["IS_BEGINNER_FIRST_REWARD"], info.IS_BEGINNER_FIRST_REWARD);
  return info;
}

std::optional<AdDefineInfo> AdDefineInfo::Read(const std::string& text) {
  const Value value = varnok::JsonUtils::ParseOrNull(text);
  if (!value.IsTable()) return std::nullopt;
  const ADDefine& units = ADDefine::inst();
  AdDefineInfo info{.AD_UNIT_INT_NORMAL = units.AD_UNIT_INT_NORMAL,
                    .AD_UNIT_INT_RESUME = units.AD_UNIT_INT_RESUME,
                    .AD_UNIT_REWARD = units.AD_UNIT_REWARD,
                    .AD_UNIT_BANNER = units.AD_UNIT_BANNER,
                    .AD_UNIT_NATIVE_CARD = units.AD_UNIT_NATIVE_CARD,
                    .AD_UNIT_NATIVE_BANNER = units.AD_UNIT_NATIVE_BANNER};
  Take(value["AD_UNIT_INT_NORMAL"], info.AD_UNIT_INT_NORMAL);
  Take(value["AD_UNIT_INT_RESUME"], info.AD_UNIT_INT_RESUME);
  Take(value["AD_UNIT_REWARD"], info.AD_UNIT_REWARD);
  Take(value["AD_UNIT_BANNER"], info.AD_UNIT_BANNER);
  Take(value["AD_UNIT_NATIVE_CARD"], info.AD_UNIT_NATIVE_CARD);
  Take(value["AD_UNIT_NATIVE_BANNER"], info.AD_UNIT_NATIVE_BANNER);

  const Value& cap = value["MAX_NATIVE_FULL_CLICK"];
  info.MAX_NATIVE_FULL_CLICK = cap.IsNull() ? GameDefine::kDefaultNativeFullClicks
                                            : varnok::ad::Native::instance().MAX_FULL_CLICK_CNT;
  Take(cap, info.MAX_NATIVE_FULL_CLICK);

  if (const Value& groups = value["FULL_AD_CONFIGS"]; groups.IsList()) {
    info.FULL_AD_CONFIGS.emplace();
    for (const Value& group : groups.Items()) {
      FullAdConfig& config = info.FULL_AD_CONFIGS->emplace_back(
          FullAdConfig{units.AD_UNIT_NATIVE_FULL, units.FULL_LAYOUT_TYPE});
      Take(group["AD_UNIT_NATIVE_FULL"], config.AD_UNIT_NATIVE_FULL);
      Take(group["FULL_LAYOUT_TYPE"], config.FULL_LAYOUT_TYPE);
    }
  }
  return info;
}

}  // namespace quib
