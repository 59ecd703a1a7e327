#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "level/objects/custom_object.h"

namespace engine {
class SpriteRenderer;
}

namespace quib {

// The pages of the GAME_GUIDE window.
NAMED_ENUM(GuideId, TRAMPLE = 1, JUMP, BREAK, HIDE, MOVING, WALL_JUMP, MSG, END);

// The argument of the GAME_GUIDE window.
struct GameGuideParame {
  // A GuideId.
  int popupId = 0;
  // In the world.
  Vec2 uiPos;
  // The language key of the page MSG.
  std::string content;
};

// A sign that lights up, and shows a hint while the hero is near.
class TriggerGuide final : public ITrigger {
 public:
  // Each name is a language key.
  NAMED_MEMBER_ENUM(ContentType, None, LB_GUIDE_MOVE, LB_GUIDE_JUMP, LB_GUIDE_BALL, LB_GUIDE_STAR,
                    LB_GUIDE_CHECKPOINT, LB_GUIDE_BOSS);

  // Seconds that the hint stays after the hero has left.
  static constexpr float WAIT_TIME = 1;
  static constexpr int kNoPopup = -1;

  static void Describe(Fields<TriggerGuide>& fields);

  int popupId = kNoPopup;
  // Stands in for an empty `content`.
  ContentType contentType = ContentType::None;
  std::string content;

 private:
  void Init() override;
  void HandleTriggerEnter(Collider& other) override;
  void HandleTriggerExit(Collider& other) override;
  void CustomOnDestroy() override;
  void ShowLit(bool lit) const;
  GameGuideParame Hint() const;

  Ref<SpriteRenderer> lightSprite_;
  Ref<SpriteRenderer> darkSprite_;
  RoutineHandle pendingClose_;
  // The hint that this sign showed is still up, or about to go.
  bool showing_ = false;
};

}  // namespace quib
