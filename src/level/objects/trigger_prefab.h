#pragma once

#include "engine/tilemap/map_object.h"
#include "level/objects/roles.h"

namespace quib {

// A map object that names a template and loads it as its child, at the bottom centre of its box.
// The template is looked for as named, below "Common/", and in the world's folder.
class TriggerPrefab final : public Component, public ICustomActor, public ILoading {
 public:
  static void Describe(Fields<TriggerPrefab>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  const MapProperties& GetProps() const { return props_; }
  // True once the copies have been asked for; they arrive later.
  bool IsDone() const override { return isDone_; }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnArrival(const Ref<Object>& copy);
  void Place(Object& copy) const;

  MapProperties props_;
  std::string prefab_;
  // The id of a row of the inner items, which then names the template.
  std::string itemId_;
  int starIndex_ = 0;
  bool isDone_ = false;
  bool isLoadSuccess_ = false;
};

// Gives the properties to every ICustomActor on the object and below it.
void HandOverProperties(const Object& object, TmxObject& mapObject, const MapProperties& props);

}  // namespace quib
