#pragma once

#include <limits>

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class SpriteRenderer;
}

namespace quib {

struct ItemCollectInfo;

// On a child of the hero: points at the nearest star while the star finder is on. Unturned, the
// arrow's picture points down.
class FindingStarArrow final : public Component {
 public:
  static void Describe(Fields<FindingStarArrow>& fields);

  void OnCreate() override;
  void OnDestroy() override;

  // Shown and hidden with this object's own sprite.
  Ref<SpriteRenderer> sprr;

 private:
  static constexpr float kNoDistance = std::numeric_limits<float>::max();

  void OnFrame() override;
  void OnFindingStar(bool finding);
  void OnItemCollect(const ItemCollectInfo& item);
  void OnPlayState();
  void Show(bool shown);
  void FindTarget();

  float disMin_ = kNoDistance;
};

}  // namespace quib
