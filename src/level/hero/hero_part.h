#pragma once

#include "framework/core/singletons.h"

namespace quib {

// A level has one hero, and each of its components is reached through `This()`: null outside a
// level.
template <class T>
class HeroPart {
 public:
  static Ref<T> This() { return InstanceOf<T>(); }

 protected:
  void BecomeThis() { InstanceOf<T>() = static_cast<T*>(this); }
};

}  // namespace quib
