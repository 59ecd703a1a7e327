#pragma once

#include <optional>
#include <string>

#include "engine/core/named_enum.h"
#include "engine/tilemap/map_object.h"
#include "framework/defs/item_type.h"
#include "level/objects/custom_object.h"
#include "level/objects/roles.h"

namespace quib {

class ItemBase;
class TriggerBlock;

// Ready for a hit; playing one, or broken; used up.
NAMED_ENUM(BlockState, Init, Hit, Freeze);

// What makes a brick an ad brick.
struct ADBrickInfo {
  static void Describe(Fields<ADBrickInfo>& fields);

  // Opens the reward roulette with {bool isBossVariant, TriggerBlock}, and pauses play.
  void showAD(TriggerBlock& block) const;

  // The head-butts that give a coin first.
  int hitCount = 6;
};

// A brick to butt from below, or to throw an apple at. An empty one breaks; one with an item bumps
// and lets it out. Its origin is its bottom left corner.
class TriggerBlock final : public EnvActor, public ICustomActor, public ILoading, public IBrick {
 public:
  static constexpr char KEY_EFFECT[] = "effect";
  static constexpr char KEY_INNER_ITEM[] = "inner";
  static constexpr char KEY_FREEZE[] = "freeze";
  static constexpr char KEY_HEIGHT[] = "height";

  static void Describe(Fields<TriggerBlock>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  bool IsDone() const override { return isDone_; }
  void onKillSomeone() override;

  void PlayHitAnim(bool isBroken);
  // Uses the brick up. The roulette calls it when it gives an ad brick's reward.
  void OnBlockBreak();
  void KillTheMonsterOverTheBrick();

  void OnFirstFrame() override;

  BlockState state = BlockState::Init;
  std::optional<ADBrickInfo> info;
  // Of the item inside.
  ItemType itemType = ItemType::NONE;
  int starIndex = 3;
  // How high a vine grows, in world units.
  float height = 0;
  Ref<Object> blockImg;
  // The map object to show once used, when the brick's own name selects none.
  std::string blockFreezeName;
  std::string effectName = "Effect_block";

 private:
  void Init() override;
  void InitPrefab();
  void CustomOnDestroy() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;

  void CreateInnerItem(const std::string& path, Action ifStar);
  void Enclose(Object& item);
  void RegisterStar();
  void CreateUsedLook();
  bool IsButtedBy(const Collider& head) const;
  void Bump();
  void EndBump();
  void Shatter();

  Ref<BoxCollider> box2d_;
  Ref<ItemBase> innerItem_;
  Ref<Object> blockFreeze_;
  Ref<Object> effectGo_;
  Ref<Object> effect_;
  Vec2 originPos_;
  Vec2 originScale_;
  MapProperties props_;
  int hitCount_ = 0;
  bool isDone_ = false;
};

}  // namespace quib
