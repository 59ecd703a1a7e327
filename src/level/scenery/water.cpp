/*
 * Drives a water material from map values and from colliders that touch the pool. Init sizes the
 * surface and fills in the material. Entering or leaving calls Splash, which sets the wave's
 * height, places the drops and raises isAnim_; OnFrame then advances the ripple until its clock
 * runs out and lowers the flag.
 */
#include "level/scenery/water.h"

#include "engine/core/text.h"
#include "engine/host/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/util/game_util.h"

namespace quib {
namespace {

constexpr const char* kMaterialKeys[] = {"_EnterPos", "_WaveHeight", "_ScaleX",
                                         "_ScaleY",   "_uvX",        "_uvY"};
constexpr float kWaveHeight = 1.7f;
// The ripple has a clock of its own, which advances by the frame.
constexpr float kRippleTime = 2;
constexpr float kRippleTimePerFrame = 0.03f;

}  // namespace

void waveTest::Describe(Fields<waveTest>& fields) {
  fields.Add("waterDrop", &waveTest::waterDrop_);
}

SpriteRenderer& waveTest::Surface() const { return GetObject().Require<SpriteRenderer>(); }

void waveTest::Init(TmxObject& mapObject, const MapProperties& props) {
  // An outline with points is refused, since the pool is scaled by the size of its box alone.
  if (!mapObject.points.empty()) throw std::invalid_argument("water must be a rectangle");
  GetObject().SetLocalScale(mapObject.size);
  for (const char* key : kMaterialKeys) {
    const auto number = ParseFloat(props.Text(key));
    if (!number) throw std::invalid_argument(std::string("water needs a number for ") + key);
    Surface().material.Set(key, *number);
  }
}

void waveTest::playWaterDrop() const {
  waterDrop_->Stop();
  waterDrop_->Play();
}

// The sign tells the two apart: entering sends -1.7 to the material, leaving 1.7.
void waveTest::OnTriggerEnter(Collider& other) { Splash(other.GetObject(), -kWaveHeight); }

void waveTest::OnTriggerExit(Collider& other) { Splash(other.GetObject(), kWaveHeight); }

void waveTest::Splash(const Object& cause, float waveHeight) {
  Surface().material.Set("_WaveHeight", waveHeight);
  isAnim_ = true;
  const Rect pool = Surface().WorldBounds();
  // The visitor's centre may lie outside the pool when it touches the edge, so the drops are held
  // within its width, at its top.
  const float x = Clamp(cause.Position().x, pool.x, pool.Max().x);
  waterDrop_->GetObject().SetPosition({x, pool.Max().y});
  playWaterDrop();
}

void waveTest::OnFrame() {
  // A tester's shortcut: for players A is the key that walks left.
  if (GameUtil::isDebugBuild() && Singleton<Input>().KeyPressed(Key::A)) isAnim_ = true;
  if (!isAnim_) return;
  time_ += kRippleTimePerFrame;
  Surface().material.Set("_WaveTime", kRippleTime - time_);
  // The clock passes 2 on the 67th frame (67 * 0.03 = 2.01). By then _WaveTime has fallen from
  // 1.97 to about -0.01, and the reset readies the next ripple.
  if (time_ < kRippleTime) return;
  isAnim_ = false;
  time_ = 0;
}

REGISTER_COMPONENT(waveTest);

}  // namespace quib
