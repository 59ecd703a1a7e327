/*
 * Turns a resolved description, or an existing object, into a new tree of objects. Load reads the
 * JSON source, and Resolve merges the bases into it while the template is constructed, so building
 * never has to look at one. An ObjectBuilder then makes the tree under an inactive root: first the
 * objects and components, then the components' values, then the place in the scene, and last
 * Release, which gives the root its intended activity. A builder that goes away without Release
 * takes its root and whatever is still below it along.
 */
#include "engine/scene/object_template.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

// "coin#2" is a second child named "coin", or a second component of that class.
std::string_view WithoutOrdinal(std::string_view key) { return key.substr(0, key.find('#')); }

// The templates being loaded, outermost first.
struct TemplatesInProgress {
  std::vector<std::string> paths;
};

// Lays a description over what it inherits: its own base, or else what the parent's base has there.
Value Resolve(const Value& source, Value inherited) {
  source.AllowOnly({"base", "name", "layer", "tag", "active", "position", "z", "angle", "scale",
                    "components", "children"});
  // A base of its own replaces what came down from the parent's base. That template is already
  // resolved, and its name is not passed on.
  if (const Value* base = source.Find("base")) {
    // Load keeps a path on this list while the constructor resolves that template, so a base found
    // here leads back to one that is still being built.
    const auto& loading = Singleton<TemplatesInProgress>().paths;
    if (std::find(loading.begin(), loading.end(), base->AsText()) != loading.end()) {
      base->Fail("a template cannot build on itself");
    }
    Asset<ObjectTemplate> baseTemplate;
    ReadField(baseTemplate, *base, nullptr);
    inherited = baseTemplate->description;
    inherited.Erase("name");
  }
  if (inherited.IsNull()) inherited = Value::Table();

  Value children = inherited["children"];
  // Children are merged key by key: if the base has "arm" and "leg", a source with "arm" set to
  // null and a changed "leg" leaves just the leg, laid over the inherited one.
  for (const auto& [key, child] : source["children"].Members()) {
    if (child.IsNull()) {
      children.Erase(key);
    } else {
      children.Set(key, Resolve(child, children[key]));
    }
  }
  for (const auto& [key, value] : source.Members()) {
    if (key != "base" && key != "children") inherited.Merge(Value::Table({{key, value}}));
  }
  if (!children.IsNull()) inherited.Set("children", std::move(children));
  inherited.SetOrigin(source.Where());
  return inherited;
}

}  // namespace

// Builds a tree out of the scene's sight, so that no hook runs before all of it stands. A tree that
// is not released is destroyed again.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(std::string_view name) : root_(Object::Create(std::string(name))) {
    // The root stays inactive until Release, as attaching to an active object would create the
    // component at once.
    root_.SetActive(false);
  }
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;
  ~ObjectBuilder() {
    if (!released_) root_.DestroyNow();
  }

  Object& Root() { return root_; }

  void Build(const Value& description) {
    // The tree is complete before the first field is read, so objects and components described
    // later are already in place by then.
    BuildNode(root_, description);
    for (const auto& [component, info, values] : described_) {
      for (const auto& [name, value] : values->Members()) {
        if (name == "enabled") {
          component->SetEnabled(value.AsBool());
        } else if (const Field* field = info->FindField(name)) {
          // The cast to void* gives the address of the whole component, which can differ from that
          // of its Component part if the class has several bases.
          field->read(dynamic_cast<void*>(component), value, &component->GetObject());
        } else {
          value.Fail(std::string(info->name) + " has no field \"" + name + "\"");
        }
      }
    }
  }

  void Copy(const Object& original) {
    CopyNode(root_, original);
    for (const auto& [component, info, source] : copied_) {
      info->Copy(dynamic_cast<void*>(component), dynamic_cast<void*>(source), copies_);
    }
  }

  void CheckComponents() const {
    for (const auto& [component, info, values] : described_) {
      try {
        component->CheckContent();
      } catch (const ContentError&) {
        throw;
      } catch (const std::exception& error) {
        values->Fail(error.what());
      }
    }
  }

  void Place(Object* parent, Keep keep) { root_.SetParent(parent, keep); }

  Object& Release() {
    released_ = true;
    // Setting up within a physics step records motion; without this reset the new object would be
    // drawn gliding in from where it was built.
    for (Object* object : root_.Subtree()) object->stepMotion_ = {};
    root_.SetActive(rootIsActive_);
    return root_;
  }

  // Puts the root's children into the scene in its place.
  void ReleaseChildren() {
    std::vector<Object*> active = root_.Children();
    std::erase_if(active, [](const Object* child) { return !child->Active(); });
    for (Object* child : root_.Children()) {
      // Switched off before it leaves the inactive root, or its components would be created while
      // other children are still to be moved. The emptied root goes with the builder.
      child->SetActive(false);
      child->SetParent(nullptr, Keep::Local);
    }
    for (Object* child : active) child->SetActive(true);
  }

 private:
  template <class Source>
  struct Pending {
    Component* component;
    const ClassInfo* info;
    Source* source;
  };

  void SetActive(Object& object, bool active) {
    if (&object == &root_) {
      // Only noted for the root, which Release switches on. The other objects can take their flag
      // at once, since the inactive root keeps them inactive in the scene.
      rootIsActive_ = active;
    } else {
      object.SetActive(active);
    }
  }

  void BuildNode(Object& object, const Value& description) {
    for (const auto& [key, value] : description.Members()) {
      if (key == "tag") object.tag = value.AsText();
      if (key == "layer") ReadField(object.layer_, value, nullptr);
      if (key == "active") SetActive(object, value.AsBool());
      if (key == "position") object.SetLocalPosition(value.AsVec2());
      if (key == "z") object.SetLocalZ(value.AsFloat());
      if (key == "angle") object.SetLocalAngle(value.AsFloat());
      if (key == "scale") object.SetLocalScale(value.AsVec2());
    }
    for (const auto& [key, values] : description["components"].Members()) {
      const ComponentClass* componentClass = ComponentClass::Find(WithoutOrdinal(key));
      if (!componentClass) values.Fail("unknown component \"" + key + "\"");
      // The entry points into the description, which therefore has to stay alive and unchanged
      // until the builder is done with it.
      described_.push_back(
          {&object.Attach(componentClass->create()), &componentClass->info(), &values});
    }
    for (const auto& [key, child] : description["children"].Members()) {
      const Value* name = child.Find("name");
      BuildNode(Object::Create(name ? name->AsText() : std::string(WithoutOrdinal(key)), &object),
                child);
    }
  }

  void CopyNode(Object& object, const Object& original) {
    copies_.Pair(original, object);
    object.tag = original.tag;
    object.layer_ = original.layer_;
    SetActive(object, original.Active());
    object.SetLocalPosition(original.LocalPosition());
    object.SetLocalZ(original.LocalZ());
    object.SetLocalAngle(original.LocalAngle());
    object.SetLocalScale(original.LocalScale());
    for (const auto& source : original.components_) {
      const ComponentClass* componentClass = ComponentClass::Of(*source);
      if (!componentClass) continue;
      Component& component = object.Attach(componentClass->create());
      component.SetEnabled(source->Enabled());
      copies_.Pair(*source, component);
      copied_.push_back({&component, &componentClass->info(), source.get()});
    }
    for (const auto& child : original.children_) {
      CopyNode(Object::Create(child->name, &object), *child);
    }
  }

  Object& root_;
  std::vector<Pending<const Value>> described_;
  std::vector<Pending<Component>> copied_;
  CopyMap copies_;
  bool rootIsActive_ = true;
  bool released_ = false;
};

