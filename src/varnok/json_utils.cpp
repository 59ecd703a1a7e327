#include "varnok/json_utils.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "varnok/json_helper.h"

namespace varnok {

using engine::Value;

std::string JsonUtils::ConvertDic2Json(const TextPairs& jsonDic) {
  if (jsonDic.empty()) return "";
  Value table;
  for (const auto& [key, value] : jsonDic) {
    if (table.Find(key)) throw std::invalid_argument("The key '" + key + "' is repeated.");
    table.Set(key, value);
  }
  return table.ToJson();
}

std::string JsonUtils::ConvertKeyValue2Json(const std::vector<std::string>& infos) {
  if (infos.size() % 2 != 0) return "";
  TextPairs pairs;
  for (std::size_t i = 0; i < infos.size(); i += 2) pairs.emplace_back(infos[i], infos[i + 1]);
  return ConvertDic2Json(pairs);
}

std::string JsonUtils::ConvertStringToJson(const std::string& str) {
  constexpr int kIndent = 4;
  const Value value = engine::Trim(str).empty() ? Value() : Value::Parse(str);
  return value.IsNull() ? str : value.ToJson(kIndent);
}

Value JsonUtils::ParseOrNull(std::string_view json) {
  try {
    return Value::Parse(json);
  } catch (const engine::ContentError&) {
    return {};
  }
}

std::string JsonUtils::TextOf(const Value& value) {
  if (value.IsNull()) return "";
  return value.IsText() ? value.AsText() : value.ToJson();
}

std::string JsonHelper::ConvertKeyValue2Json(const std::vector<std::string>& infos) {
  std::string json = JsonUtils::ConvertKeyValue2Json(infos);
  if (json.empty()) {
    engine::LogInfo("ConvertKeyValue2Json needs pairs; parameter count: " +
                    std::to_string(infos.size()));
  }
  return json;
}

}  // namespace varnok
