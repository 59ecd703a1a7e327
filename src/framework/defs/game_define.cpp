/*
 * Reads the feedback address from the settings at each call.
 */
#include "framework/defs/game_define.h"

#include "varnok/settings.h"

namespace quib::GameDefine {

std::string EAMIL_FEEFBACE_DIR() { return varnok::Setting("feedbackAddress"); }

}  // namespace quib::GameDefine
