/*
 * Builds a backdrop from one randomly picked layout, making a child object for each piece. A
 * piece's id selects its kind in the catalogue, which decides the sprite, the sorting, the scaling
 * and an optional special effect. The content check tests the ids that the building code later
 * uses as indices.
 */
#include "level/backdrop/background.h"

#include "engine/scene/fields.h"
#include "level/behaviours/rotate_controller.h"
#include "level/hero/hero.h"

namespace quib {
namespace {

constexpr float kBelowHero = 1.92f;
constexpr Vec2 kSailsPosition{6.33f, 4.35f};
constexpr float kSailsSpeed = 80;

SpriteRenderer& AddPicture(Object& object, Asset<Sprite> sprite, const rectData& kind) {
  auto& picture = object.Add<SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.SetSortingLayer(kind.sortingLayer);
  picture.sortingOrder = kind.sortingOrder;
  return picture;
}

// A windmill needs at least one sub-sprite, as at(0) throws on an empty list. The sails are a
// child of the mill, so their position is relative to it.
void AddSails(Object& mill, const rectData& kind) {
  const Asset<Sprite>& sprite = kind.subSprites.at(0);
  Object& sails = Object::Create(sprite->name, &mill);
  sails.SetLocalPosition(kSailsPosition);
  // Raises the order on the sails' own renderer: a mill with order 3 gets sails with order 4, in
  // the same layer.
  ++AddPicture(sails, sprite, kind).sortingOrder;
  auto& turning = sails.Add<RotateController>();
  turning.speed = kSailsSpeed;
  turning.rotateType = RotateController::RotateType::Anticlockwise;
}

}  // namespace

void rectData::Describe(Fields<rectData>& fields) {
  fields.Add("sprite", &rectData::sprite)
      .Add("sortingOrder", &rectData::sortingOrder)
      .Add("type", &rectData::type)
      .Add("scale", &rectData::scale)
      .Add("sortingLayer", &rectData::sortingLayer)
      .Add("specialType", &rectData::specialType)
      .Add("subSprites", &rectData::subSprites);
}

void BackgroundData::Describe(Fields<BackgroundData>& fields) {
  fields.Add("data", &BackgroundData::data)
      .Add("mat_hell", &BackgroundData::mat_hell)
      .Add("mat_lava1", &BackgroundData::mat_lava1)
      .Add("mat_lava", &BackgroundData::mat_lava);
}

void rectInfo::Describe(Fields<rectInfo>& fields) {
  fields.Add("position", &rectInfo::position).Add("id", &rectInfo::id);
}

void BackgroundInfo::Describe(Fields<BackgroundInfo>& fields) {
  fields.Add("infos", &BackgroundInfo::infos);
}

void Background::Describe(Fields<Background>& fields) {
  fields.Add("data", &Background::data).Add("info", &Background::info);
}

void Background::CheckContent() const {
  if (info.infos.empty()) throw std::invalid_argument("a backdrop needs a layout");
  for (const rectInfoArray& layout : info.infos) {
    for (const rectInfo& piece : layout) {
      // The signed size lets a negative id compare correctly. With five kinds, ids 0 to 4 pass and
      // -1 or 5 throws. A layout without pieces is accepted.
      if (piece.id >= 0 && piece.id < std::ssize(data.data)) continue;
      throw std::invalid_argument("the catalogue has no piece " + std::to_string(piece.id));
    }
  }
}

void Background::OnCreate() {
  const int layout = CosmeticRandom().Int(0, static_cast<int>(info.infos.size()));
  for (const rectInfo& piece : info.infos.at(layout)) AddPiece(piece);
  // The pieces are placed relative to this object, so one move sets the height of them all: a hero
  // at y 3 puts it at 1.08. The hero must exist by now, since the pointer is used unchecked.
  GetObject().SetLocalPosition({0, Hero::This()->GetObject().Position().y - kBelowHero});
  LogInfo("over");
}

void Background::AddPiece(const rectInfo& piece) const {
  const rectData& kind = data.data.at(piece.id);
  Object& object = Object::Create(std::to_string(piece.id), &GetObject());
  object.SetLocalPosition(piece.position);
  SpriteRenderer& picture = AddPicture(object, kind.sprite, kind);
  picture.drawMode = kind.type;
  // The draw mode decides what the catalogue's scale means: the renderer's size when tiled, the
  // object's own scale when simple.
  if (kind.type == DrawMode::Tiled) picture.size = kind.scale;
  if (kind.type == DrawMode::Simple) object.SetLocalScale(kind.scale);

  switch (kind.specialType) {
    case SpecialBackgroundType::none: break;
    case SpecialBackgroundType::windmill: AddSails(object, kind); break;
    case SpecialBackgroundType::hell: picture.material = data.mat_hell; break;
    case SpecialBackgroundType::lava1: picture.material = data.mat_lava1; break;
    case SpecialBackgroundType::lava: picture.material = data.mat_lava; break;
  }
}

REGISTER_COMPONENT(Background);

}  // namespace quib
