#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quib {

// The entries of one type, in the order their keys were first set.
template <class T>
struct PrefsItems {
  struct Item {
    std::string key;
    T value;
  };

  const T* Find(std::string_view key) const {
    for (const Item& item : items) {
      if (item.key == key) return &item.value;
    }
    return nullptr;
  }

  T Get(std::string_view key, const T& fallback) const {
    const T* value = Find(key);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, const T& value) {
    if (!Find(key)) items.push_back({std::string(key), value});
    for (Item& item : items) {
      if (item.key == key) item.value = value;
    }
  }

  std::vector<Item> items;
};

// The save file's document.
struct PrefsModel {
  // Throws ContentError for a text that is not such a document.
  static PrefsModel FromJson(std::string_view json);
  std::string ToJson() const;

  PrefsItems<std::string> StringData;
  PrefsItems<int> IntData;
  PrefsItems<std::uint32_t> UintData;
  // The game stores none, but keeps those it finds.
  PrefsItems<double> FloatData;
  PrefsItems<bool> BoolData;
  // Members of other writers, by name, as JSON: kept, and written after the five lists.
  std::vector<std::pair<std::string, std::string>> others;
};

}  // namespace quib
