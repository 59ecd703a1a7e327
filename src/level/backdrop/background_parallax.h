#pragma once

#include <deque>
#include <string>

#include "engine/core/named_enum.h"
#include "engine/tilemap/map_object.h"
#include "framework/engine_names.h"

namespace engine {
class Camera;
}

namespace quib {

NAMED_ENUM(BackgroundType, None, Roll);

// One depth of the backdrop. It moves by a share of the camera's motion, and can roll its row of
// tiles without end. It stands where it was put when the view rests on its parent's origin, which
// in a level is the map's bottom left corner.
class BackgroundParallax final : public Component, public ICustomActor {
 public:
  static void Describe(Fields<BackgroundParallax>& fields);
  // "x,y", or one number for both. Throws for a part that is no number.
  static Vec2 ToV2(std::string_view text);

  // Also takes the depth factor from the end of the object's name, as in "hills_3".
  void Init(TmxObject& mapObject, const MapProperties& props) override;
  // Starts following the camera.
  void Init();
  void ResetPos();

  // The view's edges, with a margin.
  float GetLeftPoint() const;
  float GetRightPoint() const;

  void OnFirstFrame() override;
  void OnDestroy() override;

  // The share of the camera's motion is -parallaxScale × layerOffice × sortingOrder.
  Vec2 layerOffice{1, 1};
  Vec2 parallaxScale{-1, 0.01f};
  BackgroundType bgType = BackgroundType::None;
  std::string parentName;
  int sortingOrder = 0;
  // Shifts the layer's z.
  int value = 0;

 private:
  struct ChildStruct {
    float Left() const { return tileObject->GetObject().Position().x; }
    float Right() const { return Left() + tileObject->TileWidth(); }
    void MoveTo(float left) const { tileObject->GetObject().Move({left - Left(), 0}); }

    Ref<TileObject> tileObject;
    // Half the gap to each neighbour.
    float rightInterval = 0;
    float leftInterval = 0;
    Vec2 initPos;
    int index = 0;
  };

  void OnFrame() override { Follow(); }
  void CollectRow();
  void Follow();
  void RollRight();
  void RollLeft();
  bool Rolls() const { return camera_ && !list_.empty() && bgType == BackgroundType::Roll; }

  Ref<Camera> camera_;
  Vec2 previousTargetPos_;
  Vec2 tTargetPos_;
  // Leftmost first.
  std::deque<ChildStruct> list_;
};

}  // namespace quib
