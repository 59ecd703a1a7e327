/*
 * Turns an arrow towards a star while the finder is on. Messages switch it on and off, empty the
 * slots of collected stars and hide it on a win; each frame then looks for a target if there is
 * none and turns the arrow. The flag, target and highlight are shared through HeroData, while the
 * distance to beat is kept here.
 */
#include "level/hero/finding_star_arrow.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "level/hero/hero_data.h"
#include "level/items/item_collect.h"

namespace quib {

void FindingStarArrow::Describe(Fields<FindingStarArrow>& fields) {
  fields.Add("sprr", &FindingStarArrow::sprr);
}

void FindingStarArrow::OnCreate() {
  Show(false);
  Message::AddListener(MsgType::FINDING_STAR, {this, &FindingStarArrow::OnFindingStar});
  Message::AddListener(MsgType::ITEM_COLLECT, {this, &FindingStarArrow::OnItemCollect});
  Message::AddListener(MsgType::GAME_PLAY_STATE, {this, &FindingStarArrow::OnPlayState});
}

void FindingStarArrow::OnDestroy() { Message::RemoveListenersOf(this); }

void FindingStarArrow::Show(bool shown) {
  GetObject().Require<SpriteRenderer>().SetEnabled(shown);
  sprr->SetEnabled(shown);
}

void FindingStarArrow::OnFindingStar(bool finding) {
  HeroData& data = *HeroData::This();
  Show(finding);
  data.isFindingStar = finding;
  if (finding) {
    FindTarget();
    return;
  }
  data.target = nullptr;
  // Reset together with the target, so that the next search can accept a star at whatever
  // distance.
  disMin_ = kNoDistance;
  if (data.fx) data.fx->Require<ParticleSystem>().Stop();
}

void FindingStarArrow::OnItemCollect(const ItemCollectInfo& item) {
  auto& slots = HeroData::This()->starArray;
  // An emptied slot keeps FindTarget from choosing this star again; at() throws for an index
  // outside 0 to 2.
  if (item.itemType == ItemType::STAR) slots.at(item.starIndex) = nullptr;
}

void FindingStarArrow::OnPlayState() {
  if (HeroData::This()->heroState() == HeroState::Win) Show(false);
}

void FindingStarArrow::OnFrame() {
  const HeroData& data = *HeroData::This();
  if (!data.isFindingStar) return;
  FindTarget();
  if (!data.target) return;
  // Runs from the star to a point one tile above this object. With the star 3 to the right of that
  // point it is (-3, 0): 90 degrees, taken positive, which turns the downward picture to the
  // right.
  const Vec2 fromStar =
      GetObject().Position() + kUp * GameDefine::TileBite - data.target->GetObject().Position();
  GetObject().SetAngle(AngleBetween(kUp, fromStar) * (fromStar.x < 0 ? 1.0f : -1.0f));
}

void FindingStarArrow::FindTarget() {
  HeroData& data = *HeroData::This();
  // A target is kept while it exists, even when another star has come nearer.
  if (data.target) return;
  for (const Ref<ItemCollect>& star : data.starArray) {
    if (!star) continue;
    const float distance = Distance(GetObject().Position(), star->GetObject().Position());
    if (distance >= disMin_) continue;
    data.target = star;
    disMin_ = distance;
  }
  if (!data.target) return;

  // A star that was the target before has already given its highlight away.
  Object& star = data.target->GetObject();
  if (star.ChildAt(0).ChildCount() > 0) {
    data.fx = star.ChildAt(0).ChildAt(0);
    // Moved out from under the star, so that it does not depend on the star's own object.
    data.fx->SetParent(star.Parent());
  }
  if (data.fx) data.fx->Require<ParticleSystem>().Play();
}

REGISTER_COMPONENT(FindingStarArrow);

}  // namespace quib
