/*
 * Reads remote text as numbers and flags, falling back to 0 or false.
 */
#include "outside/backend.h"

#include <charconv>

#include "engine/core/text.h"

namespace outside {

std::int64_t RemoteValue::AsInteger() const { return engine::ParseInt64(text).value_or(0); }

double RemoteValue::AsNumber() const {
  double number = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number: "1.5" gives 1.5, "1.5x" gives 0.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

bool RemoteValue::AsBool() const { return engine::ParseBool(text).value_or(text == "1"); }

}  // namespace outside
