#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

class Component;
class Object;
struct ObjectTemplate;

// A scene on its way in.
struct SceneLoad {
  // The progress at which a load waits for `allowActivation`.
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

// All objects, and the running of their components' hooks: Singleton<Scene>(). The scene "Name" is
// the template "Scenes/Name", whose children become the objects without a parent.
class Scene : public Tracked {
 public:
  Scene();
  ~Scene() override;

  const std::string& Name() const { return name_; }
  // Replaces every object not kept across scenes at the start of the next frame. Throws for an
  // unknown scene. A load that is still waiting is given up and counts as done.
  void Load(const std::string& name);
  // The same a frame later, or whenever the result's `allowActivation` is true after that.
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

  std::vector<Object*> Roots() const;
  // Depth first.
  std::vector<Object*> AllObjects() const;

  // Raised once the new scene's objects have been created.
  Event<const std::string&> onLoaded;

 private:
  friend class Component;
  friend class Object;

  std::int64_t NextId() { return ++lastId_; }
  void AwaitFirstFrame(Component& component);
  void AtFrameEnd(Action destruction);

  void AdvanceLoad();
  void RunFirstFrameHooks();
  void RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                bool Component::* wanted);
  void RunDestructions();
  void DestroyEverything();

  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> stepping_;
  std::vector<Ref<Component>> framing_;
  std::vector<Action> destructions_;
  std::shared_ptr<SceneLoad> load_;
  std::shared_ptr<const ObjectTemplate> loadTemplate_;
  std::int64_t lastId_ = 0;
};

}  // namespace engine
