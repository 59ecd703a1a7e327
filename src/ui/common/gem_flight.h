// How every reward window ends: a gem flies into the counter, which bounces and counts it in.
//
//   GemFlight::Of(*ui_, amount).PlayAndClose(*this);
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/widgets/panel.h"
#include "framework/engine_names.h"

namespace quib {

class WindowExtend;

struct GemFlight {
  template <class Skin>
  static GemFlight Of(const Skin& skin, int amount) {
    return {skin.effGem, skin.effGemTarget, skin.comGEM, amount};
  }

  // Shows the gem and the counter. Once the counter reads the gems held, `onCounted` runs, and
  // half a second later the window closes.
  void PlayAndClose(WindowExtend& window, const Action& onCounted = {}) const;

  Ref<Widget> gem;
  // A sibling of the gem, whose box it shrinks into.
  Ref<Widget> target;
  // An itemCntGem of any package.
  Ref<Panel> counter;
  int amount = 0;
};

// Where the wheel's own gem counter stands, so that its prizes fly there:
// Singleton<BetGemTarget>().
struct BetGemTarget {
  // The Position() of the wheel's `effGemTarget`; zero until the wheel has been opened.
  Vec2 effGemTargetPos;
};

}  // namespace quib
