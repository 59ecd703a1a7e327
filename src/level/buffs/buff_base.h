#pragma once

#include <memory>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

struct BuffParema {
  NAMED_MEMBER_ENUM(RefreshdurationType, Add, Reset);

  static void Describe(Fields<BuffParema>& fields);
  virtual ~BuffParema() = default;

  float duration = 0;  // seconds; 0 or less is for good
  RefreshdurationType type = RefreshdurationType::Add;
  Ref<Object> effectObj;  // shown while the buff lasts
};

using BuffParemaPtr = std::shared_ptr<const BuffParema>;

// A component that is added for a time or for good, and ticks in every physics step of running
// play. The hero's power-ups are buffs, and so are the modules that monsters are made of. Its time
// is play time, which a pause stops.
class BuffBase : public Component {
 public:
  // A buff that the target already has starts again, and keeps its first parameter.
  template <class T>
  static void Add(const Ref<Object>& target, BuffParemaPtr parema = nullptr) {
    if (!target) return;
    const Ref<T> present = target->Get<T>();
    BuffBase& buff = present ? *present : target->Add<T>();
    buff.Start(std::move(parema), !present);
  }
  template <class T>
  static Ref<T> GetBuff(const Ref<Object>& target) {
    return target ? target->Get<T>() : nullptr;
  }
  template <class T>
  static bool HasBuff(const Ref<Object>& target) {
    return static_cast<bool>(GetBuff<T>(target));
  }
  template <class T>
  static void Remove(const Ref<Object>& target) {
    if (const Ref<BuffBase> buff = GetBuff<T>(target)) buff->RemoveBuff();
  }
  static std::vector<Ref<BuffBase>> GetAllBuff(const Ref<Object>& target);
  static void RemoveAllBuff(const Ref<Object>& target);
  static void SetActives(const Ref<Object>& target, bool value);

  // The component goes at the end of the frame.
  virtual void RemoveBuff();
  // Removes every bus listener that this buff has added.
  void OnDestroy() override;

  // An inactive buff does not tick.
  bool IsActive = false;

 protected:
  // `isInit` is true when the buff is new on its object.
  virtual void Init(const BuffParemaPtr& obj, bool isInit);
  virtual void Refresh(const BuffParemaPtr& obj);
  virtual void CustomUpdate() {}

  BuffParemaPtr buffParema;

 private:
  void Start(BuffParemaPtr parema, bool isNew);
  void OnStep() final;

  bool isTime_ = false;
  float duration_ = 0;
  float startTime_ = 0;
};

}  // namespace quib
