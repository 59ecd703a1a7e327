/*
 * Looks up component classes by name and calls their methods through the engine. All lookups go
 * through GetAssemblies, whose list holds exactly one entry, so taking its front is valid.
 */
#include "varnok/assembly_util.h"

#include "engine/host/settings.h"

namespace varnok::AssemblyUtil {
namespace {

struct Modules {
  std::vector<Assembly> all{
      {engine::Singleton<engine::Settings>().productName, engine::ComponentClass::All()}};
};

}  // namespace

const std::vector<Assembly>& GetAssemblies() { return engine::Singleton<Modules>().all; }

std::vector<Type> GetTypes() { return GetAssemblies().front().types; }

void GetTypes(std::vector<Type>& results) { results = GetTypes(); }

Type GetType(std::string_view typeName) {
  if (typeName.empty()) throw std::invalid_argument("Type name is invalid.");
  const std::string module = ", " + GetAssemblies().front().name;
  // Cuts only the program's own module name: for a product named "Game", "Door, Game" becomes
  // "Door", while "Door, Other" is looked up whole.
  if (typeName.ends_with(module)) typeName.remove_suffix(module.size());
  return GetTypeByName(typeName);
}

void Call(engine::Component& obj, std::string_view methodName) {
  if (engine::CallMethod(obj, methodName)) return;
  engine::LogInfo(TextUtil::Format("Method:[{0}] not Found", methodName));
}

}  // namespace varnok::AssemblyUtil
