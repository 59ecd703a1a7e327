// What the ad configuration text and the remote configuration change, and the player's groups.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quib {

// The remote switches as the remote configuration's text gives them. A key left out gives 0, false
// or "".
struct GameDefineInfo {
  float AB_TEST_GROUP_RATIO = 0;
  int CHECK_NETWORK_LEVEL = 0;
  bool IS_CHECK_NETWORK = false;
  std::string ACTIVE_LANGUAGE;
  bool TEST_CRASH = false;
  bool IS_BEGINNER_FIRST_REWARD = false;

  // None for a text that is no JSON object. A value of the wrong type keeps the field of `current`.
  static std::optional<GameDefineInfo> Read(const std::string& text, const GameDefineInfo& current);
};

// The ad configuration's text. What it leaves out, or gives with the wrong type, keeps the value in
// force; the click cap left out is 5.
struct AdDefineInfo {
  struct FullAdConfig {
    std::string AD_UNIT_NATIVE_FULL;
    std::string FULL_LAYOUT_TYPE;
  };

  std::string AD_UNIT_INT_NORMAL;
  std::string AD_UNIT_INT_RESUME;
  std::string AD_UNIT_REWARD;
  std::string AD_UNIT_BANNER;
  std::string AD_UNIT_NATIVE_CARD;
  std::string AD_UNIT_NATIVE_BANNER;
  int MAX_NATIVE_FULL_CLICK = 0;
  // None when the text has no list of groups.
  std::optional<std::vector<FullAdConfig>> FULL_AD_CONFIGS;

  // None for a text that is no JSON object.
  static std::optional<AdDefineInfo> Read(const std::string& text);
};

}  // namespace quib

namespace quib::GameDefine {

inline constexpr char kRemoteSwitchesKey[] = "QUIB_GP_CONFIG";
inline constexpr char kRemoteAdConfigKey[] = "QUIB_GP_AD_CONFIG";

// Has FetchRemoteConfig run whenever remote values arrive.
void Init();

// These two skip a text that is malformed, and any value of the wrong type.
void SetAdConfig(const std::string& text);
void FetchRemoteConfig();

// Draws and stores the group of a player of the active language who has none yet.
bool IS_A_TEST_GROUP();

// How many groups of full-screen ads there are, and the player's, which is drawn on first need
// and kept until their number changes.
int MAX_AD_GROUP();
void SetMAX_AD_GROUP(int groups);
int FULL_AD_GROUP_INDEX();

float AppScaleFactor();

}  // namespace quib::GameDefine
