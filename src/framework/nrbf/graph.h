// An object graph as plain data: what an MS-NRBF stream holds, with no code attached to any class.
//
//   Graph graph;
//   Value item = graph.AddObject("shop.Item", {NullableInt("_id", 7)});
//   graph.SetRoot(graph.AddObject("shop.Cart", {graph.AddList("_items", "shop.Item", {item})}));
//
//   for (ObjectView item : graph.Root("shop.Cart").List("_items", "shop.Item")) item.Int("_id");
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/nrbf/format.h"

namespace quib::nrbf {

// The bytes are no valid stream, or the graph does not have the shape that was asked of it.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using NodeId = int32_t;

struct Reference {
  NodeId id = 0;
};

// A primitive other than a flag or a 32-bit integer, kept in its encoded form.
struct RawPrimitive {
  PrimitiveType type = PrimitiveType::kByte;
  std::string bytes;
};

// The first alternative is null.
using Value = std::variant<std::monostate, bool, int32_t, RawPrimitive, Reference>;

// The declared type of a member or of an array's items.
struct Type {
  BinaryType kind = BinaryType::kObject;
  PrimitiveType primitive = PrimitiveType::kInt32;  // for primitives and arrays of them
  std::string class_name;                           // for classes

  bool operator==(const Type&) const = default;
};

struct ClassLayout {
  std::string name;
  bool is_system = false;  // belongs to the standard library, not to the game's
  std::vector<std::string> member_names;
  std::vector<Type> member_types;

  bool operator==(const ClassLayout&) const = default;
};

struct ObjectNode {
  size_t layout = 0;  // index into Graph::layouts()
  std::vector<Value> members;
};

// An array of several dimensions is held flat.
struct ArrayNode {
  Type item_type;
  std::vector<Value> items;
};

using Node = std::variant<ObjectNode, ArrayNode, std::string>;

struct Member {
  std::string name;
  Type type;
  Value value;
};

Member NullableInt(std::string name, std::optional<int32_t> value);
Member NullableBool(std::string name, std::optional<bool> value);
Member NullReference(std::string name, std::string class_name);

class Graph;

// Reads one object's members by name. A missing or null member reads as nothing; one of another
// type is a FormatError. Valid while its graph is.
class ObjectView {
 public:
  ObjectView(const Graph& graph, const ObjectNode& node) : graph_(&graph), node_(&node) {}

  std::optional<int32_t> Int(std::string_view member) const;
  std::optional<bool> Bool(std::string_view member) const;
  // The items of a generic list, without its spare capacity and its null items.
  std::vector<ObjectView> List(std::string_view member, std::string_view item_class) const;

 private:
  const Value* Find(std::string_view member) const;
  template <class T>
  std::optional<T> Scalar(std::string_view member) const;

  const Graph* graph_;
  const ObjectNode* node_;
};

class Graph {
 public:
  // The code library under which the game's own classes are recorded.
  static constexpr std::string_view kLibrary =
      "Quib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  Value AddObject(std::string class_name, std::vector<Member> members);
  // Adds a generic list of objects and returns the member that refers to it.
  Member AddList(std::string member_name, const std::string& item_class, std::vector<Value> items);
  void SetRoot(const Value& object);

  // Throws FormatError unless the root is an object of that class.
  ObjectView Root(std::string_view class_name) const;

  // The level below, for the reader and the writer.
  size_t AddLayout(ClassLayout layout);
  void AddNode(NodeId id, Node node);
  const Node& NodeAt(NodeId id) const;
  const std::vector<ClassLayout>& layouts() const { return layouts_; }
  const std::map<NodeId, Node>& nodes() const { return nodes_; }
  NodeId root() const { return root_; }
  NodeId NextFreeId() const;

 private:
  Value AddInstance(ClassLayout layout, std::vector<Member> members);
  Value Append(Node node);

  std::vector<ClassLayout> layouts_;
  std::map<NodeId, Node> nodes_;
  NodeId root_ = 0;
};

// Decodes a stream from any writer; throws FormatError. Memory use and nesting are bounded
// whatever the bytes claim.
Graph Read(std::string_view bytes);

// Encodes a graph, recording every class outside the standard library under Graph::kLibrary.
std::string Write(const Graph& graph);

}  // namespace quib::nrbf
