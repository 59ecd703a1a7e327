#include "level/backdrop/background_parallax.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "framework/messages/message.h"
#include "level/behaviours/parenting.h"

namespace quib {
namespace {

// In half widths of the view.
constexpr float kRollReach = 1.2f;

float DepthShift(int value) {
  const auto steps = static_cast<float>(value);
  return value >= 0 ? 2 * steps : -0.1f * steps - 5.5f;
}

}  // namespace

void BackgroundParallax::Describe(Fields<BackgroundParallax>& fields) {
  fields.Add("layerOffice", &BackgroundParallax::layerOffice)
      .Add("parallaxScale", &BackgroundParallax::parallaxScale)
      .Add("bgType", &BackgroundParallax::bgType)
      .Add("parentName", &BackgroundParallax::parentName)
      .Add("sortingOrder", &BackgroundParallax::sortingOrder)
      .Add("value", &BackgroundParallax::value);
}

Vec2 BackgroundParallax::ToV2(std::string_view text) {
  const auto parts = Split(text, ',');
  if (parts.size() > 2) return {};
  const auto read = [text](std::string_view part) {
    const auto number = part.empty() ? 0.0f : ParseFloat(part);
    if (!number) throw std::invalid_argument("\"" + std::string(text) + "\" is no vector");
    return *number;
  };
  return {read(parts.front()), read(parts.back())};
}

void BackgroundParallax::Init(TmxObject& /*mapObject*/, const MapProperties& props) {
  if (const std::string* text = props.Find("parallaxScale")) parallaxScale = ToV2(*text);
  if (const std::string* text = props.Find("layerOffice")) layerOffice = ToV2(*text);
  if (const auto type = ParseInt(props.Text("bgType"))) {
    bgType = *type == 1 ? BackgroundType::Roll : BackgroundType::None;
  }
  parentName = props.Text("parentName", parentName);
  const auto nameParts = Split(GetObject().name, '_');
  if (nameParts.size() > 1) sortingOrder = ParseInt(nameParts.back()).value_or(0);
}

void BackgroundParallax::OnFirstFrame() {
  CollectRow();
  if (!parentName.empty()) UpdateParent::Add(GetObject(), parentName);
  Init();
  // The camera jumps after the frame's hooks have run: onto the hero when the level starts, and
  // onto a revived or transferred hero. Follow it before that frame is drawn; its controller has
  // been listening since before this layer was made, so the camera has moved by then.
  Message::AddListener(MsgType::LEVEL_INITIALIZED, {this, &BackgroundParallax::Follow});
  Message::AddListener(MsgType::CAMERA_ACTION, {this, &BackgroundParallax::Follow});
}

void BackgroundParallax::OnDestroy() { Message::RemoveListenersOf(this); }

void BackgroundParallax::CollectRow() {
  auto tiles = GetObject().GetAllBelow<TileObject>();
  std::erase_if(tiles, [](const auto& tile) { return !tile->GetObject().ActiveInScene(); });
  std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) {
    return a->GetObject().Position().x < b->GetObject().Position().x;
  });
  int index = -1;
  for (const Ref<TileObject>& tile : tiles) {
    ++index;
    const Object& object = tile->GetObject();
    if (object.Get<UpdateParent>()) continue;
    ChildStruct entry{.tileObject = tile, .initPos = object.LocalPosition(), .index = index};
    if (!list_.empty()) {
      const float gap = (entry.Left() - list_.back().Right()) / 2;
      entry.leftInterval = list_.back().rightInterval = gap;
      // The last gap also closes the ring.
      entry.rightInterval = list_.front().leftInterval = gap;
    }
    list_.push_back(entry);
  }
}

void BackgroundParallax::Init() {
  Object& layer = GetObject();
  layer.SetZ(layer.Z() + DepthShift(value));
  camera_ = Camera::Main();
  tTargetPos_ = layer.Position();
  // Not where the camera is now, or the horizon's height would depend on the hero's start.
  previousTargetPos_ =
      (layer.Parent() ? layer.Parent()->Position() : Vec2{}) + kUp * Camera::kStandardHalfHeight;
}

float BackgroundParallax::GetLeftPoint() const {
  return camera_->GetObject().Position().x - kRollReach * camera_->HalfWidth();
}

float BackgroundParallax::GetRightPoint() const {
  return camera_->GetObject().Position().x + kRollReach * camera_->HalfWidth();
}

void BackgroundParallax::Follow() {
  if (!camera_) return;
  // As drawn, or the layer would judder against the physics steps.
  const Vec2 camera = camera_->GetObject().DrawnWorld().origin;
  const Vec2 motion = camera - std::exchange(previousTargetPos_, camera);
  tTargetPos_ += parallaxScale * -motion * layerOffice * static_cast<float>(sortingOrder);
  GetObject().SetPosition(tTargetPos_);
  if (motion.x > 0) RollRight();
  if (motion.x < 0) RollLeft();
}

// Both roll as often as it takes, since the camera may have jumped.
void BackgroundParallax::RollRight() {
  while (Rolls() && GetLeftPoint() >= list_.front().Right() &&
         list_.back().Right() < GetRightPoint()) {
    const ChildStruct first = list_.front();
    const float left = list_.back().Right() + first.leftInterval + list_.back().rightInterval;
    if (left <= first.Left()) return;
    first.MoveTo(left);
    list_.pop_front();
    list_.push_back(first);
  }
}

void BackgroundParallax::RollLeft() {
  while (Rolls() && GetRightPoint() <= list_.back().Left()) {
    const ChildStruct last = list_.back();
    const float left = list_.front().Left() - (last.rightInterval + list_.front().leftInterval +
                                               last.tileObject->TileWidth());
    if (left >= last.Left()) return;
    last.MoveTo(left);
    list_.pop_back();
    list_.push_front(last);
  }
}

void BackgroundParallax::ResetPos() {
  std::sort(list_.begin(), list_.end(),
            [](const ChildStruct& a, const ChildStruct& b) { return a.index < b.index; });
  for (const ChildStruct& entry : list_) {
    entry.tileObject->GetObject().SetLocalPosition(entry.initPos);
  }
  RollRight();
}

REGISTER_COMPONENT(BackgroundParallax);

}  // namespace quib
