/*
 * Reads a JSON object with integer names back into a list of pairs. Both public readers go through
 * ReadPairs, which appends to the caller's vector as it goes: ReadDic lets a ContentError through,
 * while JsonToDic catches it and keeps what was appended. The templates are defined here, so only
 * the pair types instantiated at the end can be linked.
 */
#include "framework/save/stored_dictionary.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace quib::JsonUtlis {

namespace {

// Throws ContentError, with the pairs before the fault in `pairs`.
template <class K, class V>
void ReadPairs(std::string_view json, std::vector<std::pair<K, V>>& pairs) {
  const Value object = Value::Parse(json);
  if (!object.IsTable()) object.Fail("expected an object");
  for (const auto& [name, value] : object.Members()) {
    const std::optional<std::int64_t> key = ParseInt64(name);
    if (!key || !std::in_range<K>(*key)) value.Fail("\"" + name + "\" is no key");
    // For std::uint32_t a value of -1 stops here; the cast below would turn it into 4294967295.
    if (!std::in_range<V>(value.AsInt64())) value.Fail("the value is out of range");
    for (const auto& earlier : pairs) {
      if (earlier.first == *key) value.Fail("the key " + name + " comes twice");
    }
    pairs.emplace_back(static_cast<K>(*key), static_cast<V>(value.AsInt64()));
  }
}

}  // namespace

template <class K, class V>
std::vector<std::pair<K, V>> JsonToDic(std::string_view json) {
  // Declared outside the try block to outlive a failure: {"1":5,"x":2} gives the one pair (1, 5).
  std::vector<std::pair<K, V>> pairs;
  try {
    ReadPairs(json, pairs);
  } catch (const ContentError& error) {
    LogError(std::string("@JsonUtlis parse json error !@") + error.what());
  }
  return pairs;
}

template <class K, class V>
std::vector<std::pair<K, V>> ReadDic(std::string_view json) {
  std::vector<std::pair<K, V>> pairs;
  ReadPairs(json, pairs);
  return pairs;
}

template std::vector<std::pair<int, int>> JsonToDic(std::string_view);
template std::vector<std::pair<int, std::uint32_t>> JsonToDic(std::string_view);
template std::vector<std::pair<int, int>> ReadDic(std::string_view);
template std::vector<std::pair<int, std::uint32_t>> ReadDic(std::string_view);

}  // namespace quib::JsonUtlis
