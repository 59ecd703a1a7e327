// The two ways in which a dictionary with integer keys is kept as one text of the save file. A
// dictionary is written from any range of pairs, and read as its pairs in stored order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "framework/engine_names.h"

namespace quib {

// {"1":5,"3":10}
namespace JsonUtlis {

template <class Dictionary>
std::string DicToJson(const Dictionary& dictionary) {
  Value object = Value::Table();
  for (const auto& [key, value] : dictionary) {
    object.Set(std::to_string(static_cast<std::int64_t>(key)), value);
  }
  return object.ToJson();
}

// For `int` keys with `int` or `std::uint32_t` values. A failure is logged, and gives the pairs
// that came before it.
template <class K, class V>
std::vector<std::pair<K, V>> JsonToDic(std::string_view json);
// The same for a text that must be such a dictionary whole: throws ContentError.
template <class K, class V>
std::vector<std::pair<K, V>> ReadDic(std::string_view json);

}  // namespace JsonUtlis

// {"keys":[1,3],"values":[...]}
template <class K, class V>
class Serialization {
 public:
  using Dictionary = std::vector<std::pair<K, V>>;

  explicit Serialization(Dictionary target) : target_(std::move(target)) {}

  const Dictionary& ToDictionary() const { return target_; }

  // `encode` turns a V into a Value.
  template <class Encode>
  std::string OnBeforeSerialize(Encode encode) const {
    Value keys = Value::List();
    Value values = Value::List();
    for (const auto& [key, value] : target_) {
      keys.Append(static_cast<int>(key));
      values.Append(encode(value));
    }
    return Value::Table({{"keys", keys}, {"values", values}}).ToJson();
  }

  // `decode` turns a Value into a V. What one list has more than the other is ignored. Throws
  // ContentError.
  template <class Decode>
  static Serialization OnAfterDeserialize(std::string_view json, Decode decode) {
    const Value stored = Value::Parse(json);
    const std::vector<Value>& keys = stored["keys"].Items();
    const std::vector<Value>& values = stored["values"].Items();
    Dictionary target;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
      target.emplace_back(static_cast<K>(keys[i].AsInt()), decode(values[i]));
    }
    return Serialization(std::move(target));
  }

 private:
  Dictionary target_;
};

}  // namespace quib
