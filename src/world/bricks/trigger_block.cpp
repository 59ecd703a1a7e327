/*
 * Builds a brick from its map tile and plays what happens when it is hit. Setting up hides an item
 * inside, copies the look of a used brick and borrows a break effect from a pool. A hit moves the
 * state from Init to Hit, which shuts out further hits, and PlayHitAnim then chooses between a
 * bump, a break and the ad window. EndBump lets the item out and turns an ordinary brick to Freeze
 * for good. An ad brick goes back to Init each time, until OnBlockBreak is called from outside.
 */
#include "world/bricks/trigger_block.h"

#include "data/config/game_config.h"
#include "data/config/sounds.h"
#include "data/player/achievement_manager.h"
#include "engine/animation/object_tweens.h"
#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/assets/prefab_helper.h"
#include "framework/core/core.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "framework/res/res.h"
#include "framework/res/scene_object_pool.h"
#include "framework/util/component_helper.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/items/item_collect.h"
#include "level/objects/trigger_prefab.h"

namespace quib {
namespace {

using GameDefine::TileBite;

constexpr char kAdCoinPath[] = "Items/ItemCoin";
// In front of the item that comes out.
constexpr int kSortingOrder = 1000;

// Each half of a bump.
constexpr float kBumpSeconds = 0.08f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpRise = 0.4f * TileBite;

// Monsters are looked for along a line this many brick heights up, and this far beside the brick.
constexpr float kTopProbeHeight = 1.5f;
constexpr float kSideProbeGap = 0.2f;

void BringToFront(const Object& look) {
  ComponentHelper::SetRendererSortLayer(look.GetBelow<Renderer>(), "Map", kSortingOrder);
}

}  // namespace

void ADBrickInfo::Describe(Fields<ADBrickInfo>& fields) {
  fields.Add("hitCount", &ADBrickInfo::hitCount);
}

void ADBrickInfo::showAD(TriggerBlock& block) const {
  // A second call while the window is up would open it again and pause again.
  if (WinTool::IsShowing(WindowId::AD_BOSS_REWARD)) return;
  // A brick that gives no coins first, with a hitCount of 0, asks for the boss variant.
  WinTool::OpenWindow(WindowId::AD_BOSS_REWARD, {hitCount == 0, Ref<TriggerBlock>(block)});
  Core::inst().Pause(false);
}

// --- Setting up ---

void TriggerBlock::Describe(Fields<TriggerBlock>& fields) {
  fields.Inherit<EnvActor>()
      .Add("info", &TriggerBlock::info)
      .Add("itemType", &TriggerBlock::itemType)
      .Add("starIndex", &TriggerBlock::starIndex)
      .Add("height", &TriggerBlock::height)
      .Add("blockImg", &TriggerBlock::blockImg)
      .Add("blockFreezeName", &TriggerBlock::blockFreezeName)
      .Add("effectName", &TriggerBlock::effectName);
}

void TriggerBlock::Init(TmxObject& mapObject, const MapProperties& props) {
  // Kept for InitPrefab, which hands the same properties to the children later.
  props_ = props;
  const auto* tile = dynamic_cast<const TileObject*>(&mapObject);
  if (!tile) return;
  if (const auto image = tile->GetObject().GetBelow<Renderer>()) {
    // The parent of the picture is taken, so that a bump scales and moves everything under it.
    blockImg = image->GetObject().Parent();
  }
  box2d_ = GetObject().Get<BoxCollider>();
  if (box2d_) tile->SetBox2d(*box2d_);
  // A property that the map leaves out keeps the value the field already has.
  itemType = static_cast<ItemType>(props.Int(KEY_INNER_ITEM, static_cast<int>(itemType)));
  blockFreezeName = props.Text(KEY_FREEZE, blockFreezeName);
  // The map gives the height in tiles: 3 with tiles 0.5 high becomes 1.5 world units.
  if (props.Find(KEY_HEIGHT)) height = props.Float(KEY_HEIGHT) * tile->TileHeight();
}

void TriggerBlock::Init() {
  GetObject().GetOrAdd<ICanHitByBullet>();
  box2d_ = GetObject().Require<BoxCollider>();
  if (itemType != ItemType::NONE) {
    // A type without a record leaves the brick with no item inside. It still counts as filled, so
    // it bumps and does not break.
    if (const auto* record = GameConfig::getInnerItem(static_cast<int>(itemType))) {
      CreateInnerItem(record->prefab, {this, &TriggerBlock::RegisterStar});
    }
  }
  // Loaded ahead, so that the very first bump has its coin.
  if (info) Res::GetSingleton().LoadAsync<ObjectTemplate>(kAdCoinPath, {}, Res::GROUP_GAME);
  if (blockImg) {
    // Bumps return to these stored values and not to the current ones, so repeated hits cannot
    // make the brick drift or grow.
    originPos_ = blockImg->Position();
    originScale_ = blockImg->LocalScale();
    BringToFront(*blockImg);
  }
  CreateUsedLook();
  // Comes after CreateUsedLook, so that the copy made there is among the children.
  InitPrefab();
}

void TriggerBlock::InitPrefab() {
  if (!mTmxObject) return;
  for (const Object* child : GetObject().Children())
    HandOverProperties(*child, *mTmxObject, props_);
}

// The item may arrive later, so the rest of the work is in the callback. ifStar runs only for a
// brick whose itemType is STAR.
void TriggerBlock::CreateInnerItem(const std::string& path, Action ifStar) {
  const auto onArrival = [this, ifStar = std::move(ifStar)](const Ref<Object>& item) {
    if (!item) return;
    Enclose(*item);
    if (!innerItem_ || itemType != ItemType::STAR) return;
    innerItem_->starIndex = starIndex;
    ifStar();
  };
  Res::GetSingleton().CreateEntity(path, GetObject(), true, {this, onArrival}, Res::GROUP_GAME);
}

void TriggerBlock::Enclose(Object& item) {
  innerItem_ = item.Get<ItemBase>();
  // Set up while still active, then placed in the middle of the box and hidden until EndBump shows
  // it.
  if (innerItem_) innerItem_->OnLevelInit();
  item.SetPosition(box2d_->Bounds().Centre());
  item.SetActive(false);
}

void TriggerBlock::RegisterStar() {
  auto& slots = HeroData::This()->starArray;
  // An index past the end moves to the last slot: with three slots the default 3 becomes 2. Bricks
  // that share an index overwrite each other, and the last to arrive stays.
  starIndex = std::min(starIndex, static_cast<int>(slots.size()) - 1);
  slots.at(starIndex) = innerItem_->GetObject().Get<ItemCollect>();
}

void TriggerBlock::CreateUsedLook() {
  if (blockFreezeName.empty()) blockFreezeName = KEY_FREEZE;
  const GameController& controller = GameController::GetSingleton();
  // The second part of the name picks the look: "brick_3" looks for "freeze_3". A name without an
  // underscore, or with no such map object, falls back to blockFreezeName; if that fails too, the
  // used brick simply vanishes.
  const auto pieces = Split(GetObject().name, '_');
  Ref<TmxObject> original;
  if (pieces.size() > 1) original = controller.GetTiledObject("freeze_" + std::string(pieces[1]));
  if (!original) original = controller.GetTiledObject(blockFreezeName);
  if (!original) return;
  blockFreeze_ = PrefabHelper::AddObjToParent(original->GetObject(), &GetObject(), true, true);
  blockFreeze_->SetActive(false);
  BringToFront(*blockFreeze_);
}

void TriggerBlock::OnFirstFrame() {
  EnvActor::OnFirstFrame();
  effectGo_ = SceneObjectPool::GetSingleton().CreateObject(effectName, &GetObject());
  if (effectGo_) {
    effectGo_->SetPosition(collider2d->Bounds().Centre());
    effect_ = effectGo_->ChildAt(0);
    // The brick that had it before may have been broken.
    effect_->SetActive(false);
  }
  // Set even when the pool gave no effect, so that loading is not held up. It does not wait for
  // the item inside.
  isDone_ = true;
}

void TriggerBlock::CustomOnDestroy() {
  if (!effectGo_) return;
  // The pool can be gone before the brick when a scene closes, so it is looked up in a way that
  // may find none.
  if (const auto pool = InstanceOf<SceneObjectPool>()) pool->MyDestory(effectGo_);
}

// --- Hits ---

bool TriggerBlock::IsButtedBy(const Collider& head) const {
  if (head.GetObject().GetLayer() != LayerType::Hero) return false;
  const Rect bounds = head.Bounds();
  // Only the line above the hero's middle counts, so of two bricks touched at once one answers. A
  // hero box 2 high, centred at y 1, is probed from y 3 to 5, and the first thing met must be this
  // brick.
  const RayHit above = Raycast(bounds.Centre() + kUp * bounds.height, kUp, bounds.height);
  return above && &above.GetObject() == &GetObject();
}

void TriggerBlock::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR) {
  if (state != BlockState::Init || !IsButtedBy(*collision.collider)) return;
  // Must come before PlayHitAnim, which puts an ad brick, or a brick without a picture, into its
  // next state at once.
  state = BlockState::Hit;
  // With a hitCount of 6, butts 1 to 6 bump out a coin and the seventh opens the ad window.
  PlayHitAnim(info ? ++hitCount_ > info->hitCount : itemType == ItemType::NONE);
  if (!info) ComponentHelper::SetTransformsLayer(GetObject(), LayerType::GroundNormal);
  KillTheMonsterOverTheBrick();
}

