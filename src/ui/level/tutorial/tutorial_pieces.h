// What a step of a tutorial waits for and what it does. A step's texts are JSON objects joined by
// "&"; the factory makes one piece of each.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/scene/routine.h"
#include "framework/messages/payload.h"

namespace quib {

NAMED_ENUM(TUTO_TRIGGER_TYPE, uiopen, complevel);
NAMED_ENUM(TUTO_OPERATE_TYPE, hl, delayTime);
// The two keys by which a highlight finds what it points at: a window's widget, or a scene object.
NAMED_ENUM(TUTO_SUB_TYPE, ui, obj);

class ITutorialTrigger {
 public:
  virtual ~ITutorialTrigger() = default;
  // Asked at every window opening, with the opening's payload.
  virtual bool CheckTriggerd(const Payload& payload) const = 0;
};

class ITutorialOperate {
 public:
  virtual ~ITutorialOperate() = default;
  // Ends when the operation has done its part. The piece must live until then.
  virtual Routine Excute() = 0;
};

// {"uiopen": "LOBBY"}: that window has just opened.
class UIOpenTrigger final : public ITutorialTrigger {
 public:
  bool CheckTriggerd(const Payload& payload) const override;

  std::string uiopen;
};

// {"complevel": 105}: that level has been won, whichever window opens.
class LevelCompleteTrigger final : public ITutorialTrigger {
 public:
  bool CheckTriggerd(const Payload& payload) const override;

  int complevel = 0;
};

// {"hl": {"ui": "LOBBY", "obj": "btnMap", "hintTxt": "LB_HINT_WORLD_MAP", "handAni": true}}:
// points at a button of an open window until the player taps it.
class OperateHighLight final : public ITutorialOperate {
 public:
  struct Data {
    std::string ui;
    // A path from the window's skin, such as "list/btn0".
    std::string obj;
    std::string hintTxt;
    bool handAni = false;
  };

  Routine Excute() override;

  std::unique_ptr<Data> hl;
};

// {"delayTime": 0.3}: seconds of scaled time.
class OperateDelayTime final : public ITutorialOperate {
 public:
  Routine Excute() override;

  float delayTime = 0;
};

namespace TutorialFactory {

// Null for a piece of no known kind, and for one whose JSON cannot be read.
std::unique_ptr<ITutorialTrigger> CreateTrigger(std::string_view piece);
std::unique_ptr<ITutorialOperate> CreateOperate(std::string_view piece);

}  // namespace TutorialFactory
}  // namespace quib
