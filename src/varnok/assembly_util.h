// Classes and methods by name, from the engine's registry of components. The program is one module.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "varnok/fields.h"
#include "varnok/text_util.h"

namespace varnok::AssemblyUtil {

using Type = const engine::ComponentClass*;

struct Assembly {
  std::string name;
  std::vector<Type> types;
};

const std::vector<Assembly>& GetAssemblies();
std::vector<Type> GetTypes();
void GetTypes(std::vector<Type>& results);

// By "Name" or "Name, Module"; null when there is none. Throws for an empty name.
Type GetType(std::string_view typeName);

// A new component, on no object yet, whose named fields are set from the table `args`. Throws
// std::invalid_argument unless the class exists and is a T.
template <class T>
std::unique_ptr<T> Create(std::string_view className, const engine::Value& args = {}) {
  const Type type = GetType(className);
  if (!type) throw std::invalid_argument("Reference type is invalid.");
  std::unique_ptr<engine::Component> made(type->create());
  if (!dynamic_cast<T*>(made.get())) {
    throw std::invalid_argument(
        TextUtil::Format("Reference type '{0}' is invalid.", type->info().name));
  }
  type->info().Read(dynamic_cast<void*>(made.get()), args, nullptr);
  return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

// Named methods take no arguments. A missing one is logged.
void Call(engine::Component& obj, std::string_view methodName);

}  // namespace varnok::AssemblyUtil
