/*
 * Builds object graphs and reads them back by member name. Objects and arrays are nodes under
 * numeric ids, and values point to them by Reference, so a graph is built from the leaves up: each
 * Add call returns the value or member that its owner then takes in. An object's member names and
 * types live in a layout that objects of the same shape share, while the node holds only the
 * values, in the same order. Reading starts at Root and goes through ObjectView, which turns an
 * unexpected shape into a FormatError.
 */
#include "framework/nrbf/graph.h"

#include <algorithm>
#include <utility>

namespace quib::nrbf {
namespace {

constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// "System.Nullable`1" with "System.Int32" becomes "System.Nullable`1[[System.Int32, " followed by
// the library and "]]".
std::string GenericName(std::string_view generic, std::string_view argument,
                        std::string_view library) {
  return std::string(generic).append("[[").append(argument).append(", ").append(library) + "]]";
}

// The primitive means nothing for a class but takes part in comparing types, so it keeps the
// default that Type has; otherwise equal layouts would not match.
Type ClassType(BinaryType kind, std::string class_name) {
  return {kind, PrimitiveType::kInt32, std::move(class_name)};
}

// The declared type is the nullable class, but the value is held as the bare primitive, or as null
// when there is none.
template <class T>
Member Nullable(std::string name, std::string_view value_class, std::optional<T> value) {
  std::string class_name = GenericName("System.Nullable`1", value_class, kSystemLibrary);
  return {std::move(name), ClassType(BinaryType::kSystemClass, std::move(class_name)),
          value ? Value(*value) : Value()};
}

Member PlainInt(std::string name, int32_t value) {
  return {std::move(name), {BinaryType::kPrimitive, PrimitiveType::kInt32, {}}, value};
}

// Resolves a reference to a node of kind T. Null, a plain value and a node of another kind all end
// in a FormatError that names `what`; so does an id without a node, through NodeAt.
template <class T>
const T& Follow(const Graph& graph, const Value& value, std::string_view what) {
  const auto* reference = std::get_if<Reference>(&value);
  const T* node = reference ? std::get_if<T>(&graph.NodeAt(reference->id)) : nullptr;
  if (!node) throw FormatError(std::string(what) + " has an unexpected type");
  return *node;
}

ObjectView ViewOf(const Graph& graph, const Value& value, std::string_view class_name) {
  const auto& object = Follow<ObjectNode>(graph, value, class_name);
  const std::string& actual = graph.layouts()[object.layout].name;
  // The names must match exactly, generic arguments and library text included.
  if (actual != class_name) {
    throw FormatError("expected a " + std::string(class_name) + " but found a " + actual);
  }
  return {graph, object};
}

}  // namespace

Member NullableInt(std::string name, std::optional<int32_t> value) {
  return Nullable(std::move(name), "System.Int32", value);
}

Member NullableBool(std::string name, std::optional<bool> value) {
  return Nullable(std::move(name), "System.Boolean", value);
}

Member NullReference(std::string name, std::string class_name) {
  return {std::move(name), ClassType(BinaryType::kClass, std::move(class_name)), {}};
}

const Value* ObjectView::Find(std::string_view member) const {
  const auto& names = graph_->layouts()[node_->layout].member_names;
  auto found = std::find(names.begin(), names.end(), member);
  if (found == names.end()) return nullptr;
  // The position among the names is also the position among the values, so both lists must have
  // the same length and order.
  const Value& value = node_->members[found - names.begin()];
  return std::holds_alternative<std::monostate>(value) ? nullptr : &value;
}

template <class T>
std::optional<T> ObjectView::Scalar(std::string_view member) const {
  const Value* value = Find(member);
  if (!value) return std::nullopt;
  if (const T* scalar = std::get_if<T>(value)) return *scalar;
  throw FormatError(std::string(member) + " has an unexpected type");
}

std::optional<int32_t> ObjectView::Int(std::string_view member) const {
  return Scalar<int32_t>(member);
}

std::optional<bool> ObjectView::Bool(std::string_view member) const { return Scalar<bool>(member); }

std::vector<ObjectView> ObjectView::List(std::string_view member,
                                         std::string_view item_class) const {
  const Value* value = Find(member);
  if (!value) return {};
  const ObjectView list(*graph_, Follow<ObjectNode>(*graph_, *value, member));
  const Value* storage = list.Find("_items");
  // A list is an object with a storage array and a count of the slots in use. With `_size` 3 and
  // storage {a, null, b, null}, the result is a and b: the fourth slot is spare and the null is
  // skipped, so positions in the result can differ from those in the list.
  const std::optional<int32_t> size = list.Int("_size");
  if (!storage || !size) throw FormatError(std::string(member) + " is not a list");

  const std::vector<Value>& items = Follow<ArrayNode>(*graph_, *storage, member).items;
  // cmp_greater compares the signed size with the unsigned count by value, without converting
  // either.
  if (*size < 0 || std::cmp_greater(*size, items.size())) {
    throw FormatError(std::string(member) + " is longer than its storage");
  }
  std::vector<ObjectView> views;
  for (int32_t i = 0; i < *size; ++i) {
    if (std::holds_alternative<std::monostate>(items[i])) continue;
    views.push_back(ViewOf(*graph_, items[i], item_class));
  }
  return views;
}

Value Graph::AddObject(std::string class_name, std::vector<Member> members) {
  return AddInstance({std::move(class_name), false, {}, {}}, std::move(members));
}

Member Graph::AddList(std::string member_name, const std::string& item_class,
                      std::vector<Value> items) {
  // Taken before the items are moved into the storage array, which leaves the vector unspecified.
  const auto size = static_cast<int32_t>(items.size());
  const std::string list_class = GenericName(kListClassPrefix, item_class, kLibrary);
  // The storage gets exactly as many slots as there are items, so a list built here has no spare
  // capacity.
  Value storage = Append(ArrayNode{ClassType(BinaryType::kClass, item_class), std::move(items)});
  Value list = AddInstance({list_class, true, {}, {}},
                           {{"_items", ClassType(BinaryType::kClass, item_class + "[]"), storage},
                            PlainInt("_size", size),
                            PlainInt("_version", size)});
  return {std::move(member_name), ClassType(BinaryType::kSystemClass, list_class), list};
}

// A value that is not a Reference throws std::bad_variant_access, not FormatError. Whether the
// node exists is only found out when Root looks it up.
void Graph::SetRoot(const Value& object) { root_ = std::get<Reference>(object).id; }

ObjectView Graph::Root(std::string_view class_name) const {
  return ViewOf(*this, Reference{root_}, class_name);
}

// Always appends, even if an equal layout exists. Indexes stay valid because layouts are never
// removed, but a reference into layouts() may not survive this call.
size_t Graph::AddLayout(ClassLayout layout) {
  layouts_.push_back(std::move(layout));
  return layouts_.size() - 1;
}

void Graph::AddNode(NodeId id, Node node) {
  if (!nodes_.emplace(id, std::move(node)).second) {
    throw FormatError("object " + std::to_string(id) + " is defined twice");
  }
}

const Node& Graph::NodeAt(NodeId id) const {
  auto found = nodes_.find(id);
  if (found == nodes_.end()) throw FormatError("object " + std::to_string(id) + " is missing");
  return found->second;
}

NodeId Graph::NextFreeId() const {
  // Starts just past the node count, which is free at once when the ids run from 1 without gaps.
  // With ids 1 and 3 it tries 3, finds it taken and returns 4.
  NodeId id = static_cast<NodeId>(nodes_.size()) + 1;
  while (nodes_.contains(id)) ++id;
  return id;
}

Value Graph::AddInstance(ClassLayout layout, std::vector<Member> members) {
  ObjectNode object;
  for (Member& member : members) {
    layout.member_names.push_back(std::move(member.name));
    layout.member_types.push_back(std::move(member.type));
    object.members.push_back(std::move(member.value));
  }
  // Runs after the loop has completed the layout, since the comparison covers names and types.
  // Without a match the index equals the number of layouts, which is just the index that AddLayout
  // then fills.
  object.layout = std::find(layouts_.begin(), layouts_.end(), layout) - layouts_.begin();
  if (object.layout == layouts_.size()) AddLayout(std::move(layout));
  return Append(std::move(object));
}

Value Graph::Append(Node node) {
  const NodeId id = NextFreeId();
  AddNode(id, std::move(node));
  return Reference{id};
}

}  // namespace quib::nrbf
