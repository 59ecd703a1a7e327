#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

// A singleton that calls Advance(seconds) on its live components, in one phase of every frame and
// in the order they joined; not on those on the play clock while it stands.
template <class T, Phase kPhase>
class PhaseRoster : public Tracked {
 public:
  PhaseRoster() { Engine::Current().Schedule(kPhase, {this, &PhaseRoster::Run}); }

  // Once for each component; it stays until it is destroyed.
  void Join(T& component) { members_.emplace_back(component); }

 private:
  void Run() {
    const bool held = Engine::Current().PlayHeld();
    // By index: a member may create more.
    for (std::size_t i = 0; i < members_.size(); ++i) {
      T* member = members_[i].Get();
      if (!member || !member->Live() || (held && member->GetObject().OnPlayClock())) continue;
      Guarded([&] { member->Advance(Time().delta); });
    }
    std::erase_if(members_, [](const Ref<T>& member) { return !member; });
  }

  std::vector<Ref<T>> members_;
};

}  // namespace engine
