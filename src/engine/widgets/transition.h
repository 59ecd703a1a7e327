#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"

namespace engine {

struct Choreography;

// A named animation of a panel and its children. It runs while the panel is on the stage.
class Transition : public Tracked {
 public:
  static constexpr int kForever = -1;

  Transition(std::string name, std::unique_ptr<Choreography> choreography);
  ~Transition() override;

  const std::string& Name() const { return name_; }
  bool Playing() const { return playsLeft_ != 0; }

  // Starts from the beginning. A playing that is cut short by this does not complete.
  void Play(Action completion = nullptr) { Play(1, 0, std::move(completion)); }
  void Play(int times, float delay, Action completion = nullptr);
  // Leaves everything as it is at the transition's end, without the completion.
  void Stop();

 private:
  friend class Panel;

  void Update();
  void Advance(float seconds);
  void StageChanged(bool onStage);
  void Retire();

  std::string name_;
  std::unique_ptr<Choreography> choreography_;
  Action completion_;
  int playsLeft_ = 0;
  float delay_ = 0;
};

}  // namespace engine
