/*
 * Writes and reads local times in one fixed pattern, whose letters also tell the parser where each
 * number stands.
 */
#include "data/player/date_text.h"

#include "engine/core/text.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";

}  // namespace

std::string LocalNowText() { return varnok::TimeUtil::FormatLocalNow(kPattern); }

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
  if (text.size() != kPattern.size()) return std::nullopt;
  const auto field = [&](std::string_view name) {
    // A field that does not parse becomes 0 without a check of its own: the time formatted below
    // has digits there, so such a text cannot match it.
    return engine::ParseInt(text.substr(kPattern.find(name), name.size())).value_or(0);
  };
  const engine::DateTime written{field("yyyy"), field("MM"), field("dd"),
                                 field("HH"),   field("mm"), field("ss")};
  // Whatever was wrong with the text shows when it is written again.
  const auto time = engine::DateTime::FromSeconds(written.ToSeconds());
  if (varnok::TimeUtil::FormatDateTime(time, kPattern) != text) return std::nullopt;
  return time;
}

}  // namespace quib
