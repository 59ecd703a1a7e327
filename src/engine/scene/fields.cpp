/*
 * Keeps the table of registered component classes and uses their descriptions to set, copy and
 * call members by name. Registration fills the table at start-up; later a call such as SetField
 * goes from the component's dynamic type to its ComponentClass, on to the ClassInfo and to a
 * Field, whose functions turn the instance's address into that of the member. The ReadField
 * overloads convert the content value, and one that does not fit ends in Value::Fail.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <typeindex>

#include "engine/core/text.h"

namespace engine {
namespace {

// Filled before main and never changed after, so it is shared by all engines of a process.
struct ClassTable {
  // Map nodes stay where they are as the map grows, so byType can point into byName. The keys are
  // views, so the names must outlive the table.
  std::map<std::string_view, ComponentClass> byName;
  std::map<std::type_index, const ComponentClass*> byType;
};

// A local static is built at its first use, so registrations in different source files can run in
// any order.
ClassTable& Classes() {
  static ClassTable table;
  return table;
}

// A class's own members come after the inherited ones, and hide them.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->name == name) return &*member;
  }
  return nullptr;
}

const Field* FieldOf(const Component& component, std::string_view name) {
  const ComponentClass* componentClass = ComponentClass::Of(component);
  return componentClass ? componentClass->info().FindField(name) : nullptr;
}

}  // namespace

Tracked* CopyMap::Counterpart(Tracked* original) const {
  const auto found = copies_.find(original);
  return found == copies_.end() ? original : found->second;
}

Field PlainField(std::string_view name, const std::type_info& type,
                 std::function<void*(void*)> address, void (*read)(void*, const Value&, Object*),
                 void (*copy)(void*, void*, const CopyMap&)) {
  Field field{.name = name, .address = std::move(address), .type = &type};
  // Both functions keep their own copy of the address function, so they stay valid when the Field
  // is moved into a list.
  field.read = [at = field.address, read](void* target, const Value& value, Object* holder) {
    read(at(target), value, holder);
  };
  field.copy = [at = field.address, copy](void* target, void* original, const CopyMap& map) {
    copy(at(target), at(original), map);
  };
  return field;
}

const Field* ClassInfo::FindField(std::string_view fieldName) const {
  return FindLast(fields, fieldName);
}

const NamedMethod* ClassInfo::FindMethod(std::string_view methodName) const {
  return FindLast(methods, methodName);
}

// Fields that the table leaves out keep their values.
void ClassInfo::Read(void* target, const Value& table, Object* holder) const {
  for (const auto& [fieldName, value] : table.Members()) {
    const Field* field = FindField(fieldName);
    if (!field) value.Fail(fmt::format("{} has no field \"{}\"", name, fieldName));
    field->read(target, value, holder);
  }
}

void ClassInfo::Copy(void* target, void* original, const CopyMap& map) const {
  // Goes by the list and not by name, so an inherited field that a newer one hides is copied as
  // well.
  for (const Field& field : fields) field.copy(target, original, map);
}

// The new entries refer to the base's entries by reference, so the base's lists must outlive this
// one and stay unchanged, as the static in InfoOf does. Entries are appended, so a Describe has to
// inherit before it adds its own members for those to win in FindLast.
void ClassInfo::Inherit(const ClassInfo& base, void* (*toBase)(void*)) {
  for (const Field& f : base.fields) {
    fields.push_back({
        f.name,
        [&f, toBase](void* t, const Value& value, Object* at) { f.read(toBase(t), value, at); },
        [&f, toBase](void* t, void* o, const CopyMap& map) { f.copy(toBase(t), toBase(o), map); },
        [&f, toBase](void* t) { return f.address(toBase(t)); },
        f.type,
    });
  }
  for (const NamedMethod& m : base.methods) {
    methods.push_back({m.name, [&m, toBase](void* t) { m.call(toBase(t)); }});
  }
}

bool ComponentClass::Register(std::string_view name, const ComponentClass& componentClass) {
  const auto [entry, isNew] = Classes().byName.emplace(name, componentClass);
  if (!isNew) throw std::logic_error(fmt::format("two component classes are named {}", name));
  // Points at the stored entry, as the argument may be a temporary.
  Classes().byType[*componentClass.type] = &entry->second;
  return true;
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
  const auto found = Classes().byName.find(name);
  return found == Classes().byName.end() ? nullptr : &found->second;
}

// Matches the exact dynamic type: an unregistered subclass of a registered class gives null.
const ComponentClass* ComponentClass::Of(const Component& component) {
  const auto found = Classes().byType.find(typeid(component));
  return found == Classes().byType.end() ? nullptr : found->second;
}

std::vector<const ComponentClass*> ComponentClass::All() {
  std::vector<const ComponentClass*> all;
  for (const auto& [name, componentClass] : Classes().byName) all.push_back(&componentClass);
  return all;
}

bool SetField(Component& component, std::string_view name, const Value& value) {
  const Field* field = FieldOf(component, name);
  // The cast to void* yields the start of the complete object, the address that the class's Field
  // functions cast back from.
  if (field) field->read(dynamic_cast<void*>(&component), value, &component.GetObject());
  return field != nullptr;
}

bool CallMethod(Component& component, std::string_view name) {
  const ComponentClass* componentClass = ComponentClass::Of(component);
  const NamedMethod* method = componentClass ? componentClass->info().FindMethod(name) : nullptr;
  if (method) method->call(dynamic_cast<void*>(&component));
  return method != nullptr;
}

void* FieldAddress(Component& component, std::string_view name, const std::type_info& type) {
  const Field* field = FieldOf(component, name);
  // The types must be equal: an int field asked for as float gives null.
  return field && *field->type == type ? field->address(dynamic_cast<void*>(&component)) : nullptr;
}

void ReadField(bool& field, const Value& value, Object*) { field = value.AsBool(); }
void ReadField(int& field, const Value& value, Object*) { field = value.AsInt(); }
void ReadField(float& field, const Value& value, Object*) { field = value.AsFloat(); }
void ReadField(std::string& field, const Value& value, Object*) { field = value.AsText(); }
void ReadField(Vec2& field, const Value& value, Object*) { field = value.AsVec2(); }
void ReadField(Color& field, const Value& value, Object*) { field = value.AsColor(); }
void ReadField(Value& field, const Value& value, Object*) { field = value; }

void ReadField(Rect& field, const Value& value, Object*) {
  const auto& n = value.Items();
  if (n.size() != 4) value.Fail("expected [x, y, width, height]");
  field = {n[0].AsFloat(), n[1].AsFloat(), n[2].AsFloat(), n[3].AsFloat()};
}

void ReadField(Layer& field, const Value& value, Object*) {
  const std::optional<Layer> layer =
      value.IsText() ? Singleton<LayerNames>().Find(value.AsText()) : Layer(value.AsInt());
  if (!layer || layer->index < 0 || layer->index >= kLayerCount) FailAsUnknown(value, "layer");
  field = *layer;
}

// Content lists the layers, so [0, 3] becomes the bits 1 | 8 = 9. Each has passed the range check
// for a Layer, which keeps the shift within 32 bits.
void ReadField(LayerMask& field, const Value& value, Object* holder) {
  std::vector<Layer> layers;
  ReadField(layers, value, holder);
  field = {};
  for (const Layer layer : layers) field = field | LayerMask::Of(layer);
}

// Walks from the holder: "../door/lamp" goes to its parent, then to that object's child door, then
// to lamp. Once a step leads nowhere the remaining ones are skipped and the value fails.
void ReadField(Ref<Object>& field, const Value& value, Object* holder) {
  field = nullptr;
  if (value.IsNull()) return;
  Object* at = holder;
  for (const std::string_view step : Split(value.AsText(), '/')) {
    if (at && step != ".") at = step == ".." ? at->Parent() : at->FindChild(step).Get();
  }
  if (!at) FailAsUnknown(value, "object");
  field = at;
}

// Text is matched against the names, anything else against the numbers, so a number outside the
// list fails too.
int ReadEnumerator(const std::vector<Enumerator>& enumerators, const Value& value) {
  std::string choices;
  for (const auto& [name, number] : enumerators) {
    if (value.IsText() ? value.AsText() == name : value.AsInt() == number) return number;
    choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
  }
  value.Fail(fmt::format("{} is not one of {}", value.ToJson(), choices));
}

void FailAsUnknown(const Value& value, std::string_view kind) {
  value.Fail(fmt::format("there is no {} at {}", kind, value.ToJson()));
}

}  // namespace engine
