/*
 * Maps the frame-rate setting to the integer stored under FRAME_RATE and back; Set also changes
 * the engine's target, while Get only reads.
 */
#include "framework/save/quality.h"

#include "engine/core/engine.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_manager.h"

namespace quib::Quality {

using GameDefine::FrameRate;

FrameRate Get() {
  const auto stored = static_cast<FrameRate>(PrefsManager::inst().GetInt(PrefsKey::FRAME_RATE));
  // The cast lets other integers through as well, so Medium and High are accepted by name and the
  // rest becomes Low.
  return stored == FrameRate::Medium || stored == FrameRate::High ? stored : FrameRate::Low;
}

void Set(FrameRate rate) {
  Engine::Current().targetFrameRate = GameDefine::FrameRateDic(rate);
  PrefsManager::inst().SetInt(PrefsKey::FRAME_RATE, static_cast<int>(rate));
}

}  // namespace quib::Quality
