/*
 * Turns the text of a package attribute into a typed value, finds the property that a name stands
 * for on a given widget, and tells language keys from literal text. Property::Parse trims the text
 * and passes it to TryParse, which picks a reader by type. Readers answer unfit text with an empty
 * optional, and Parse turns that into the exception.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"
#include "engine/widgets/properties.h"

namespace engine {
namespace {

// One number stands for all; two stand for the horizontal and the vertical ones.
std::optional<PropertyValue> ParseNumbers(std::string_view text, Property::Type type) {
  std::vector<float> numbers;
  for (const std::string_view word : Words(text)) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  const std::size_t wanted = type == Property::Type::Pair ? 2 : 4;
  // The count must divide the wanted one: a pair takes 1 or 2 numbers, margins 1, 2 or 4. The
  // index then wraps, so "3 5" gives the borders 3, 5, 3, 5.
  if (numbers.empty() || wanted % numbers.size() != 0) return std::nullopt;
  const auto at = [&](std::size_t index) { return numbers[index % numbers.size()]; };
  if (wanted == 2) return Vec2{at(0), at(1)};
  return Borders{at(0), at(1), at(2), at(3)};
}

// The value is the word's index, so reordering a property's choices changes what its ints mean.
std::optional<PropertyValue> ParseChoice(std::string_view text, std::string_view choices) {
  const std::vector<std::string_view> words = Words(choices);
  const auto found = std::find(words.begin(), words.end(), text);
  if (found == words.end()) return std::nullopt;
  return static_cast<int>(found - words.begin());
}

std::optional<PropertyValue> TryParse(const Property& property, std::string_view text) {
  using Type = Property::Type;
  switch (property.type) {
    case Type::Flag:
      if (const std::optional<bool> flag = ParseBool(text)) return *flag ? 1 : 0;
      return ParseChoice(text, "0 1");
    case Type::Choice: return ParseChoice(text, property.choices);
    case Type::Count: return ParseInt(text);
    case Type::Number: return ParseFloat(text);
    case Type::Pair:
    case Type::Margins: return ParseNumbers(text, property.type);
    case Type::Color: return ParseColor(text);
    default: return std::string(text);
  }
}

}  // namespace

PropertyValue Property::Parse(std::string_view text) const {
  if (std::optional<PropertyValue> value = TryParse(*this, Trim(text))) return std::move(*value);
  throw std::invalid_argument(fmt::format("'{}' is no value for '{}'{}{}", text, name,
                                          choices.empty() ? "" : "; one of: ", choices));
}

// Properties may share a name if they apply to different widgets; the first that applies wins,
// placement before content.
const Property& FindProperty(const Widget& widget, std::string_view name) {
  for (const auto properties : {PlacementProperties(), ContentProperties()}) {
    for (const Property& property : properties) {
      if (property.name == name && property.appliesTo(widget)) return property;
    }
  }
  throw std::invalid_argument(fmt::format("a <{}> has no attribute '{}'", widget.Kind(), name));
}

bool IsLanguageKey(std::string_view text) {
  // Bytes come in unsigned because std::isalpha is undefined for negative values. "ok" counts as a
  // key, while "12:30", "x2" and "=ok" don't.
  const auto twoLetters = [](unsigned char first, unsigned char second) {
    return std::isalpha(first) != 0 && std::isalpha(second) != 0;
  };
  return !text.starts_with('=') &&
         std::adjacent_find(text.begin(), text.end(), twoLetters) != text.end();
}

}  // namespace engine
