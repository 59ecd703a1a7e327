/*
 * Reads optional effect arguments by position; a missing item or one of another type yields a
 * fallback.
 */
#include "level/effects/effect.h"

namespace quib {

std::string EffectArgs::Name(const std::string& last) const {
  if (!items) return last;
  const auto* name = At<std::string>(0);
  return name ? *name : "";
}

bool EffectArgs::Flag(std::size_t index, bool otherwise) const {
  const bool* flag = At<bool>(index);
  return flag ? *flag : otherwise;
}

}  // namespace quib
