#pragma once

#include "level/objects/arc_flight.h"
#include "world/monsters/monster_buff_data.h"

namespace quib {

class MonsterBuff_Spawn;

// Is held for a moment, flies out in an arc, and comes straight back to its thrower.
class BulletBoomerang final : public Component {
 public:
  void Init(const MonsterBuffParema_Spawn& info, Object& hero, MonsterBuff_Spawn& shooter);
  void StartMove();
  void Die();

  void OnTriggerEnter(Collider& other) override;

 private:
  enum class Stage : std::uint8_t { Held, Out, Back, Gone };

  void OnStep() override;
  void OnSeen(bool visible);
  bool IsActive() const { return stage_ == Stage::Out || stage_ == Stage::Back; }

  MonsterBuffParema_Spawn info_;
  Ref<Object> hero_;
  Ref<MonsterBuff_Spawn> shooter_;
  Stage stage_ = Stage::Held;
  ArcFlight flight_;
  Vec2 outwards_;
  Vec2 targetPoint_;
};

}  // namespace quib
