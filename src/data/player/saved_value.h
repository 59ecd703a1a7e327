/*
 * Gives typed access to single keys of the save file through PrefsManager. The type T picks the
 * getter and setter at compile time. No value is kept here, so each read asks PrefsManager again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/save/prefs_manager.h"

namespace quib {

// One key of the save file. Reading it stores nothing.
template <typename T>
class SavedValue {
 public:
  // Only the pointer to the key is kept, so the text must outlive this object, as a string literal
  // does.
  explicit SavedValue(const char* key, T fallback = {}) : key_(key), fallback_(fallback) {}

  T Get() const {
    PrefsManager& prefs = PrefsManager::inst();
    if constexpr (std::is_same_v<T, bool>) {
      return prefs.GetBool(key_, fallback_);
    } else if constexpr (std::is_same_v<T, int>) {
      return prefs.GetInt(key_, fallback_);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      return prefs.GetUint(key_, fallback_);
    } else {
      return prefs.GetString(key_, fallback_);
    }
  }

  void Set(const T& value) {
    PrefsManager& prefs = PrefsManager::inst();
    if constexpr (std::is_same_v<T, bool>) {
      prefs.SetBool(key_, value);
    } else if constexpr (std::is_same_v<T, int>) {
      prefs.SetInt(key_, value);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      prefs.SetUint(key_, value);
    } else {
      prefs.SetString(key_, value);
    }
  }

 private:
  const char* key_;
  T fallback_;
};

// The same, but a write that changes nothing does not create the key.
template <typename T>
class SavedOnChange : private SavedValue<T> {
 public:
  using SavedValue<T>::SavedValue;
  using SavedValue<T>::Get;

  // The base is private, so its Set, which writes without comparing, cannot be called from
  // outside.
  void Set(const T& value) {
    // A missing key reads as the fallback: with a fallback of 0, Set(0) leaves the key absent.
    if (value != Get()) SavedValue<T>::Set(value);
  }
};

}  // namespace quib
