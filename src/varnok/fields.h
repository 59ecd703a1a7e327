// Fields by name. What can be reached is what a class lists in its Describe
// (engine/scene/fields.h), and the named children and the URL of a generated skin.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/fields.h"

namespace varnok::AssemblyUtil {

// Null unless the instance, a component or a described struct, has such a field of type T.
template <class T, class Instance>
T* FindField(Instance& instance, std::string_view fieldname) {
  if constexpr (std::is_base_of_v<engine::Component, Instance>) {
    if (T* field = engine::FindField<T>(instance, fieldname)) return field;
  }
  const engine::Field* field = engine::InfoOf<Instance>().FindField(fieldname);
  const bool fits = field && field->type && *field->type == typeid(T);
  return fits ? static_cast<T*>(field->address(&instance)) : nullptr;
}

// Changes nothing, silently, when there is no such field or it has another type than the value.
template <class Instance, class T>
void SetField(Instance& instance, std::string_view fieldname, const T& value) {
  using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
  if (auto* field = FindField<Stored>(instance, fieldname)) *field = value;
}

// The default of T when there is no such field.
template <class T, class Instance>
T GetPrivateField(Instance& instance, std::string_view fieldname) {
  const T* field = FindField<T>(instance, fieldname);
  return field ? *field : T{};
}

// A skin's member of that name; null without a skin, without that member or when it is no T.
template <class T, class Skin>
engine::Ref<T> GetPublicField(const engine::Ref<Skin>& instance, std::string_view fieldname) {
  return instance ? instance->FindChild(fieldname).template As<T>() : nullptr;
}

// The address of the skin class of that full name, such as "UI.Story.UIComStoryOne"; "" for any
// other name.
std::string GetUIURL(std::string_view uiName);

// "URL" is the only static field that classes publish.
inline std::string GetStaticField(std::string_view typeName, std::string_view fieldName) {
  return fieldName == "URL" ? GetUIURL(typeName) : "";
}

// Null for a name that is no registered component class.
inline const engine::ComponentClass* GetTypeByName(std::string_view typeName) {
  return engine::ComponentClass::Find(typeName);
}

}  // namespace varnok::AssemblyUtil
