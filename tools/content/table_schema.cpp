/*
 * Converts the game's tables between protobuf text, protobuf binary and Value, using a schema that
 * is loaded at run time instead of generated classes. The constructor builds the message types
 * from the descriptor file and keeps a prototype, from which Parse, Encode and Decode each make a
 * fresh message. ReadRecord and ReadField call each other to turn nested messages into tables;
 * WriteRecord and WriteField do the reverse. The two functions at the end join a level's row with
 * the record compiled from its map.
 */
#include "tools/content/table_schema.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <optional>

#include "engine/core/files.h"

namespace content {
namespace {

namespace pb = google::protobuf;
using engine::ContentError;
using engine::Origin;
using engine::Value;
using Field = pb::FieldDescriptor;
using Locations = pb::TextFormat::ParseInfoTree;

// The build leaves it beside the programs.
constexpr char kDescriptors[] = "/generated/tables/game_config.descriptors";
constexpr char kRootMessage[] = "GameConfigAll";
// Also handed to GetLocation as the index, where protobuf expects -1 for a field that is not
// repeated.
constexpr int kNotRepeated = -1;

// Keeps the first complaint about a file. The library counts lines from 0.
class FirstError : public pb::io::ErrorCollector {
 public:
  explicit FirstError(std::string file) : file_(std::move(file)) {}

  void AddError(int line, int /*column*/, const std::string& reason) override {
    if (!error_) error_.emplace(Origin::At(file_, std::max(line, 0) + 1), reason);
  }
  void ThrowIfAny() const {
    if (error_) throw ContentError(*error_);
  }

