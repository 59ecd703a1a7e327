#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace varnok {

// A component of which there is one, kept across scenes: the first that a scene places, or else one
// made on first use.
template <class T>
class ComponentSingleton : public engine::Component {
 public:
  // Null once the application has begun to quit and the instance is gone.
  static engine::Ref<T> Instance() {
    State& state = engine::Singleton<State>();
    if (state.instance || state.isQuit) return state.instance;
    for (engine::Object* root : engine::Singleton<engine::Scene>().Roots()) {
      if (const engine::Ref<T> placed = root->GetBelow<T>()) return state.instance = placed;
    }
    return engine::Object::Create(std::string(engine::TypeName<T>())).Add<T>();
  }
  static engine::Ref<T> GetInstance() { return Instance(); }
  static engine::Ref<T> GetSingleton() { return Instance(); }

  void OnCreate() override {
    State& state = engine::Singleton<State>();
    if (state.isQuit) return;
    if (state.instance && state.instance.Get() != this) {
      GetObject().Destroy();
      return;
    }
    state.instance = static_cast<T*>(this);
    GetObject().KeepAcrossScenes();
    onAwake();
  }
  void OnApplicationQuit() override { engine::Singleton<State>().isQuit = true; }

  virtual void Initialize() {}

  void Log(std::string_view text) const { engine::LogInfo(Tagged(text)); }
  void LogError(std::string_view text) const { engine::LogError(Tagged(text)); }

 protected:
  // The one instance's OnCreate.
  virtual void onAwake() {}

 private:
  struct State {
    engine::Ref<T> instance;
    bool isQuit = false;
  };

  std::string Tagged(std::string_view text) const {
    return "[" + GetObject().name + "]" + std::string(text);
  }
};

// The library's debug switch.
class VarnokDebug : public ComponentSingleton<VarnokDebug> {
 public:
  static constexpr bool ENABLE_DEBUG = false;
};

}  // namespace varnok