// A hit from a distance: ad bricks ignore it, and unlike a head-butt it leaves the monsters on top
// alone.
void TriggerBlock::onKillSomeone() {
  if (info || state != BlockState::Init) return;
  state = BlockState::Hit;
  PlayHitAnim(itemType == ItemType::NONE);
}

void TriggerBlock::PlayHitAnim(bool isBroken) {
  AchievementManager::CheckAchievement(AchievementType::breakBrick, -1, -1);
  PlaySound(SOUNDID::SOUND_BLOCK_HIT);
  if (!isBroken) {
    Bump();
  } else if (info) {
    // No animation will end this hit, so the brick is made ready here for the next butt.
    state = BlockState::Init;
    info->showAD(*this);
  } else {
    // The state stays Hit after this, so a broken brick takes no more hits.
    Shatter();
  }
}

// Grows and rises for 0.08 seconds, then shrinks and sinks for another 0.08. Only the sinking
// tween calls EndBump, so it runs once per bump.
void TriggerBlock::Bump() {
  if (!blockImg) {
    EndBump();
    return;
  }
  const auto shrink = [this] { TweenScale(*blockImg, originScale_, kBumpSeconds); };
  const auto sink = [this] {
    TweenPosition(*blockImg, originPos_, kBumpSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &TriggerBlock::EndBump});
  };
  // Up is turned with the brick, so one that hangs upside down bumps downwards.
  const Vec2 top = originPos_ + kUp.Rotated(GetObject().Angle()) * kBumpRise;
  TweenScale(*blockImg, originScale_ * kBumpScale, kBumpSeconds).OnComplete({this, shrink});
  TweenPosition(*blockImg, top, kBumpSeconds).OnComplete({this, sink});
}

