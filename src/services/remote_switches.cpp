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

using varnok::JsonUtils::ParseOrNull;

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
  const Value info = ParseOrNull(text);
  if (!info.IsTable()) return;
  SwitchValues& switches = Switches();
  TakeSwitch(info["AB_TEST_GROUP_RATIO"], switches.AB_TEST_GROUP_RATIO);
  TakeSwitch(info["CHECK_NETWORK_LEVEL"], switches.CHECK_NETWORK_LEVEL);
  TakeSwitch(info["IS_CHECK_NETWORK"], switches.IS_CHECK_NETWORK);
  TakeSwitch(info["ACTIVE_LANGUAGE"], switches.ACTIVE_LANGUAGE);
  TakeSwitch(info["TEST_CRASH"], switches.TEST_CRASH);
  LogInfo("RemoteConfig: " + text);
  LogInfo(varnok::TextUtil::Format("IS_A_TEST_GROUP: {0}", IS_A_TEST_GROUP()));
}

void ApplyFullAdGroup(const std::vector<Value>& groups, const std::string& text) {
  if (MAX_AD_GROUP() != std::ssize(groups)) {
    SetMAX_AD_GROUP(static_cast<int>(groups.size()));
    Prefs().SetInt(KEY_FULL_AD_GROUP_INDEX, kNoGroup);
  }
  const int index = FULL_AD_GROUP_INDEX();
  if (index < 0 || index >= std::ssize(groups)) {
    LogError("AdDefineInfo: NativeFull Config size is wrong :" + text);
    return;
  }
  Take(groups[index]["AD_UNIT_NATIVE_FULL"], ADDefine::inst().AD_UNIT_NATIVE_FULL);
  Take(groups[index]["FULL_LAYOUT_TYPE"], ADDefine::inst().FULL_LAYOUT_TYPE);
}

}  // namespace

void Init() {
  ThirdSDK::AddListener(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS, &FetchRemoteConfig);
}

void SetAdConfig(const std::string& text) {
  const Value info = ParseOrNull(text);
  if (!info.IsTable()) return;

  ADDefine& units = ADDefine::inst();
  Take(info["AD_UNIT_INT_NORMAL"], units.AD_UNIT_INT_NORMAL);
  Take(info["AD_UNIT_INT_RESUME"], units.AD_UNIT_INT_RESUME);
  Take(info["AD_UNIT_REWARD"], units.AD_UNIT_REWARD);
  Take(info["AD_UNIT_BANNER"], units.AD_UNIT_BANNER);
  Take(info["AD_UNIT_NATIVE_CARD"], units.AD_UNIT_NATIVE_CARD);
  Take(info["AD_UNIT_NATIVE_BANNER"], units.AD_UNIT_NATIVE_BANNER);

  const Value& cap = info["MAX_NATIVE_FULL_CLICK"];
  int clicks =
      cap.IsNull() ? kDefaultNativeFullClicks : varnok::ad::Native::instance().MAX_FULL_CLICK_CNT;
  Take(cap, clicks);
  AdTool::inst().SetMaxNativeFullClick(clicks);

  if (const Value& groups = info["FULL_AD_CONFIGS"]; groups.IsList()) {
    ApplyFullAdGroup(groups.Items(), text);
  }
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
