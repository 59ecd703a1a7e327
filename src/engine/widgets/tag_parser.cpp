/*
 * Rewrites bracket tags as angle markup in one pass from left to right. Parse looks up each tag's
 * handler and appends its answer; whatever isn't a known tag is copied byte by byte.
 */
#include "engine/widgets/tag_parser.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string AngleTag(std::string_view tag, bool closing, std::string_view argument) {
  if (closing) return fmt::format("</{}>", tag);
  return argument.empty() ? fmt::format("<{}>", tag) : fmt::format("<{}={}>", tag, argument);
}

}  // namespace

TagParser::TagParser() {
  for (const char* tag : {"color", "size", "img"}) AddTag(tag, AngleTag);
}

void TagParser::AddTag(std::string tag, Handler handler) {
  // A handler added later under the same name replaces the earlier one, including the built-in
  // three.
  handlers_[std::move(tag)] = std::move(handler);
}

std::string TagParser::Parse(std::string_view text) const {
  std::string markup;
  while (!text.empty()) {
    const std::size_t end = text.starts_with('[') ? text.find(']') : std::string_view::npos;
    if (end != std::string_view::npos) {
      std::string_view inside = text.substr(1, end - 1);
      const bool closing = inside.starts_with('/');
      if (closing) inside.remove_prefix(1);
      const std::string_view tag = inside.substr(0, inside.find('='));
      if (const auto handler = handlers_.find(tag); handler != handlers_.end()) {
        markup +=
            handler->second(tag, closing, inside.substr(std::min(inside.size(), tag.size() + 1)));
        text.remove_prefix(end + 1);
        continue;
      }
    }
    // Only one byte is passed over, so a known tag inside an unknown bracket is still found:
    // "[a[size=30]" gives "[a<size=30>".
    markup += text.front() == '<' ? "<lt>" : text.substr(0, 1);
    text.remove_prefix(1);
  }
  return markup;
}

}  // namespace engine
