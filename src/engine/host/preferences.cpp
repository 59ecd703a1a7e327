/*
 * Keeps the preferences as one table in memory, which the getters read, and rewrites the whole
 * file after each change. The constructor loads the table and settles path_; an empty path_ means
 * that changes live in memory only.
 */
#include "engine/host/preferences.h"

#include <system_error>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

Preferences::Preferences() {
  if (Engine::Current().Setup().dataFolder.empty()) return;
  path_ = DataPath(kFile);
  std::string fault;
  const auto text = ReadFile(path_, &fault);
  // With neither text nor a fault there is nothing to set aside: the table starts as made, and the
  // first change writes the file.
  if (!text && fault.empty()) return;
  if (text) {
    fault = "they are no table";
    try {
      Value stored = Value::Parse(*text, kFile);
      // Content that parses but is no table falls through with the fault set above; a parse error
      // puts its own message there instead.
      if (stored.IsTable()) {
        values_ = std::move(stored);
        return;
      }
    } catch (const ContentError& error) {
      fault = error.what();
    }
  }
  // The next change would write over the file, so it is set aside first.
  LogWarning("The preferences start afresh: " + fault);
  try {
    SetAsideDamaged(path_);
  } catch (const std::system_error& error) {
    LogError(std::string("The damaged preferences stay as they are, and changes are not saved: ") +
             error.what());
    // Without a path Save does nothing, so the damaged file is not written over.
    path_.clear();
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Value& value = values_[key];
  // The range is checked before narrowing: a stored 3000000000 gives the fallback, not a wrapped
  // number.
  return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Value& value = values_[key];
  return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.Set(key, value);
  Save();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.Set(key, value);
  Save();
}

void Preferences::Remove(std::string_view key) {
  values_.Erase(key);
  Save();
}

void Preferences::Save() const {
  if (path_.empty()) return;
  try {
    ReplaceFile(path_, values_.ToJson(2));
  } catch (const std::system_error& error) {
    // The change stays in memory after a failure, and the next one tries to write the whole table
    // again.
    LogError(std::string("The preferences were not saved: ") + error.what());
  }
}

}  // namespace engine
