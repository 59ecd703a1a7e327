/*
 * Runs component hooks, scene loads and queued destructions in the engine phases that the
 * constructor books for them. A new component waits in unstarted_ until a first-frame pass finds
 * it live, and that pass also enters it into stepping_ and framing_ for RunHooks. LoadAsync only
 * notes what to load, and AdvanceLoad swaps the objects in a later Loading phase. Hooks can change
 * the scene while it is being walked, which is why several loops go by copies or indices.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

namespace engine {

Scene::Scene() {
  Engine& engine = Engine::Current();
  engine.Schedule(Phase::Loading, {this, &Scene::AdvanceLoad});
  engine.Schedule(
      Phase::StepHooks,
      {this, [this] { RunHooks(stepping_, &Component::OnStep, &Component::wantsSteps_); }});
  engine.Schedule(Phase::FirstFrameHooks, {this, &Scene::RunFirstFrameHooks});
  engine.Schedule(
      Phase::FrameHooks,
      {this, [this] { RunHooks(framing_, &Component::OnFrame, &Component::wantsFrames_); }});
  engine.Schedule(Phase::Destruction, {this, &Scene::RunDestructions});
  engine.onPause.Add({this, [this](bool paused) {
                        for (Object* o : AllObjects()) {
                          o->Notify(&Component::OnApplicationPause, paused);
                        }
                      }});
  engine.onQuit.Add({this, [this] {
                       for (Object* o : AllObjects()) o->Notify(&Component::OnApplicationQuit);
                     }});
  engine.onShutDown.Add({this, &Scene::DestroyEverything});
}

// Defined here because roots_ deletes its objects, which needs the full type Object.
Scene::~Scene() = default;

// Starting at kReady skips the pass that AdvanceLoad otherwise spends on raising the progress from
// 0 to 0.9.
void Scene::Load(const std::string& name) { LoadAsync(name)->progress = SceneLoad::kReady; }

std::shared_ptr<SceneLoad> Scene::LoadAsync(const std::string& name) {
  // An unknown scene throws here, before the load that is still waiting is touched.
  loadTemplate_ = RequireAsset<ObjectTemplate>("Scenes/" + name);
  if (load_) load_->isDone = true;
  return load_ = std::make_shared<SceneLoad>(SceneLoad{.name = name});
}

void Scene::AdvanceLoad() {
  if (!load_) return;
  if (std::exchange(load_->progress, SceneLoad::kReady) < SceneLoad::kReady) return;
  if (!load_->allowActivation) return;

  // Both are moved out first, so that a load begun by a hook or listener below is kept as the next
  // one.
  const auto load = std::exchange(load_, nullptr);
  const auto objects = std::exchange(loadTemplate_, nullptr);
  for (Object* root : Roots()) {
    if (!root->keptAcrossScenes_) root->DestroyNow();
  }
  // Name and load are settled before the new objects are made, so their creation hooks already see
  // the new state.
  name_ = load->name;
  load->progress = 1;
  load->isDone = true;
  FrameTime& time = Engine::Current().time;
  time.sceneLoadedAt = time.playNow;
  InstantiateChildren(*objects);
  onLoaded(load->name);
}

std::vector<Object*> Scene::Roots() const {
  std::vector<Object*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

std::vector<Object*> Scene::AllObjects() const {
  std::vector<Object*> all;
  for (const auto& root : roots_) {
    const auto subtree = root->Subtree();
    all.insert(all.end(), subtree.begin(), subtree.end());
  }
  return all;
}

void Scene::AwaitFirstFrame(Component& component) { unstarted_.emplace_back(component); }

void Scene::AtFrameEnd(Action destruction) { destructions_.push_back(std::move(destruction)); }

void Scene::RunFirstFrameHooks() {
  // By index: components that these hooks create get their turn in this same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->live_) continue;
    // Set before the hook runs, so that the component leaves the list whatever the hook does. One
    // that is not live stays for a later pass.
    component->started_ = true;
    stepping_.emplace_back(component);
    framing_.emplace_back(component);
    Guarded([&] { component->OnFirstFrame(); });
  }
  std::erase_if(unstarted_, [](const Ref<Component>& c) { return !c || c->started_; });
}

void Scene::RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                     bool Component::* wanted) {
  bool anyLeft = false;
  const bool held = Engine::Current().PlayHeld();
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    if (component && component->live_ && !(held && component->object_->OnPlayClock())) {
      Guarded([&] { (component->*hook)(); });
    }
    // Read after the hook, so a component that no longer wants the call is dropped in this same
    // pass. Erasing waits until the loop is over, to keep its iterators valid.
    anyLeft |= !component || !(component->*wanted);
  }
  if (anyLeft) std::erase_if(list, [&](const Ref<Component>& c) { return !c || !(*c.*wanted); });
}

void Scene::RunDestructions() {
  while (!destructions_.empty()) {
    // The batch is moved out before it runs. Destructions queued meanwhile land in the emptied
    // list, and the outer loop runs them in this same phase.
    for (const Action& destruction : std::exchange(destructions_, {})) destruction();
  }
}

// The newest go first, so that the long-lived services outlast the objects that use them.
void Scene::DestroyEverything() {
  while (!roots_.empty()) roots_.back()->DestroyNow();
}

}  // namespace engine
