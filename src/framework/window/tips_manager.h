#pragma once

#include <deque>
#include <string>

#include "framework/core/singletons.h"

namespace quib {

// What the queue needs of the TIPS window, which is opened with an id, a text and a duration.
class Toast {
 public:
  virtual ~Toast() = default;

  // It is this toast's turn to leave. Once its time is up it calls `begin`, plays its way out,
  // calls `complete` and closes.
  virtual void PlayHide(Action begin, Action complete) = 0;
};

// Opens the toasts that were asked for, one a frame, and has them leave one after another.
class TipsManager : public BehaviourSingleton<TipsManager> {
 public:
  // No toast opens while more than this many wait to leave.
  static constexpr std::size_t MAX_UI_NUM = 10;

  // The text is shown as it is.
  void Add(std::string content, float duration) {
    waitQueue_.push_back({std::move(content), duration});
  }
  // A toast calls this when it has finished appearing.
  void Ready(Toast& tipsWindow) { readyView_.emplace_back(tipsWindow); }

 private:
  struct Tips {
    std::string content;
    float duration;
    int id = 0;
  };

  void OnFrame() override;

  std::deque<Tips> waitQueue_;
  std::deque<Ref<Toast>> readyView_;
  // The toast whose turn it is, until it begins to leave.
  Ref<Toast> cur_;
};

}  // namespace quib
