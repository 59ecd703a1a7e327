#pragma once

#include <string>

namespace quib {

enum class AnimatorType { Play, SetTrigger, SetBool, SetFloat, SetInt };

// A request to an AnimControllor. For an animator, `animName` names a state or a parameter.
struct AnimParema {
  std::string animName;
  AnimatorType animatorType = AnimatorType::Play;
  bool isLoop = true;
  bool isReset = false;
  bool isNeedMix = true;
  bool animatorBool = false;
  float animatorFloat = 0;
  int animatorInt = 0;
};

}  // namespace quib
