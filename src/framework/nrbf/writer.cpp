#include <utility>

#include "framework/nrbf/graph.h"

namespace quib::nrbf {
namespace {

constexpr int32_t kNoHeaders = -1;

// Every node becomes a top-level record, the root first; members only refer to them.
class Writer {
 public:
  explicit Writer(const Graph& graph) : graph_(graph), library_(graph.NextFreeId()) {}

  std::string Write() && {
    Byte(RecordType::kHeader);
    for (const int32_t field : {graph_.root(), kNoHeaders, kMajorVersion, kMinorVersion}) {
      Int(field);
    }
    Record(RecordType::kLibrary, library_);
    Text(Graph::kLibrary);
    WriteNode(graph_.root(), graph_.NodeAt(graph_.root()));
    for (const auto& [id, node] : graph_.nodes()) {
      if (id != graph_.root()) WriteNode(id, node);
    }
    Byte(RecordType::kEnd);
    return std::move(bytes_);
  }

 private:
  template <class T>
  void Byte(T value) {
    bytes_.push_back(static_cast<char>(value));
  }

  void Int(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint32_t>(value) >> shift);
  }

  void Text(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
    Byte(length);
    bytes_.append(text);
  }

  void Record(RecordType type, NodeId id) {
    Byte(type);
    Int(id);
  }

  void WriteNode(NodeId id, const Node& node) {
    if (const auto* object = std::get_if<ObjectNode>(&node)) {
      WriteObject(id, *object);
    } else if (const auto* array = std::get_if<ArrayNode>(&node)) {
      WriteArray(id, *array);
    } else {
      Record(RecordType::kString, id);
      Text(std::get<std::string>(node));
    }
  }

  void WriteObject(NodeId id, const ObjectNode& object) {
    const ClassLayout& layout = graph_.layouts()[object.layout];
    if (auto [first, is_first] = first_instance_.emplace(object.layout, id); is_first) {
      WriteLayout(id, layout);
    } else {
      Record(RecordType::kClassWithId, id);
      Int(first->second);
    }
    for (size_t i = 0; i < object.members.size(); ++i) {
      WriteValue(layout.member_types[i], object.members[i]);
    }
  }

  void WriteLayout(NodeId id, const ClassLayout& layout) {
    Record(layout.is_system ? RecordType::kSystemClassWithMembersAndTypes
                            : RecordType::kClassWithMembersAndTypes,
           id);
    Text(layout.name);
    Int(static_cast<int32_t>(layout.member_names.size()));
    for (const std::string& name : layout.member_names) Text(name);
    for (const Type& type : layout.member_types) Byte(type.kind);
    for (const Type& type : layout.member_types) WriteTypeDetails(type);
    if (!layout.is_system) Int(library_);
  }

  void WriteArray(NodeId id, const ArrayNode& array) {
    Record(RecordType::kArray, id);
    Byte(ArrayShape::kSingle);
    Int(1);  // Rank.
    Int(static_cast<int32_t>(array.items.size()));
    Byte(array.item_type.kind);
    WriteTypeDetails(array.item_type);
    for (const Value& item : array.items) WriteValue(array.item_type, item);
  }

  void WriteTypeDetails(const Type& type) {
    using enum BinaryType;
    if (type.kind == kPrimitive || type.kind == kPrimitiveArray) Byte(type.primitive);
    if (type.kind == kSystemClass || type.kind == kClass) Text(type.class_name);
    if (type.kind == kClass) Int(library_);
  }

  void WriteValue(const Type& declared, const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
      Tag(declared, PrimitiveType::kBoolean);
      Byte(*flag);
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
      Tag(declared, PrimitiveType::kInt32);
      Int(*number);
    } else if (const auto* raw = std::get_if<RawPrimitive>(&value)) {
      Tag(declared, raw->type);
      bytes_.append(raw->bytes);
    } else if (const auto* reference = std::get_if<Reference>(&value)) {
      Record(RecordType::kReference, reference->id);
    } else {
      Byte(RecordType::kNull);
    }
  }

  // A primitive carries its type only where the declaration does not give it.
  void Tag(const Type& declared, PrimitiveType actual) {
    if (declared.kind == BinaryType::kPrimitive) return;
    Byte(RecordType::kTypedPrimitive);
    Byte(actual);
  }

  const Graph& graph_;
  NodeId library_;
  std::map<size_t, NodeId> first_instance_;  // by layout
  std::string bytes_;
};

}  // namespace

std::string Write(const Graph& graph) { return Writer(graph).Write(); }

}  // namespace quib::nrbf
