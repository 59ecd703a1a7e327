#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Where a piece of content was written. The file's name lasts as long as the process.
struct Origin {
  const char* file = "";
  int line = 0;

  static Origin At(std::string_view file, int line);
};

// Reads "file:line: reason".
class ContentError : public std::runtime_error {
 public:
  ContentError(Origin where, std::string_view reason);
};

// A JSON value. Tables keep their members in order, and parsed values know where they stood, so
// every checked read below fails with a ContentError that points at the text.
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Table };
  struct Member;

  Value();
  Value(bool value);
  template <std::integral T>
  Value(T value) : Value(Kind::Integer) {
    integer_ = static_cast<std::int64_t>(value);
  }
  Value(double value);
  // Stores the shortest decimal that reads back as the same float.
  Value(float value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  Value(Vec2 value);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value List(std::vector<Value> items = {});
  static Value Table();
  static Value Table(std::vector<Member> members);

  // Comments are allowed and nesting is bounded. Throws ContentError.
  static Value Parse(std::string_view json, std::string_view file = "");
  // On one line unless an indent is given.
  std::string ToJson(int indent = -1) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsTable() const { return kind_ == Kind::Table; }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  // [x, y], or one number for both.
  Vec2 AsVec2() const;
  // "#rrggbb" or "#rrggbbaa".
  Color AsColor() const;
  // Null counts as an empty list, and as an empty table.
  const std::vector<Value>& Items() const;
  const std::vector<Member>& Members() const;

  // Null when this is no table or lacks the member.
  const Value* Find(std::string_view name) const;
  // A member that must be there.
  const Value& At(std::string_view name) const;
  // A null value when the member is absent.
  const Value& operator[](std::string_view name) const;
  // Fails at the first member that is not one of these.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  // Null becomes a table, or a list, when it is first added to. Both return the stored value.
  Value& Set(std::string_view name, Value value);
  Value& Append(Value value);
  void Erase(std::string_view name);
  // Lays `patch` over this: tables merge by member, a null member removes, all else replaces.
  void Merge(const Value& patch);

  Origin Where() const { return origin_; }
  void SetOrigin(Origin origin) { origin_ = origin; }
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  explicit Value(Kind kind);
  void Expect(bool holds, std::string_view what) const;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Member> members_;
  Origin origin_;
};

struct Value::Member {
  std::string name;
  Value value;
};

}  // namespace engine
