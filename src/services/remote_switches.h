// What the ad configuration text and the remote configuration change, and the player's groups.
#pragma once

#include <string>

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
