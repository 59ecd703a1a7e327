#pragma once

#include <string>

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

// The live instance of a component class, or null.
template <class T>
Ref<T>& InstanceOf() {
  return Singleton<Ref<T>>();
}

// A component that is made on first use, on an object named after its class and kept across scenes.
// One placed in a scene is not looked for.
template <class T>
class BehaviourSingleton : public Component {
 public:
  static T& GetSingleton() {
    Ref<T>& instance = InstanceOf<T>();
    if (!instance) {
      Object& object = Object::Create(std::string(TypeName<T>()));
      object.KeepAcrossScenes();
      auto made = std::make_unique<T>();
      instance = made.get();  // First, so that its OnCreate may ask for it.
      object.Add(std::move(made));
    }
    return *instance;
  }
};

// A plain object that is made on first use and lasts as long as the engine.
template <class T>
class SimpleSingleton {
 public:
  static T& GetSingleton() { return Singleton<T>(); }
};

// For the OnCreate of a component that scenes place and of which only the first is wanted. The
// first becomes InstanceOf<T>() and is kept across scenes; for a later one the result is false and
// its object is destroyed.
template <class T>
bool BecomeOnlyInstance(T& component) {
  Ref<T>& instance = InstanceOf<T>();
  if (instance && instance != &component) {
    component.GetObject().Destroy();
    return false;
  }
  instance = &component;
  component.GetObject().KeepAcrossScenes();
  return true;
}

}  // namespace quib
