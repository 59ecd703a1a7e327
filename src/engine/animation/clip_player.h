#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_driver.h"

namespace engine {

// Plays clips by name: those of its file, and any built at run time.
//
//   Animation slide{.name = "slide", .timeline = {.length = 2, .wrap = WrapMode::PingPong}};
//   slide.tracks.push_back({.channel = Channel::x, .keys = Track<float>().Add(0, -1).Add(2, 1)});
//   player.AddClip(std::move(slide));
//   player.Play("slide");
class ClipPlayer : public ClipDriver {
 public:
  static void Describe(Fields<ClipPlayer>& fields);

  // Hides any earlier clip of its name. Its x and y are world units from where the target stands.
  void AddClip(Animation clip);
  // Starts from the beginning. False, and nothing changes, when there is no such clip.
  bool Play(std::string_view name);
  void Stop() { Halt(); }
  bool IsPlaying() const { return Running(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void CheckContent() const override;

  // The clip that starts whenever the player is enabled; may be empty.
  std::string animation;

 private:
  Asset<Animation> Find(std::string_view name) const;

  std::vector<Asset<Animation>> added_;
};

}  // namespace engine
