/*
 * Puts a level's chest on a UI graph and plays its animator triggers. The completion action is
 * handed on to the animation, or run at once when there is no chest, so a caller's sequence
 * continues either way.
 */
#include "ui/lobby/chest.h"

#include "data/config/game_config.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/assets/asset_cache.h"
#include "framework/assets/prefab_helper.h"
#include "level/animation/anim_controllor.h"

namespace quib {

Ref<Object> PlaceChest(const GameConfigLevel& level, Graph& graph, float scale) {
  // The name joins the world's path and the box id, so box 2 ends in "Chest/chest2".
  const std::string name = GameConfig::GetWorldResPath(level.nWorldId) + "Chest/chest" +
                           std::to_string(level.rewardsBoxId);
  Ref<Object> chest = AssetCache::inst().CreateObjToUI(name, graph, {scale, scale});
  // A chest stands on its origin.
  if (chest) chest->Move({0, -chest->GetBelow<SpriteRenderer>()->WorldBounds().Size().y / 2});
  return chest;
}

void PlayChest(Object& chest, const std::string& trigger, Action onComplete) {
  const AnimParema request{.animName = trigger,
                           .animatorType = AnimatorType::SetTrigger,
                           .isLoop = false,
                           .isNeedMix = false};
  // The trigger is fired once, without looping, and the action is moved, so it belongs to the
  // animation from here on.
  chest.Get<AnimControllor>()->PlayAnim(request, std::move(onComplete));
}

void OpenChest(const Ref<Object>& chest, const std::string& trigger, Action onComplete) {
  if (!chest) {
    onComplete();
    return;
  }
  PrefabHelper::setPrefebOnParent(AssetCache::PREFAB_EFF_CHEST_OPEN,
                                  chest->FindChild("Particle System"), {}, true, false);
  PlayChest(*chest, trigger, std::move(onComplete));
}

}  // namespace quib
