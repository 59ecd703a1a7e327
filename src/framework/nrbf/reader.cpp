/*
 * Decodes the stream in a single pass: Reader takes bytes through Input and fills a Graph with
 * layouts and nodes. ReadNode, ReadBody and ReadValues call one another for records that lie
 * inside other records, passing the depth along. A reference may name an object that comes later,
 * so the ids are collected and checked once the end record is reached. A failure at any point
 * throws, and no partial graph is returned.
 */
#include <bit>
#include <utility>

#include "framework/nrbf/graph.h"

namespace quib::nrbf {
namespace {

// Records defined inside other records.
constexpr int kMaxDepth = 64;
// A run of nulls is the one thing that can be longer than the bytes that describe it.
constexpr size_t kMaxRunNulls = size_t{1} << 18;
constexpr size_t kMaxRank = 32;

// A cursor that refuses to go past the end of its bytes.
class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes) {}

  size_t left() const { return rest_.size(); }
  std::string_view rest() const { return rest_; }

  // The result points into the caller's bytes, not into the cursor, so it stays readable while
  // later calls move on.
  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw FormatError("the stream ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }

  int32_t Int() {
    // The lowest byte comes first: 2C 01 00 00 is 300. Unsigned arithmetic lets the last byte
    // reach the sign bit without overflow.
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
    return static_cast<int32_t>(value);
  }

  size_t Count() {
    const int32_t count = Int();
    if (count < 0) throw FormatError("a length is negative");
    return static_cast<size_t>(count);
  }

  // The length comes first, seven bits a byte.
  std::string Text() {
    size_t length = 0;
    // At most five bytes are read, the lowest bits first, and a byte below 0x80 is the last. AC 02
    // gives 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = Byte();
      length |= static_cast<size_t>(byte & 0x7F) << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
    throw FormatError("a text's length has no end");
  }

 private:
  std::string_view rest_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : input_(bytes) {}

  // Callable only on an rvalue, because it uses up the input and moves the graph out.
  Graph Read() && {
    if (NextRecord() != RecordType::kHeader) throw FormatError("the stream has no header");
    const NodeId root = input_.Int();
    input_.Int();  // The id of the remoting headers, which files do not have.
    if (input_.Int() != kMajorVersion || input_.Int() != kMinorVersion) {
      throw FormatError("unknown format version");
    }
    for (RecordType type = NextRecord(); type != RecordType::kEnd; type = NextRecord()) {
      ReadNode(type, 0);
    }
    // The root is checked like any other reference; NodeAt throws for an id that no record
    // defined.
    references_.push_back(root);
    for (const NodeId id : references_) graph_.NodeAt(id);
    graph_.SetRoot(Reference{root});
    return std::move(graph_);
  }

 private:
  // Libraries may be declared before any record; which one a class belongs to is not kept.
  RecordType NextRecord() {
    // Any byte is a valid value of the enum, known or not; ReadBody rejects those it has no case
    // for.
    auto type = RecordType{input_.Byte()};
    for (; type == RecordType::kLibrary; type = RecordType{input_.Byte()}) {
      input_.Int();
      input_.Text();
    }
    return type;
  }

  Reference ReadNode(RecordType type, int depth) {
    if (depth > kMaxDepth) throw FormatError("objects are nested too deeply");
    const NodeId id = input_.Int();
    // The body is read first, so nested objects enter the graph before the one that holds them. An
    // id used twice throws in AddNode.
    graph_.AddNode(id, ReadBody(type, id, depth + 1));
    return {id};
  }

  Node ReadBody(RecordType type, NodeId id, int depth) {
    switch (type) {
      case RecordType::kClassWithId: return ReadObject(KnownLayout(input_.Int()), depth);
      case RecordType::kSystemClassWithMembers:
      case RecordType::kClassWithMembers:
      case RecordType::kSystemClassWithMembersAndTypes:
      case RecordType::kClassWithMembersAndTypes:
        // Recorded before the members are read, so that an object nested in this one can already
        // name its class by this id.
        layout_of_[id] = graph_.AddLayout(ReadLayout(type));
        return ReadObject(layout_of_[id], depth);
      case RecordType::kString: return input_.Text();
      case RecordType::kArray: {
        const size_t length = ReadDimensions();
        return ReadItems(ReadType(BinaryType{input_.Byte()}), length, depth);
      }
      case RecordType::kPrimitiveArray: {
        // The length precedes the type byte in the stream. It is read in a statement of its own
        // because the order in which a call's arguments are evaluated is not fixed.
        const size_t length = input_.Count();
        return ReadItems(ReadType(BinaryType::kPrimitive), length, depth);
      }
      case RecordType::kObjectArray:
        // Here the order of the arguments does not matter, since ReadType consumes no bytes for
        // this kind.
        return ReadItems(ReadType(BinaryType::kObject), input_.Count(), depth);
      case RecordType::kStringArray:
        return ReadItems(ReadType(BinaryType::kString), input_.Count(), depth);
      default:
        throw FormatError("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }

  // The id is that of an earlier object whose record spelled out the class, not an id of the class
  // itself.
  size_t KnownLayout(NodeId id) const {
    auto found = layout_of_.find(id);
    if (found == layout_of_.end()) throw FormatError("an object names an unknown class");
    return found->second;
  }

  ClassLayout ReadLayout(RecordType record) {
    ClassLayout layout;
    layout.is_system = record == RecordType::kSystemClassWithMembers ||
                       record == RecordType::kSystemClassWithMembersAndTypes;
    layout.name = input_.Text();
    const size_t count = input_.Count();
    for (size_t i = 0; i < count; ++i) layout.member_names.push_back(input_.Text());

    if (record >= RecordType::kSystemClassWithMembersAndTypes) {
      // All kind bytes come first, then the details of each type in turn. Take moves past the
      // kinds, so ReadType reads the details while the loop still walks the kinds.
      for (const char kind : input_.Take(count)) {
        layout.member_types.push_back(ReadType(static_cast<BinaryType>(kind)));
      }
    } else {
      // Without declared types, the only untagged members known to us are a list's counters.
      for (const std::string& name : layout.member_names) {
        const bool counter = layout.is_system && (name == "_size" || name == "_version");
        // The new type's primitive stays at its default, kInt32, which is how the counters are
        // then read.
        layout.member_types.emplace_back().kind =
            counter ? BinaryType::kPrimitive : BinaryType::kObject;
      }
    }
    if (!layout.is_system) input_.Int();  // Its library.
    return layout;
  }

  Type ReadType(BinaryType kind) {
    // Checked before the kind is used; a negative char from the stream has become a value above
    // 127 and is refused here too.
    if (kind > BinaryType::kPrimitiveArray) throw FormatError("unknown member type");
    Type type;
    type.kind = kind;
    if (kind == BinaryType::kPrimitive || kind == BinaryType::kPrimitiveArray) {
      type.primitive = PrimitiveType{input_.Byte()};
    }
    if (kind == BinaryType::kSystemClass || kind == BinaryType::kClass) {
      type.class_name = input_.Text();
    }
    if (kind == BinaryType::kClass) input_.Int();  // Its library.
    return type;
  }

  // Returns the number of items over all dimensions.
  size_t ReadDimensions() {
    const auto shape = ArrayShape{input_.Byte()};
    const size_t rank = input_.Count();
    if (shape > ArrayShape::kRectangularOffset || rank == 0 || rank > kMaxRank) {
      throw FormatError("unknown array shape");
    }
    size_t length = 1;
    for (size_t i = 0; i < rank; ++i) {
      // Lengths 3 and 4 give 12 items. An item takes at least one byte unless it belongs to a run
      // of nulls, so a larger product than the check allows cannot be filled. Checking after each
      // factor also keeps the product small before the next one.
      length *= input_.Count();
      if (length > input_.left() + kMaxRunNulls) throw FormatError("an array is too long");
    }
    // One 32-bit lower bound for each dimension. They are skipped, but the item type comes right
    // after them.
    if (shape >= ArrayShape::kSingleOffset) input_.Take(rank * sizeof(int32_t));
    return length;
  }

  ObjectNode ReadObject(size_t layout, int depth) {
    ObjectNode object{layout, {}};
    const size_t count = graph_.layouts()[layout].member_types.size();
    // One pass can fill several members: in a class of five, a run of three nulls after the first
    // member takes the size from 1 to 4.
    while (object.members.size() < count) {
      // Looked up anew each time: a nested record may add layouts and move this one.
      const Type& type = graph_.layouts()[layout].member_types[object.members.size()];
      ReadValues(type.kind, type.primitive, count, depth, object.members);
    }
    return object;
  }

  ArrayNode ReadItems(Type type, size_t length, int depth) {
    ArrayNode array{std::move(type), {}};
    // Nothing is reserved for the claimed length. The array grows only as values are read, so a
    // huge length over few bytes ends in an exception and not in a huge allocation.
    while (array.items.size() < length) {
      ReadValues(array.item_type.kind, array.item_type.primitive, length, depth, array.items);
    }
    return array;
  }

  // Appends one value, or one run of nulls, to a sequence that ends at `total`.
  void ReadValues(BinaryType kind, PrimitiveType primitive, size_t total, int depth,
                  std::vector<Value>& values) {
    // Values declared as primitive have no record byte before them, so NextRecord would misread
    // their data.
    if (kind == BinaryType::kPrimitive) {
      values.push_back(ReadPrimitive(primitive));
      return;
    }
    switch (const RecordType record = NextRecord()) {
      case RecordType::kNull: values.emplace_back(); break;
      case RecordType::kShortNullRun: AppendNulls(input_.Byte(), total, values); break;
      case RecordType::kNullRun: AppendNulls(input_.Count(), total, values); break;
      case RecordType::kTypedPrimitive:
        values.push_back(ReadPrimitive(PrimitiveType{input_.Byte()}));
        break;
      case RecordType::kReference:
        // Only noted here, as the target may not have been read yet; Read checks it at the end.
        references_.push_back(input_.Int());
        values.emplace_back(Reference{references_.back()});
        break;
      // The nested object becomes a node of its own, and the value that is stored is just a
      // reference to it.
      default: values.emplace_back(ReadNode(record, depth));
    }
  }

  void AppendNulls(size_t count, size_t total, std::vector<Value>& values) {
    run_nulls_ += count;
    // The subtraction cannot wrap, because no sequence ever grows past its total. The second test
    // counts the nulls of all runs in the stream, so many short runs cannot add up to more than
    // one long one may hold.
    if (count > total - values.size() || run_nulls_ > kMaxRunNulls) {
      throw FormatError("a run of nulls is too long");
    }
    values.resize(values.size() + count);
  }

  Value ReadPrimitive(PrimitiveType type) {
    if (type == PrimitiveType::kBoolean) return input_.Byte() != 0;
    if (type == PrimitiveType::kInt32) return input_.Int();
    const std::string_view start = input_.rest();
    SkipPrimitive(type);
    // What was skipped is the difference between the bytes left before and after, and it is copied
    // so that the graph does not depend on the input.
    return RawPrimitive{type, std::string(start.substr(0, start.size() - input_.left()))};
  }

  void SkipPrimitive(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
      case kByte:
      case kSByte: input_.Take(1); break;
      case kInt16:
      case kUInt16: input_.Take(2); break;
      case kSingle:
      case kUInt32: input_.Take(4); break;
      case kDouble:
      case kInt64:
      case kUInt64:
      case kTimeSpan:
      case kDateTime: input_.Take(8); break;
      // Stored as text, so the raw form includes the length prefix: "1.5" is kept as four bytes.
      case kDecimal: input_.Text(); break;
      // A first byte of 0xE2 starts with three ones, so two more bytes follow; an ASCII character
      // starts with a zero and stands alone.
      case kChar:
        // One UTF-8 character: the leading ones of its first byte count its bytes.
        if (const int bytes = std::countl_one(input_.Byte()); bytes > 1) input_.Take(bytes - 1);
        break;
      default: throw FormatError("unknown primitive type");
    }
  }

  Input input_;
  Graph graph_;
  // Maps the id of the object that introduced a class to the index of its layout.
  std::map<NodeId, size_t> layout_of_;
  std::vector<NodeId> references_;
  // Runs over the whole stream and is not reset between arrays or objects.
  size_t run_nulls_ = 0;
};

}  // namespace

Graph Read(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace quib::nrbf