ObjectTemplate::ObjectTemplate(std::string templateName, const Value& source)
    : name(std::move(templateName)), description(Resolve(source, {})) {
  if (const Value* ownName = description.Find("name")) name = ownName->AsText();
}

Asset<ObjectTemplate> ObjectTemplate::Load(const std::string& path) {
  const auto source = Singleton<Resources>().ReadJson(path + std::string(kExtension));
  if (!source) return nullptr;
  auto& loading = Singleton<TemplatesInProgress>().paths;
  loading.push_back(path);
  // Takes the path off again on every way out, including a throw from the constructor; the list
  // itself is not deleted.
  const std::unique_ptr<std::vector<std::string>, void (*)(std::vector<std::string>*)> popAtExit(
      &loading, [](std::vector<std::string>* paths) { paths->pop_back(); });
  // "enemies/bat" gives the name "bat". Without a slash rfind gives npos, and adding 1 wraps to 0,
  // so the whole path is used.
  return std::make_shared<ObjectTemplate>(path.substr(path.rfind('/') + 1), *source);
}

Object& Instantiate(const ObjectTemplate& original, Object* parent, Keep keep) {
  ObjectBuilder builder(original.name + std::string(kCopySuffix));
  builder.Build(original.description);
  builder.Place(parent, keep);
  return builder.Release();
}

Object& InstantiateAt(const ObjectTemplate& original, Vec2 position, Object* parent) {
  ObjectBuilder builder(original.name + std::string(kCopySuffix));
  builder.Build(original.description);
  builder.Root().SetLocalPosition(position);
  builder.Place(parent, Keep::World);
  return builder.Release();
}

Object& Instantiate(const Object& original, Object* parent, Keep keep) {
  ObjectBuilder builder(original.name + std::string(kCopySuffix));
  builder.Copy(original);
  if (keep == Keep::World) {
    // The copied placement was relative to the original's parent. With that parent unturned and
    // unscaled at x 10 and a local x of 2, the copy is put at 12 before it gets its own parent.
    Object& copy = builder.Root();
    copy.SetLocalPosition(original.Position());
    copy.SetLocalZ(original.Z());
    copy.SetLocalAngle(original.Angle());
    copy.SetLocalScale(original.Scale());
  }
  // Placed only after copying, so that a copy which goes below its own original is not met by
  // CopyNode's walk.
  builder.Place(parent, keep);
  return builder.Release();
}

void InstantiateChildren(const ObjectTemplate& original) {
  ObjectBuilder builder(original.name);
  builder.Build(original.description);
  builder.ReleaseChildren();
}

void CheckTemplate(const ObjectTemplate& original) {
  ObjectBuilder builder(original.name);
  builder.Build(original.description);
  builder.CheckComponents();
}

}  // namespace engine
