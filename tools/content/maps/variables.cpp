/*
 * Fills patterns with named variables, walking down through lists and tables. A text that is just
 * "$name" becomes the variable's value with its type kept, "-$name" the same negated, and
 * "${name}" within a longer text is replaced by the variable's word. A table whose single member
 * is named "$name" is a choice: the word picks one of the cases. A name that was never set is an
 * error at the place that uses it.
 */
#include "tools/content/maps/variables.h"

#include <fmt/core.h>

#include "tools/content/maps/object_type.h"

namespace content {
namespace {

using engine::Value;

bool IsVariable(std::string_view text) { return text.starts_with('$') && !text.starts_with("${"); }

}  // namespace

void Variables::Set(const std::string& name, Value value, std::string word) {
  variables_[name] = {std::move(value), std::move(word)};
}

void Variables::Set(const std::string& name, Value value) {
  std::string word = value.IsNull() ? "" : AsWord(value);
  Set(name, std::move(value), std::move(word));
}

const Variables::Variable& Variables::Find(std::string_view name, const Value& usedBy) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) usedBy.Fail(fmt::format("there is no property \"{}\"", name));
  return found->second;
}

Value Variables::Fill(const Value& pattern) const {
  Value filled = pattern;
  if (pattern.IsText()) filled = FillText(pattern);
  if (pattern.IsTable()) filled = FillTable(pattern);
  if (pattern.IsList()) {
    filled = Value::List();
    for (const Value& item : pattern.Items()) filled.Append(Fill(item));
  }
  // Later complaints about the value then point at the pattern, not at where the variable came
  // from.
  filled.SetOrigin(pattern.Where());
  return filled;
}

Value Variables::FillText(const Value& pattern) const {
  const std::string& text = pattern.AsText();
  if (IsVariable(text)) return Find(text.substr(1), pattern).value;
  if (!text.starts_with('-') || !IsVariable(text.substr(1))) return Interpolate(text, pattern);

  Value value = Find(text.substr(2), pattern).value;
  value.SetOrigin(pattern.Where());
  // Null stays null, so that FillTable can leave the member out. A list is taken as a vector:
  // "-$size" with (2, 3) gives (-2, -3).
  if (value.IsNull()) return value;
  if (value.IsList()) return -value.AsVec2();
  return value.IsInteger() ? Value(-value.AsInt()) : Value(-value.AsFloat());
}

Value Variables::FillTable(const Value& pattern) const {
  const auto& members = pattern.Members();
  if (members.size() == 1 && IsVariable(members.front().name)) {
    const auto& [name, cases] = members.front();
    // The case is looked up by the word and not by the value, so cases are named as the map writes
    // them.
    const Value* chosen = cases.Find(Find(name.substr(1), cases).word);
    return Fill(chosen ? *chosen : cases["else"]);
  }
  Value table = Value::Table();
  for (const auto& [name, member] : members) {
    // A null that is written out stays: it removes what the base has.
    if (Value filled = Fill(member); !filled.IsNull() || member.IsNull()) {
      table.Set(Interpolate(name, member), std::move(filled));
    }
  }
  return table;
}

std::string Variables::Interpolate(std::string text, const Value& usedBy) const {
  for (auto start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
    const auto end = text.find('}', start);
    if (end == std::string::npos) usedBy.Fail("\"${\" is not closed");
    const std::string& word = Find(text.substr(start + 2, end - start - 2), usedBy).word;
    text.replace(start, end - start + 1, word);
    // Goes on behind the inserted word, so a "${" inside it is not expanded again. With n as
    // "xyz", "a${n}b" becomes "axyzb" and the search resumes at the "b".
    start += word.size();
  }
  return text;
}

}  // namespace content
