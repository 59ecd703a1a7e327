#pragma once

#include "engine/scene/component.h"

namespace quib {

// The back key asks whether to quit, and pressed again, quits. Escape is the back key outside a
// level.
class ReturnKeyControl : public engine::Component {
 public:
  void OnCreate() override;

 private:
  void OnFrame() override;
};

}  // namespace quib
