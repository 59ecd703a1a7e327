#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

// A few named values that outlast the run: Singleton<Preferences>(). Every change is written at
// once to `kFile` in the data folder. A damaged file reads as empty and is set aside (see
// SetAsideDamaged), or, when it cannot be, left alone and not written over; a failed write is
// logged.
class Preferences {
 public:
  static constexpr std::string_view kFile = "preferences.json";

  Preferences();

  bool Has(std::string_view key) const { return values_.Find(key) != nullptr; }
  // The fallback also stands for a value of the other kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  void Save() const;

  std::string path_;  // empty for an engine without a data folder
  Value values_ = Value::Table();
};

}  // namespace engine
