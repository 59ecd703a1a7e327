#pragma once

#include "framework/core/singletons.h"

namespace quib {

// A store's own prompt for a review. This build is in no store, so the game asks with its own
// window.
class StoreReviewMgr : public BehaviourSingleton<StoreReviewMgr> {
 public:
  static StoreReviewMgr& Instance() { return GetSingleton(); }

  bool CanReview() const { return false; }
  void GoToCommnet() {}
};

}  // namespace quib
