#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/value.h"
#include "varnok/json_utils.h"

// A class that is read from JSON has `static T FromJson(const engine::Value&)`; one that is
// written has `engine::Value ToJson() const`.
namespace varnok::JsonHelper {

using JsonUtils::ConvertStringToJson;
using JsonUtils::IsJson;

template <typename T>
struct ResultCache {
  std::map<std::string, T> caches;
};

// The same text and class give the same object, which lives as long as the engine. A parse error
// is thrown and caches nothing. Main thread only.
template <typename T>
T& DeserializeObject(const std::string& json) {
  auto& caches = engine::Singleton<ResultCache<T>>().caches;
  if (const auto found = caches.find(json); found != caches.end()) return found->second;
  return caches.emplace(json, T::FromJson(engine::Value::Parse(json))).first->second;
}

// Parses, and calls `action`, on a worker thread. The result carries a parse error, and waits
// for the worker when it is dropped.
template <typename T>
[[nodiscard]] std::future<void> DeserializeObjectAsync(std::string json,
                                                       std::function<void(T)> action) {
  return std::async(std::launch::async, [json = std::move(json), action = std::move(action)] {
    action(T::FromJson(engine::Value::Parse(json)));
  });
}

inline std::string SerializeObject(const engine::Value& obj) { return obj.ToJson(); }

template <typename T>
  requires(!std::same_as<T, engine::Value>)
std::string SerializeObject(const T& obj) {
  return SerializeObject(obj.ToJson());
}

// As JsonUtils' function, but it logs a wrong count.
std::string ConvertKeyValue2Json(const std::vector<std::string>& infos);

}  // namespace varnok::JsonHelper
