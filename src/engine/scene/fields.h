#pragma once

// The one registry of component classes, their named fields and their named methods. It serves
// templates, copies of objects, clips, and whatever else sets a field or calls a method by name.
//
//   class Spring : public EnvActor {
//    public:
//     static void Describe(Fields<Spring>& fields);
//   };
//
//   void Spring::Describe(Fields<Spring>& fields) {
//     fields.Inherit<EnvActor>();
//     fields.Add("force", &Spring::force_).Add("top", &Spring::top_).Method("Launch",
//     &Spring::Launch);
//   }
//   REGISTER_COMPONENT(Spring);
//
// A field may be a bool, number, text, Vec2, Color, Rect, Layer, LayerMask, enum, Value or Asset; a
// Ref to an object or component of the same template; a struct with its own Describe; or a vector
// or optional of any of these. content/objects/README.md shows how each is written.

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/value.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace engine {

// Finds, for something in an original, its counterpart in the copy being made.
class CopyMap {
 public:
  void Pair(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }
  // What lies outside the original stands for itself.
  Tracked* Counterpart(Tracked* original) const;

 private:
  std::map<const Tracked*, Tracked*> copies_;
};

// One named field. `target` is the address of an instance of the class that lists it.
struct Field {
  std::string_view name;
  // References are paths from `holder`.
  std::function<void(void* target, const Value& value, Object* holder)> read;
  std::function<void(void* target, void* original, const CopyMap& map)> copy;
  // The field's own storage, when it is a plain member of type `*type`.
  std::function<void*(void* target)> address;
  const std::type_info* type = nullptr;
};

// A field that is a plain member, from the functions that read and copy a value of its type.
Field PlainField(std::string_view name, const std::type_info& type,
                 std::function<void*(void*)> address, void (*read)(void*, const Value&, Object*),
                 void (*copy)(void*, void*, const CopyMap&));

struct NamedMethod {
  std::string_view name;
  std::function<void(void* target)> call;
};

// What a class has described of itself.
struct ClassInfo {
  std::string_view name;
  std::vector<Field> fields;
  std::vector<NamedMethod> methods;

  const Field* FindField(std::string_view fieldName) const;
  const NamedMethod* FindMethod(std::string_view methodName) const;
  // Sets the fields that a table names; an unknown name fails.
  void Read(void* target, const Value& table, Object* holder) const;
  void Copy(void* target, void* original, const CopyMap& map) const;
  // Takes over the members of a base that `toBase` leads to.
  void Inherit(const ClassInfo& base, void* (*toBase)(void*));
};

struct ComponentClass {
  const ClassInfo& (*info)();
  const std::type_info* type;
  Component* (*create)();

  // Null for a class that is not registered.
  static const ComponentClass* Find(std::string_view name);
  static const ComponentClass* Of(const Component& component);
  static std::vector<const ComponentClass*> All();
  static bool Register(std::string_view name, const ComponentClass& componentClass);
};

// These two give false when the component has no member of that name.
bool SetField(Component& component, std::string_view name, const Value& value);
bool CallMethod(Component& component, std::string_view name);
// Null unless the component has a plain field of that name and type.
void* FieldAddress(Component& component, std::string_view name, const std::type_info& type);
template <class F>
F* FindField(Component& component, std::string_view name) {
  return static_cast<F*>(FieldAddress(component, name, typeid(F)));
}

template <class T>
concept Described = requires(Fields<T>& fields) { T::Describe(fields); };

// Finds the class whose Describe a class has inherited.
template <class Base>
Base* DescribedBase(void (*describe)(Fields<Base>&));

template <class T>
const ClassInfo& InfoOf() {
  static const ClassInfo kInfo = [] {
    Fields<T> fields;
    if constexpr (Described<T>) {
      T::Describe(fields);
    } else if constexpr (requires { DescribedBase(&T::Describe); }) {
      fields.template Inherit<std::remove_pointer_t<decltype(DescribedBase(&T::Describe))>>();
    }
    return std::move(fields).Finish();
  }();
  return kInfo;
}

// --- How each type of field is read from content. ---

void ReadField(bool& field, const Value& value, Object* holder);
void ReadField(int& field, const Value& value, Object* holder);
void ReadField(float& field, const Value& value, Object* holder);
void ReadField(std::string& field, const Value& value, Object* holder);
void ReadField(Vec2& field, const Value& value, Object* holder);
void ReadField(Color& field, const Value& value, Object* holder);
void ReadField(Rect& field, const Value& value, Object* holder);
void ReadField(Layer& field, const Value& value, Object* holder);
void ReadField(LayerMask& field, const Value& value, Object* holder);
void ReadField(Value& field, const Value& value, Object* holder);
void ReadField(Ref<Object>& field, const Value& value, Object* holder);
int ReadEnumerator(const std::vector<Enumerator>& enumerators, const Value& value);
[[noreturn]] void FailAsUnknown(const Value& value, std::string_view kind);

template <class E>
  requires std::is_enum_v<E>
void ReadField(E& field, const Value& value, Object* /*holder*/) {
  if constexpr (NamedEnum<E>) {
    field = static_cast<E>(ReadEnumerator(Enumerators<E>(), value));
  } else {
    field = static_cast<E>(value.AsInt());
  }
}

template <class T>
void ReadField(Asset<T>& field, const Value& value, Object* /*holder*/) {
  field = value.IsNull() ? nullptr : LoadAsset<T>(value.AsText());
  if (!field && !value.IsNull()) FailAsUnknown(value, TypeName<T>());
}

template <class T>
void ReadField(Ref<T>& field, const Value& value, Object* holder) {
  Ref<Object> object;
  ReadField(object, value, holder);
  field = object ? object->Get<T>() : nullptr;
  if (object && !field) FailAsUnknown(value, TypeName<T>());
}

template <Described T>
void ReadField(T& field, const Value& value, Object* holder) {
  InfoOf<T>().Read(&field, value, holder);
}

template <class T>
void ReadField(std::optional<T>& field, const Value& value, Object* holder) {
  field.reset();
  if (!value.IsNull()) ReadField(field.emplace(), value, holder);
}

template <class T>
void ReadField(std::vector<T>& field, const Value& value, Object* holder) {
  field.clear();
  for (const Value& item : value.Items()) ReadField(field.emplace_back(), item, holder);
}

// --- How a copied field comes to point into the copy. ---

template <class T>
void Repoint(T& field, const CopyMap& map) {
  if constexpr (Described<T>) InfoOf<T>().Copy(&field, &field, map);
}

template <class T>
void Repoint(Ref<T>& field, const CopyMap& map) {
  field = dynamic_cast<T*>(map.Counterpart(dynamic_cast<Tracked*>(field.Get())));
}

template <class T>
void Repoint(std::vector<T>& field, const CopyMap& map) {
  for (T& item : field) Repoint(item, map);
}

// Collects a class's description. Names must be literals.
template <class T>
class Fields {
 public:
  template <class F, class Holder>
  Fields& Add(std::string_view name, F Holder::* member) {
    return Add<F>(name,
                  [member](void* target) -> void* { return &(static_cast<T*>(target)->*member); });
  }

  // A field whose change has consequences: `changed` runs after each write by name. While a
  // template is being set up that is before the component is created.
  template <class F, class Holder, class Notified>
  Fields& Add(std::string_view name, F Holder::* member, void (Notified::*changed)()) {
    Field& field = Add(name, member).info_.fields.back();
    field.read = [read = field.read, changed](void* target, const Value& value, Object* holder) {
      read(target, value, holder);
      (static_cast<T*>(target)->*changed)();
    };
    return *this;
  }

  template <class Holder>
  Fields& Method(std::string_view name, void (Holder::*method)()) {
    info_.methods.push_back(
        {name, [method](void* target) { (static_cast<T*>(target)->*method)(); }});
    return *this;
  }

  template <class Base>
  Fields& Inherit() {
    info_.Inherit(InfoOf<Base>(), [](void* target) -> void* {
      return static_cast<Base*>(static_cast<T*>(target));
    });
    return *this;
  }

  ClassInfo Finish() && { return std::move(info_); }

 private:
  template <class F>
  Fields& Add(std::string_view name, std::function<void*(void*)> address) {
    info_.fields.push_back(PlainField(
        name, typeid(F), std::move(address),
        [](void* field, const Value& value, Object* holder) {
          ReadField(*static_cast<F*>(field), value, holder);
        },
        [](void* field, void* original, const CopyMap& map) {
          Repoint(*static_cast<F*>(field) = *static_cast<F*>(original), map);
        }));
    return *this;
  }

  ClassInfo info_{TypeName<T>(), {}, {}};
};

}  // namespace engine

// In the class's source file, inside its namespace. A class without a Describe has its base's
// fields.
#define REGISTER_COMPONENT(Class)                                                             \
  [[maybe_unused]] static const bool kRegistered##Class = ::engine::ComponentClass::Register( \
      #Class, {&::engine::InfoOf<Class>, &typeid(Class),                                      \
               []() -> ::engine::Component* { return new Class; }})
