// Value's text form.
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Limits the depth of parsed trees, since writing, merging and destroying them recurse once per
// level.
constexpr std::size_t kDeepestNesting = 128;

// Feeds the parser and keeps the line of the last character that is not white space, since the
// parser tells no positions and reads one character past a number.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The line is written through a pointer, so TreeBuilder sees it although the parser works on its
  // own copy of the iterator.
  LineCountingIterator(const char* at, int* line) : at_(at), line_(line) {}

  reference operator*() const { return *at_; }
  bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') ++breaks_;
    // A line break is counted at once but shows only at the next visible character. In "[5", line
    // break, "]", the parser has read past the break when it reports 5, yet the line is still 1.
    if (*at_ > ' ') *line_ = breaks_ + 1;
    ++at_;
    return *this;
  }

 private:
  const char* at_;
  int* line_;
  int breaks_ = 0;
};

class TreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  // Origin::At keeps a copy of the name, so the values' origins do not depend on the caller's
  // `file`.
  explicit TreeBuilder(std::string_view file) : here_(Origin::At(file, 1)) {}

  Value Build(std::string_view json) {
    // The result needs no test: parse_error throws instead of returning false, and the handlers
    // that JSON text reaches return true.
    Json::sax_parse(LineCountingIterator(json.begin(), &here_.line),
                    LineCountingIterator(json.end(), &here_.line), this, Json::input_format_t::json,
                    /*strict=*/true, /*ignore_comments=*/true);
    // Moves the tree out, so a builder serves for one parse.
    return std::move(root_);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Non-negative integers arrive here. Those above the int64 range, from 9223372036854775808 on,
    // become Real and may lose digits.
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  // JSON text has no binary values; the interface merely requires the method.
  bool binary(binary_t&) override { return false; }
  bool key(std::string& name) override {
    // Kept until the value arrives. Store uses it as soon as a container opens, so keys inside
    // that container may overwrite it.
    key_ = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return Open(Value::Table()); }
  bool start_array(std::size_t) override { return Open(Value::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    const std::string_view message = error.what();
    const auto reason = message.find(": ");
    // The library puts its own prefix and position before the first ": "; here_ supplies the
    // position instead.
    throw ContentError(here_, reason == message.npos ? message : message.substr(reason + 2));
  }

 private:
  Value& Store(Value value) {
    value.SetOrigin(here_);
    if (open_.empty()) return root_ = std::move(value);
    Value& parent = *open_.back();
    // A repeated key replaces the earlier value through Set, so the last one wins but keeps the
    // first one's place.
    return parent.IsList() ? parent.Append(std::move(value)) : parent.Set(key_, std::move(value));
  }
  bool Add(Value value) {
    Store(std::move(value));
    return true;
  }
  bool Open(Value container) {
    // 128 containers may be open at once; opening another fails.
    if (open_.size() == kDeepestNesting) throw ContentError(here_, "nested too deeply");
    // Takes the address of the stored value, not of the local one. It stays valid while open,
    // because a parent gains no further child until this one closes, so growing a vector moves
    // only closed children.
    open_.push_back(&Store(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Origin here_;
  Value root_;
  std::vector<Value*> open_;
  std::string key_;
};

Json ToLibraryJson(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Bool: return value.AsBool();
    case Value::Kind::Integer: return value.AsInt64();
    case Value::Kind::Real: return value.AsDouble();
    case Value::Kind::Text: return value.AsText();
    case Value::Kind::List: {
      // A default Json would be null, so an empty list has to start as an array to be written as
      // []. The same holds for the object below.
      Json list = Json::array();
      for (const Value& item : value.Items()) list.push_back(ToLibraryJson(item));
      return list;
    }
    case Value::Kind::Table: break;
  }
  Json table = Json::object();
  // The ordered Json type keeps the members in the table's order.
  for (const auto& [name, member] : value.Members()) table[name] = ToLibraryJson(member);
  return table;
}

}  // namespace

Value Value::Parse(std::string_view json, std::string_view file) {
  return TreeBuilder(file).Build(json);
}

std::string Value::ToJson(int indent) const {
  // Invalid UTF-8 is replaced rather than thrown on, which matters because Expect calls this while
  // building its own error message. Valid non-ASCII text is written unescaped.
  return ToLibraryJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