void TriggerBlock::EndBump() {
  if (info) CreateInnerItem(kAdCoinPath, {this, [this] { innerItem_->GetObject().Move(kUp); }});
  // Set before OnBlockBreak, which replaces it with Freeze for an ordinary brick.
  state = BlockState::Init;
  if (!innerItem_) return;
  // An ad brick is not used up by giving a coin.
  if (!info) OnBlockBreak();

  Object& item = innerItem_->GetObject();
  item.SetActive(true);
  if (itemType == ItemType::STAR) item.ChildAt(0).Require<SpriteRenderer>().SetEnabled(false);
  innerItem_->MoveOut(height);
}

void TriggerBlock::Shatter() {
  // Opens the way through at once, without waiting for the effect.
  box2d_->SetEnabled(false);
  if (blockImg) blockImg->SetActive(false);
  if (!effect_) return;
  effect_->SetActive(true);
  if (const auto pieces = effect_->GetBelow<ParticleSystem>()) pieces->Play();
}

void TriggerBlock::OnBlockBreak() {
  state = BlockState::Freeze;
  if (blockImg) blockImg->SetActive(false);
  if (!blockFreeze_) return;
  // Copied now and not at set-up, because a head-butt changes the brick's layer.
  ComponentHelper::SetTransformsLayer(*blockFreeze_, GetObject().GetLayer());
  blockFreeze_->SetActive(true);
}

void TriggerBlock::KillTheMonsterOverTheBrick() {
  // One line runs across half a brick above the top, and two run upwards beside the brick. With a
  // box 1 high standing on y 0, the first lies at y 1.5.
  const Rect box = box2d_->Bounds();
  const Vec2 corner = GetObject().Position();
  const std::pair<Vec2, Vec2> probes[] = {
      {box.Min() + kUp * (kTopProbeHeight * box.height), kRight},
      {corner + kLeft * kSideProbeGap, kUp},
      {corner + kRight * (TileBite + kSideProbeGap), kUp},
  };
  for (const auto& [origin, direction] : probes) {
    for (const RayHit& hit : RaycastAll(origin, direction, TileBite)) {
      // Only things with hit points are struck; ground and other bricks on the line are passed
      // over.
      if (!hit || !hit.GetObject().Get<IHitPoints>()) continue;
      MsgKillSomeOne::inst().Send(GetObject(), hit.GetObject(), DeathType::trap, 1);
    }
  }
}

REGISTER_COMPONENT(TriggerBlock);

}  // namespace quib
