/*
 * Builds a monster from a list of module types and one shared block of values, and decides when
 * that happens. BrainDrive waits until the monster's ObjectBecame is active, then applies the
 * brain written in the template, or loads one by name and applies it when it arrives. MonsterBrain
 * looks up the listed types in kModules, whose function pointers add a module or take it off.
 * Check and CheckContent test the values without adding modules, and report a broken rule by
 * throwing through Demand.
 */
#include "world/monsters/monster_brain.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/clip_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "framework/res/res.h"
#include "framework/util/component_helper.h"
#include "level/behaviours/object_became.h"
#include "world/bosses/fire_boss.h"
#include "world/bosses/leaping_boss.h"
#include "world/bosses/rolling_boss.h"
#include "world/bosses/spike_boss.h"
#include "world/bosses/sword_storm_boss.h"
#include "world/monsters/modules/anger.h"
#include "world/monsters/modules/contact.h"
#include "world/monsters/modules/crawling.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/modules/jumping.h"
#include "world/monsters/modules/path.h"
#include "world/monsters/modules/spawning.h"
#include "world/monsters/modules/walking.h"

namespace quib {
namespace {

using Type = MonsterBuffType;

struct Module {
  Type type;
  void (*add)(const Ref<Object>&, BuffParemaPtr);
  // Null for a module that outlasts its brain.
  void (*remove)(const Ref<Object>&) = nullptr;
};

template <class T>
constexpr Module Lasting(Type type) {
  return {type, &BuffBase::Add<T>};
}

template <class T>
constexpr Module Removable(Type type) {
  return {type, &BuffBase::Add<T>, &BuffBase::Remove<T>};
}

// A new MonsterBuffType needs a row here, since Init silently passes over a type that has none.
// The order of the rows matters to Unload alone, as Init follows the order of the brain's own
// list.
constexpr Module kModules[] = {
    Removable<MonsterBuff_Move>(Type::MonsterBuff_Move),
    Removable<MonsterBuff_Die>(Type::MonsterBuff_Die),
    Removable<MonsterBuff_Angry>(Type::MonsterBuff_Angry),
    Removable<MonsterBuff_Spawn>(Type::MonsterBuff_Spawn),
    Removable<MonsterBuff_Animation>(Type::MonsterBuff_Animation),
    Lasting<MonsterBuff_Hp>(Type::MonsterBuff_Hp),
    Removable<MonsterBuff_Slime>(Type::MonsterBuff_Slime),
    Removable<MonsterBuff_SelfKilling>(Type::MonsterBuff_SelfKilling),
    Lasting<MonsterBuff_Parabola>(Type::MonsterBuffParema_Parabola),
    Lasting<MonsterBuff_Boss1>(Type::MonsterBuffParema_Boss1),
    Lasting<MonsterBuff_Boss2>(Type::MonsterBuffParema_Boss2),
    Lasting<MonsterBuff_Boss3>(Type::MonsterBuffParema_Boss3),
    Lasting<MonsterBuff_Boss4>(Type::MonsterBuffParema_Boss4),
    Lasting<MonsterBuff_Boss5>(Type::MonsterBuffParema_Boss5),
};

// The graph of each boss module.
struct Graph {
  Type type;
  const MonsterBuffParema_Boss& (*block)(const MonsterBuffData&);
};

// Wraps a member pointer in a plain function, so that blocks of different types fit one column of
// the table as references to their common base.
template <auto kBlock>
const MonsterBuffParema_Boss& BlockOf(const MonsterBuffData& data) {
  return data.*kBlock;
}

constexpr Graph kGraphs[] = {
    {Type::MonsterBuffParema_Boss1, &BlockOf<&MonsterBuffData::Boss1>},
    {Type::MonsterBuffParema_Boss2, &BlockOf<&MonsterBuffData::Boss2>},
    {Type::MonsterBuffParema_Boss3, &BlockOf<&MonsterBuffData::Boss3>},
    {Type::MonsterBuffParema_Boss4, &BlockOf<&MonsterBuffData::Boss4>},
    {Type::MonsterBuffParema_Boss5, &BlockOf<&MonsterBuffData::Boss5>},
};

void Demand(bool holds, const char* reason) {
  if (!holds) throw std::invalid_argument(reason);
}

}  // namespace

void ReadField(std::shared_ptr<const MonsterBuffData>& field, const Value& value, Object* holder) {
  // Reads into a new block and replaces the pointer last, so that other holders of the old data
  // see no change, and a read that throws leaves the field as it was.
  auto data = std::make_shared<MonsterBuffData>();
  InfoOf<MonsterBuffData>().Read(data.get(), value, holder);
  field = std::move(data);
}

void MonsterBrain::Describe(Fields<MonsterBrain>& fields) {
  fields.Add("monsterBuffType", &MonsterBrain::monsterBuffType).Add("data", &MonsterBrain::data);
}

Asset<MonsterBrain> MonsterBrain::Load(const std::string& path) {
  const auto source = Singleton<Resources>().ReadJson(path + std::string(kExtension));
  // Without a source the result is null, and OnBrainLoaded then leaves the monster without
  // modules.
  if (!source) return nullptr;
  auto brain = std::make_shared<MonsterBrain>();
  InfoOf<MonsterBrain>().Read(brain.get(), *source, nullptr);
  return brain;
}

void MonsterBrain::Init(Object& target) const {
  for (const Type type : monsterBuffType) {
    for (const Module& module : kModules) {
      // The modules share one data object; each picks its own block out of it.
      if (module.type == type) module.add(target, data);
    }
  }
}

void MonsterBrain::Unload(Object& target, const MonsterBrain* /*newBrain*/) const {
  ComponentHelper::RemoveComponent<ClipPlayer>(target, false);
  // newBrain is not consulted, so a module that both brains list is taken off as well. Applying
  // the new brain before this call would lose such modules again.
  for (const Module& module : kModules) {
    if (module.remove && Lists(module.type)) module.remove(target);
  }
}

bool MonsterBrain::Lists(Type type) const {
  return std::find(monsterBuffType.begin(), monsterBuffType.end(), type) != monsterBuffType.end();
}

void MonsterBrain::Check() const {
  // Reads as an implication: if Hp is listed, hp must be above 0; if it is not, hp may be
  // anything.
  Demand(!Lists(Type::MonsterBuff_Hp) || data->Hp.hp > 0, "a monster starts with hit points");
  const auto& angry = data->Angry;
  Demand(angry.hp.size() == angry.angryType.size() && angry.hp.size() == angry.brains.size(),
         "the three lists of Angry must have one length");
  for (const Graph& graph : kGraphs) {
    if (!Lists(graph.type)) continue;
    Demand(Lists(Type::MonsterBuff_Hp), "a boss needs hit points");
    graph.block(*data).fsmData.Check(data->Hp.hp);
  }
  const auto& spawn = data->Spawn;
  // This ends the whole check, so a test that does not concern Spawn belongs above it.
  if (spawn.spawnType == SpawnType::None) return;
  Demand(spawn.child != nullptr, "Spawn needs a child");
  Demand(spawn.spawnType == SpawnType::Spawn || spawn.bulletTime > 0,
         "a throw needs a bulletTime above 0");
}

void BrainDrive::Describe(Fields<BrainDrive>& fields) {
  fields.Inherit<CustomObject>()
      .Add("brain", &BrainDrive::brain)
      .Add("brainName", &BrainDrive::brainName)
      .Add("objectBecame", &BrainDrive::objectBecame);
}
REGISTER_COMPONENT(BrainDrive);

void BrainDrive::OnCreate() {
  CustomObject::OnCreate();
  if (!objectBecame) Reset();
}

void BrainDrive::Reset() {
  if (const auto renderer = GetObject().GetBelow<Renderer>()) {
    objectBecame = renderer->GetObject().GetOrAdd<ObjectBecame>();
  }
}

void BrainDrive::CheckContent() const {
  // Reset can take objectBecame from a renderer, and Init dereferences it without a test.
  Demand(static_cast<bool>(GetObject().GetBelow<Renderer>()), "a monster wakes when it is seen");
  if (brain) {
    brain->Check();
  } else if (!brainName.empty()) {
    RequireAsset<MonsterBrain>(kBrainFolder + brainName)->Check();
  }
}

void BrainDrive::Init() {
  // An object that is already active gets its brain now, as there is no change to wait for.
  if (objectBecame->active) {
    InitBrain();
    return;
  }
  objectBecame->ActiveChange = {this, [this](bool visible) {
                                  if (visible && !isInit) InitBrain();
                                }};
}

void BrainDrive::InitBrain() {
  // Set before the load starts, so that a monster that leaves the view and comes back meanwhile
  // does not ask for its brain twice.
  isInit = true;
  if (brain) {
    brain->Init(GetObject());
  } else if (!brainName.empty()) {
    Res::GetSingleton().LoadAsync<MonsterBrain>(
        kBrainFolder + brainName, {this, &BrainDrive::OnBrainLoaded}, Res::GROUP_GAME);
  }
}

void BrainDrive::OnBrainLoaded(const Asset<MonsterBrain>& loaded) {
  if (!loaded) return;
  // Copies the brain, but the copy's data still points to the block of the loaded asset. That
  // block is const, so monsters can share it. With brain set, a later InitBrain applies it without
  // loading.
  brain = *loaded;
  brain->Init(GetObject());
}

}  // namespace quib