 private:
  std::string file_;
  std::optional<ContentError> error_;
};

Value ReadRecord(const pb::Message& record, const Locations* locations, Origin where);

// The schema repeats only records and integers.
Value ReadField(const pb::Message& record, const Field* field, int index,
                const Locations* locations, Origin where) {
  const pb::Reflection& in = *record.GetReflection();
  const int line = locations ? locations->GetLocation(field, index).line : -1;
  // Without a known line the field keeps the place of the record around it. `where` is a copy, so
  // the change reaches this field and what is nested in it, but not its siblings.
  if (line >= 0) where.line = line + 1;
  Value value;
  switch (field->cpp_type()) {
    case Field::CPPTYPE_MESSAGE:
      return ReadRecord(index == kNotRepeated ? in.GetMessage(record, field)
                                              : in.GetRepeatedMessage(record, field, index),
                        locations ? locations->GetTreeForNested(field, index) : nullptr, where);
    case Field::CPPTYPE_INT32:
      value = index == kNotRepeated ? in.GetInt32(record, field)
                                    : in.GetRepeatedInt32(record, field, index);
      break;
    case Field::CPPTYPE_FLOAT: value = in.GetFloat(record, field); break;
    case Field::CPPTYPE_BOOL: value = in.GetBool(record, field); break;
    case Field::CPPTYPE_ENUM: value = in.GetEnum(record, field)->name(); break;
    default: value = in.GetString(record, field);
  }
  value.SetOrigin(where);
  return value;
}

Value ReadRecord(const pb::Message& record, const Locations* locations, Origin where) {
  Value table = Value::Table();
  table.SetOrigin(where);
  std::vector<const Field*> fields;
  // ListFields gives just the fields that are set, so an unset field or an empty list is absent
  // from the table instead of showing a default.
  record.GetReflection()->ListFields(record, &fields);
  for (const Field* field : fields) {
    if (!field->is_repeated()) {
      table.Set(field->name(), ReadField(record, field, kNotRepeated, locations, where));
      continue;
    }
    Value& list = table.Set(field->name(), Value::List());
    for (int i = 0; i < record.GetReflection()->FieldSize(record, field); ++i) {
      list.Append(ReadField(record, field, i, locations, where));
    }
  }
  return table;
}

void WriteRecord(pb::Message* record, const Value& table);

// A repeated field gets one more element with each call, so WriteRecord calls this once per item
// and the order is kept.
void WriteField(pb::Message* record, const Field* field, const Value& value) {
  const pb::Reflection& out = *record->GetReflection();
  switch (field->cpp_type()) {
    case Field::CPPTYPE_MESSAGE:
      return WriteRecord(
          field->is_repeated() ? out.AddMessage(record, field) : out.MutableMessage(record, field),
          value);
    case Field::CPPTYPE_INT32:
      return field->is_repeated() ? out.AddInt32(record, field, value.AsInt())
                                  : out.SetInt32(record, field, value.AsInt());
    case Field::CPPTYPE_FLOAT: return out.SetFloat(record, field, value.AsFloat());
    case Field::CPPTYPE_BOOL: return out.SetBool(record, field, value.AsBool());
    case Field::CPPTYPE_ENUM:
      // Enumerators travel by name, as ReadField gives them. Fail must not return, or control
      // would run on into the case for strings.
      if (const auto* member = field->enum_type()->FindValueByName(value.AsText())) {
        return out.SetEnum(record, field, member);
      }
      value.Fail("no such enumerator");
    default: return out.SetString(record, field, value.AsText());
  }
}

void WriteRecord(pb::Message* record, const Value& table) {
  for (const auto& [name, value] : table.Members()) {
    // A name that the schema lacks is an error at the value's own place, so a misspelt field is
    // not silently dropped.
    const Field* field = record->GetDescriptor()->FindFieldByName(name);
    if (!field)
      value.Fail(fmt::format("{} has no field {}", record->GetDescriptor()->name(), name));
    if (!field->is_repeated()) {
      WriteField(record, field, value);
      continue;
    }
    for (const Value& item : value.Items()) WriteField(record, field, item);
  }
}

}  // namespace

struct TableSchema::Loaded {
  // The order matters: members are destroyed from the last to the first, and the factory, which
  // owns the prototype, works with descriptors that belong to the pool.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototype = nullptr;
};

TableSchema::TableSchema() : loaded_(std::make_unique<Loaded>()) {
  const std::string path = engine::ProgramFolder() + kDescriptors;
  pb::FileDescriptorSet files;
  if (files.ParseFromString(engine::ReadFile(path).value_or(""))) {
    // BuildFile needs the imports of a file in the pool already, so the set must list them before
    // the files that use them.
    for (const pb::FileDescriptorProto& file : files.file()) loaded_->pool.BuildFile(file);
  }
  const pb::Descriptor* root = loaded_->pool.FindMessageTypeByName(kRootMessage);
  // Catches a missing or unreadable descriptor file as well, since the pool then has no such
  // message.
  if (!root) throw std::runtime_error("cannot read the schema from " + path);
  loaded_->prototype = loaded_->factory.GetPrototype(root);
}

// Defined here because the unique_ptr can only delete Loaded where the type is complete.
TableSchema::~TableSchema() = default;

Value TableSchema::Parse(const std::string& text, const std::string& file) const {
  const std::unique_ptr<pb::Message> message(loaded_->prototype->New());
  FirstError errors(file);
  Locations locations;
  pb::TextFormat::Parser parser;
  parser.RecordErrorsTo(&errors);
  parser.WriteLocationsTo(&locations);
  parser.ParseFromString(text, message.get());
  // The parser's result is not looked at: a failure is known from the collected error, so this
  // must come before the message is read.
  errors.ThrowIfAny();
  return ReadRecord(*message, &locations, Origin::At(file, 1));
}

std::string TableSchema::Encode(const Value& tables) const {
  const std::unique_ptr<pb::Message> message(loaded_->prototype->New());
  WriteRecord(message.get(), tables);
  return message->SerializeAsString();
}

Value TableSchema::Decode(const std::string& message) const {
  const std::unique_ptr<pb::Message> tables(loaded_->prototype->New());
  if (!tables->ParseFromString(message)) throw ContentError({}, "the tables are damaged");
  // Binary data carries no line numbers, hence no locations and an empty origin.
  return ReadRecord(*tables, nullptr, {});
}

Value CompleteLevelRow(const Value& row, const Value& mapRecord) {
  constexpr int kLevelIdMask = 100;
  constexpr int kApple = 1;
  constexpr int kFullBulletBag = 30;
  const int id = row.At("nId").AsInt();
  // The last two digits are the level within its world: 203 gives world 2 and level 3.
  Value whole = Value::Table({{"nWorldId", id / kLevelIdMask},
                              {"nWorldLevel", id % kLevelIdMask},
                              {"nBulletId", kApple},
                              {"nMaxBulletGetCnt", kFullBulletBag}});
  // Later parts win: the row replaces the defaults above, and the map's record replaces both where
  // they share a name.
  for (const Value* part : {&row, &mapRecord}) {
    for (const auto& [name, value] : part->Members()) whole.Set(name, value);
  }
  whole.SetOrigin(row.Where());
  return whole;
}

// Must stay the same as the path under which CompileMap writes the record.
std::string MapRecordPath(int levelId) { return fmt::format("LevelRecords/{}.json", levelId); }

}  // namespace content
