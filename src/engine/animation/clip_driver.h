#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clips.h"
#include "engine/scene/component.h"

namespace engine {

class ClipTarget;

// What ClipPlayer and Animator share: plays one clip at a time on its object's tree, and raises the
// clip's events as calls of named methods on its object's components.
class ClipDriver : public Component {
 public:
  ClipDriver();
  ~ClipDriver() override;
  static void Describe(Fields<ClipDriver>& fields);

  // Called every frame while the component is live.
  virtual void Advance(float seconds);

  void OnCreate() override;
  void CheckContent() const override;

  Asset<Clips> clips;

 protected:
  // Shows the clip's first frame at once; its events follow from the next Advance.
  void Start(Asset<Animation> clip);
  // Leaves everything as it is.
  void Halt() { running_ = false; }
  bool Running() const { return running_; }
  bool ReachedEnd() const { return !clip_ || playhead_.ReachedEnd(clip_->timeline); }

 private:
  struct Binding {
    std::unique_ptr<ClipTarget> target;
    std::vector<const AnimationTrack*> tracks;
  };

  Object* FindTarget(const std::string& path) const;
  void Show(float previousTime);

  Asset<Animation> clip_;
  Playhead playhead_;
  // Where the playhead was when the clip was last shown.
  float shownTime_ = 0;
  // By path; every object that any clip has animated so far.
  std::map<std::string, Binding> bindings_;
  bool running_ = false;
};

}  // namespace engine
