#pragma once

#include <string>

namespace quib {

// The keys that name the ad units in analytics and bookkeeping. They start from the settings
// file; the ad configuration text replaces them.
struct ADDefine {
  static ADDefine& inst();
  ADDefine();

  std::string AD_UNIT_INT_NORMAL;
  std::string AD_UNIT_INT_RESUME;
  std::string AD_UNIT_REWARD;
  std::string AD_UNIT_BANNER = "AD_UNIT_BANNER";
  std::string AD_UNIT_NATIVE_CARD;
  std::string AD_UNIT_NATIVE_BANNER;
  std::string AD_UNIT_NATIVE_FULL;
  std::string FULL_LAYOUT_TYPE = "type4";
};

}  // namespace quib
