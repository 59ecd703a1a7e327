/*
 * Applies map properties and fixed values to the look of scenery. The components do not depend on
 * one another: some do their work in Init, one in OnCreate, and one answers trigger events.
 * UpdateMaterials takes its path in Init and uses it on the first frame, so Init has to come
 * first.
 */
#include "level/scenery/dressing.h"

#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/game_define.h"
#include "framework/res/res.h"
#include "level/hero/hero.h"
#include "level/hero/hide_cave.h"

namespace quib {
namespace {

constexpr float kTilePixels = 64;
// Keeps a count whole when the material rounds it down.
constexpr float kCountMargin = 0.1f;

}  // namespace

void chunck::Init(TmxObject& mapObject, const MapProperties& /*props*/) {
  const Vec2 tiles = mapObject.size / kTilePixels;
  Material& material = GetObject().Require<Renderer>().material;
  // A width of 192 pixels is 3 tiles and is sent as 3.1, which still rounds down to 3 after a
  // small loss of precision.
  material.Set("_ScaleX", std::nearbyint(tiles.x) + kCountMargin);
  material.Set("_ScaleY", std::nearbyint(tiles.y) + kCountMargin);
  // Raises the object by half its height in tiles: 3 tiles give 1.5 times TileBite.
  GetObject().Move(kUp * (std::trunc(tiles.y) * GameDefine::TileBite / 2));
}

void doubleCaveBrick::TellCovers(const Collider& visitor, bool show) const {
  if (visitor.GetObject().Get<Hero>()) ShowCaveCover(GetObject(), show);
}

void hideCaveBrick::Init(TmxObject& /*mapObject*/, const MapProperties& props) {
  const std::string* text = props.Find("spriteID");
  if (!text) throw std::invalid_argument("a cave's cover needs a spriteID");
  const auto id = ParseInt(*text);
  // Text that is no number is only logged, and picture 0 is loaded below; a missing spriteID has
  // already thrown.
  if (!id) LogWarning("hideCave的value填错了！！！");

  const auto show = [this](const Asset<Sprite>& picture) {
    if (!picture) return;
    // The pivot is changed on a copy, because the loaded picture may be in use elsewhere.
    auto cornered = std::make_shared<Sprite>(*picture);
    cornered->pivot = {0, cornered->size.y};
    GetObject().Require<SpriteRenderer>().sprite = std::move(cornered);
  };
  Res& res = Res::GetSingleton();
  res.LoadAsync<Sprite>(res.worldPath + "HideCaveTexture/" + std::to_string(id.value_or(0)),
                        {this, show}, Res::GROUP_GAME);
}

void posionParticle::OnCreate() {
  GetObject().Require<ParticleSystem>().SetParticles(std::vector<Particle>(particleNum));
}

void UpdateMaterials::Describe(Fields<UpdateMaterials>& fields) {
  fields.Add("matName", &UpdateMaterials::matName);
}

void UpdateMaterials::Init(TmxObject& /*mapObject*/, const MapProperties& props) {
  matName = props.Text("matName", matName);
}

void UpdateMaterials::OnFirstFrame() {
  const auto renderer = GetObject().GetBelow<Renderer>();
  if (!renderer) return;
  // A path that loads nothing leaves the renderer with the material it has.
  if (const auto material = LoadAsset<Material>(matName)) renderer->material = *material;
}

REGISTER_COMPONENT(chunck);
REGISTER_COMPONENT(doubleCaveBrick);
REGISTER_COMPONENT(hideCaveBrick);
REGISTER_COMPONENT(posionParticle);
REGISTER_COMPONENT(UpdateMaterials);

}  // namespace quib
