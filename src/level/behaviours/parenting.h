#pragma once

#include <string>

#include "engine/tilemap/map_object.h"
#include "framework/engine_names.h"

// Components that move objects around the tree.
namespace quib {

// Carries the hero for as long as it touches this object's collider.
class CollisionUpdateParent final : public Component {
 public:
  static void Describe(Fields<CollisionUpdateParent>& fields);

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  // Sets the passenger down. Call it before deactivating or destroying `parent`.
  void Release();

  // What the hero rides on; this object when not set.
  Ref<Object> parent;

 private:
  Ref<Object> target_;
  Ref<Object> oldParent_;
};

// Moves its object below the one of a given name when the level starts.
class UpdateParent final : public Component, public ICustomActor {
 public:
  static void Describe(Fields<UpdateParent>& fields);
  static UpdateParent& Add(Object& object, std::string parentName);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  void OnCreate() override;
  void OnDestroy() override;

  std::string parentName;

 private:
  void OnLevelInited();
  void OnRevival();

  Ref<Object> oldParent_;
};

class DoNotDestryOnLoad final : public Component {
 public:
  void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace quib
