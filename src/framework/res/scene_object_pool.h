#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "framework/core/singletons.h"

namespace quib {

// Instances of templates, by key, that are parked when given back and handed out again.
class SceneObjectPool : public BehaviourSingleton<SceneObjectPool> {
 public:
  // Null when nothing is parked for the key and `getPrefab` knows no template for it. An object
  // that was used before has its template's name and placement again, and is otherwise as it was
  // left.
  Ref<Object> CreateObject(const std::string& key, Object* parent);
  // An object that did not come from the pool is destroyed.
  void MyDestory(const Ref<Object>& object);

  std::function<Asset<ObjectTemplate>(const std::string& key)> getPrefab;

 private:
  Ref<Object> TakeParked(const std::string& key);

  std::map<std::string, std::vector<Ref<Object>>> unUseCache_;
};

}  // namespace quib
