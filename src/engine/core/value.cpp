/*
 * Builds, reads and edits JSON values in memory. A value has a kind and separate storage for
 * numbers, text, items and members; storage that its kind does not use stays empty or zero, so a
 * lookup on the wrong kind simply finds nothing. Checked reads go through Expect, which on a
 * mismatch calls Fail, and that throws a ContentError carrying the value's own origin. Set and
 * Append turn a null into a container, and Merge combines Find, Set and Erase to lay one tree over
 * another.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/text.h"

namespace engine {

Origin Origin::At(std::string_view file, int line) {
  static std::mutex guard;
  static std::set<std::string, std::less<>> names;
  const std::scoped_lock lock(guard);
  // A set does not move its elements, so the pointer stays valid as further names arrive. Equal
  // names share one entry, and the lock covers calls from several threads.
  return {names.emplace(file).first->c_str(), line};
}

ContentError::ContentError(Origin where, std::string_view reason)
    : std::runtime_error(*where.file ? fmt::format("{}:{}: {}", where.file, where.line, reason)
                                     : std::string(reason)) {}

Value::Value() = default;
Value::Value(Kind kind) : kind_(kind) {}
Value::Value(bool value) : kind_(Kind::Bool), integer_(value) {}
Value::Value(double value) : kind_(Kind::Real), real_(value) {}
// A direct cast would turn 0.1f into 0.10000000149011612; going through the text "0.1" gives the
// double 0.1.
Value::Value(float value) : Value(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Value::Value(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Value::Value(std::string_view value) : Value(std::string(value)) {}
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(Vec2 value) : Value(List({value.x, value.y})) {}
// Defaulted here and not in the class body, where Member is still incomplete and a vector of it
// cannot be copied or destroyed.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
  Value list(Kind::List);
  list.items_ = std::move(items);
  return list;
}

Value Value::Table() { return Value(Kind::Table); }

Value Value::Table(std::vector<Member> members) {
  Value table(Kind::Table);
  table.members_ = std::move(members);
  return table;
}

void Value::Fail(std::string_view reason) const { throw ContentError(origin_, reason); }

void Value::Expect(bool holds, std::string_view what) const {
  constexpr std::size_t kLongestQuote = 60;
  // The value is written out only on failure, and the quote is cut to 60 bytes.
  if (!holds) Fail(fmt::format("expected {}, found {}", what, ToJson().substr(0, kLongestQuote)));
}

bool Value::AsBool() const {
  Expect(IsBool(), "true or false");
  return integer_ != 0;
}

int Value::AsInt() const {
  // A Real is refused even when whole, such as 3.0, and so is an integer that does not fit an int.
  Expect(IsInteger() && std::in_range<int>(integer_), "a whole number");
  return static_cast<int>(integer_);
}

std::int64_t Value::AsInt64() const {
  Expect(IsInteger(), "a whole number");
  return integer_;
}

float Value::AsFloat() const { return static_cast<float>(AsDouble()); }

double Value::AsDouble() const {
  Expect(IsNumber(), "a number");
  return IsInteger() ? static_cast<double>(integer_) : real_;
}

const std::string& Value::AsText() const {
  Expect(IsText(), "a text");
  return text_;
}

Vec2 Value::AsVec2() const {
  if (IsNumber()) return {AsFloat(), AsFloat()};
  // Only a list can hold items, so the size test also rejects the other kinds.
  Expect(items_.size() == 2, "[x, y]");
  return {items_[0].AsFloat(), items_[1].AsFloat()};
}

Color Value::AsColor() const {
  // For a value that is no text, text_ is empty, which ParseColor refuses.
  const auto color = ParseColor(text_);
  Expect(color.has_value(), "a colour such as \"#2b2140\"");
  return *color;
}

const std::vector<Value>& Value::Items() const {
  Expect(IsList() || IsNull(), "a list");
  return items_;
}

const std::vector<Value::Member>& Value::Members() const {
  Expect(IsTable() || IsNull(), "a table");
  return members_;
}

const Value* Value::Find(std::string_view name) const {
  for (const Member& member : members_) {
    // The result points into members_, so it may dangle once a member is added or erased.
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

const Value& Value::At(std::string_view name) const {
  const Value* member = Find(name);
  if (!member) Fail(fmt::format("\"{}\" is missing", name));
  return *member;
}

const Value& Value::operator[](std::string_view name) const {
  // One shared null lets lookups chain: v["a"]["b"] is null when "a" is absent. It has no origin,
  // so a failed read on it reports no position; At names the missing member instead.
  static const Value kAbsent;
  const Value* member = Find(name);
  return member ? *member : kAbsent;
}

void Value::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : Members()) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      // Fails on the member's value, not on the table, so that the error points at the member's
      // own line.
      value.Fail(fmt::format("unknown member \"{}\"", name));
    }
  }
}

Value& Value::Set(std::string_view name, Value value) {
  Expect(IsTable() || IsNull(), "a table");
  kind_ = Kind::Table;
  for (Member& member : members_) {
    // A replaced member keeps its place in the order. The returned reference holds only until the
    // table changes again.
    if (member.name == name) return member.value = std::move(value);
  }
  members_.push_back({std::string(name), std::move(value)});
  return members_.back().value;
}

Value& Value::Append(Value value) {
  Expect(IsList() || IsNull(), "a list");
  kind_ = Kind::List;
  return items_.emplace_back(std::move(value));
}

void Value::Erase(std::string_view name) {
  std::erase_if(members_, [&](const Member& member) { return member.name == name; });
}

void Value::Merge(const Value& patch) {
  // Unless both sides are tables, the patch replaces the whole value, origin included.
  if (!IsTable() || !patch.IsTable()) {
    *this = patch;
    return;
  }
  for (const auto& [name, value] : patch.members_) {
    if (value.IsNull()) {
      Erase(name);
    } else if (const Value* own = Find(name)) {
      // Find is const, but the member belongs to this non-const table. Laying {"a": {"y": null},
      // "b": 3} over {"a": {"x": 1, "y": 2}} recurses into "a", drops "y" and adds "b", giving
      // {"a": {"x": 1}, "b": 3}.
      const_cast<Value*>(own)->Merge(value);
    } else {
      // A new member is stored as it stands, including nulls nested inside it.
      Set(name, value);
    }
  }
}

}  // namespace engine
