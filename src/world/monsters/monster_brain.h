#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/objects/custom_object.h"
#include "world/monsters/monster_buff_data.h"

namespace quib {

class ObjectBecame;
class MonsterBrain;

NAMED_ENUM(MonsterBuffType, MonsterBuff_Move, MonsterBuff_Die, MonsterBuff_Angry, MonsterBuff_Spawn,
           MonsterBuff_Animation, MonsterBuff_Hp, MonsterBuff_Slime, MonsterBuff_SelfKilling,
           MonsterBuffParema_Parabola, MonsterBuffParema_Boss1, MonsterBuffParema_Boss2,
           MonsterBuffParema_Boss3, MonsterBuffParema_Boss4, MonsterBuffParema_Boss5);

class MonsterBrainBase {
 public:
  virtual ~MonsterBrainBase() = default;

  virtual void Init(Object& target) const = 0;
  virtual void Unload(Object& target, const MonsterBrain* newBrain) const = 0;
};

// The modules that a monster is made of, and their values.
class MonsterBrain final : public MonsterBrainBase {
 public:
  static constexpr std::string_view kExtension = ".json";

  static void Describe(Fields<MonsterBrain>& fields);
  static Asset<MonsterBrain> Load(const std::string& path);

  // Adds the modules, in order.
  void Init(Object& target) const override;
  // Takes them off again, but for hit points, jumping and the bosses'.
  void Unload(Object& target, const MonsterBrain* newBrain) const override;

  bool Lists(MonsterBuffType type) const;
  // Throws, with the reason, when a listed module could not work with its values.
  void Check() const;

  std::vector<MonsterBuffType> monsterBuffType;
  std::shared_ptr<const MonsterBuffData> data = std::make_shared<MonsterBuffData>();
};

void ReadField(std::shared_ptr<const MonsterBuffData>& field, const Value& value, Object* holder);

// Gives a monster its modules when it is first seen, so that one far ahead costs nothing.
class BrainDrive final : public CustomObject {
 public:
  static constexpr char kBrainFolder[] = "Actors/Brains/";

  static void Describe(Fields<BrainDrive>& fields);

  // Applies the brain now, or asks for it by name.
  void InitBrain();
  // Watches the monster's first renderer.
  void Reset();

  void OnCreate() override;
  void CheckContent() const override;

  // Written out in the template, where a variant or a map can change single values; or else loaded
  // by its name.
  std::optional<MonsterBrain> brain;
  std::string brainName;
  bool isInit = false;
  Ref<ObjectBecame> objectBecame;

 private:
  void Init() override;
  void OnBrainLoaded(const Asset<MonsterBrain>& loaded);
};

}  // namespace quib
