#pragma once

#include <optional>

#include "level/objects/arc_flight.h"
#include "world/monsters/monster_buff_data.h"

namespace quib {

struct MsgKillSomeOne;

// Is held for a moment, and then lobbed at where the hero stands.
class BulletRock final : public Component {
 public:
  static void Describe(Fields<BulletRock>& fields);

  void Init(const MonsterBuffParema_Spawn& info, Object& hero, Object& shooter);
  bool isFlying() const { return flight_.has_value(); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Seconds in the thrower's hand.
  float delyTime = 2;
  // Left where it breaks.
  Asset<ObjectTemplate> effect;

 private:
  void OnStep() override;
  void Release();
  void ShootRock();
  void KillSelf();
  void OnKillSelf(const MsgKillSomeOne& kill);

  MonsterBuffParema_Spawn info_;
  Ref<Object> hero_;
  Ref<Object> shooter_;
  std::optional<ArcFlight> flight_;
  float takenAt_ = 0;
  bool isActive_ = false;
};

}  // namespace quib
