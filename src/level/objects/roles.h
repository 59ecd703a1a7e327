#pragma once

#include <string>

#include "engine/scene/object.h"
#include "framework/engine_names.h"

// What the level core needs to know of the things that stand in a level.
namespace quib {

// Apples kill this object.
class ICanHitByBullet final : public Component {};

// Apples fly through this object.
class IgnoreHitByBullet final : public Component {};

class IMonster : public Interface {
 public:
  virtual bool IsBoss() const = 0;
};

// A monster's hit points.
class IHitPoints : public Interface {};

// A monster's contact rules.
class IStampable : public Interface {
 public:
  virtual bool WillBeKilledByStamping() const = 0;
  virtual bool IsTriggerHeroRebound() const = 0;
};

class IBrick : public Interface {
 public:
  // An apple has hit it.
  virtual void onKillSomeone() = 0;
};

// A level object that goes on loading after it was created.
class ILoading : public Interface {
 public:
  virtual bool IsDone() const = 0;
  virtual float Progress() const { return IsDone() ? 1 : 0; }
  virtual std::string LoadingError() const { return {}; }
};

// An object that takes another's place.
class IReplaceObj : public Interface {
 public:
  virtual void ReplaceObj(Object& replaced, Object& replacement) = 0;
};

}  // namespace quib
