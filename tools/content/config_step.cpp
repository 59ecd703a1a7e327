/*
 * Compiles the configuration: JSON files are parsed and written again, while the table sources are
 * joined, checked, cut down to the levels that have maps, and written as one packed file and two
 * JSON templates. It must run after the step that writes the level records in the same run,
 * because LevelsWithMaps asks the Build for them. Most checks run in a Try of their own, so a bad
 * row is recorded and the rest goes on; the outputs may be written even then, and the failures
 * come out of Build::Finish.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/text.h"
#include "engine/resources/resources.h"
#include "tools/content/lang_table.h"
#include "tools/content/steps.h"
#include "tools/content/table_schema.h"
#include "varnok/crypto/zip_utils.h"

namespace content {
namespace {

using engine::Value;

// Where a failure is placed when it carries no place of its own.
constexpr char kSchemaSource[] = "config/game_config.proto";

// Refuses rows that the game could not use, each with the place where it was written.
class TableChecker {
 public:
  // Keeps references to both arguments, so they must outlive the checker. The English texts and
  // the component names are loaded once, here, for all rows.
  TableChecker(Build& build, const Value& tables)
      : build_(build), tables_(tables), english_(ReadLangFile(build.SourcePath(kEnglishSource))) {
    for (const std::string& source : build.Sources("ui/Common", ".xml")) {
      components_.insert(std::filesystem::path(source).stem());
    }
  }

  void CheckAll() const {
    // Constants with this prefix hold text keys, so their values are looked up like those in the
    // rows.
    for (const auto& [name, value] : tables_["constants"].Members()) {
      if (name.starts_with("TXT_")) build_.Try(kSchemaSource, [&] { CheckKey(value); });
    }
    for (const char* table : {"worlds", "levels", "heroSelects", "bets", "dailyRewards",
                              "pushRewards", "achievements", "reviveCosts"}) {
      // A new set for each table: an id may recur in another table, but not in the same one.
      std::set<int> ids;
      EachRow(table, [&](const Value& row) {
        const int id = row.At("nId").AsInt();
        if (id < 0 || !ids.insert(id).second) row.Fail("this nId is negative or repeated");
      });
    }
    EachRow("levels", CheckLevel);
    EachRow("worlds", [&](const Value& row) { CheckKey(row.At("sWorldName")); });
    EachRow("userItems", [&](const Value& row) {
      CheckKey(row.At("typeName"));
      CheckIcon(row.At("bigIcon"));
    });
    EachRow("merchandises", [&](const Value& row) { CheckIcon(row.At("icon")); });
    EachRow("achievements", [&](const Value& row) {
      CheckKey(row.At("title"));
      CheckKey(row.At("context"));
      // With ids already checked to be distinct and not negative, staying below the row count
      // leaves exactly 0 to n - 1. Three rows with ids 0, 1 and 3 fail at 3.
      if (row.At("nId").AsInt() >= std::ssize(tables_["achievements"].Items())) {
        row.Fail("the achievements' ids must run from 0 without a gap");
      }
    });
    EachRow("tutorials", [&](const Value& row) {
      for (const Value& step : row["steps"].Items()) CheckHints(step.At("operate"));
    });
  }

 private:
  void EachRow(const char* table, const std::function<void(const Value&)>& check) const {
    // One Try for each row, so a bad row does not hide the faults of those after it.
    for (const Value& row : tables_[table].Items()) build_.Try(kSchemaSource, [&] { check(row); });
  }

  static void CheckLevel(const Value& row) {
    if (row["rewards"].Items().empty()) row.Fail("a level needs a reward");
    // A level without this field, or with 0 in it, has no chest, and then its chest rewards are
    // not asked for.
    const Value* chest = row.Find("rewardsBoxId");
    if (chest && chest->AsInt() > 0 && row["rewardsBoxs"].Items().empty()) {
      chest->Fail("the chest is empty");
    }
  }

  void CheckKey(const Value& key) const {
    if (!FindLangEntry(english_, key.AsText())) key.Fail("unknown text key " + key.AsText());
  }

  // The text is a run of JSON values joined by '&', so no value may itself contain that character.
  // Each piece may name a hint, which must be a known text key.
  void CheckHints(const Value& operations) const {
    for (const std::string_view piece : engine::Split(operations.AsText(), '&')) {
      Value hint;
      try {
        hint = Value::Parse(piece)["hl"]["hintTxt"];
      } catch (const engine::ContentError& error) {
        // Thrown again from the field, so that the failure points into the table source and not
        // into the cut-out piece.
        operations.Fail(error.what());
      }
      // The hint was parsed from a bare piece; with the field's origin, a failure in CheckKey
      // points at the source too.
      hint.SetOrigin(operations.Where());
      if (!hint.IsNull()) CheckKey(hint);
    }
  }

  // Tables can be compiled without the icons; once there are any, every name must be one of them.
  void CheckIcon(const Value& icon) const {
    constexpr std::string_view kPrefix = "UI.Common.UI";
    const auto isIcon = [](const std::string& name) { return name.starts_with("Icon"); };
    if (std::ranges::none_of(components_, isIcon)) return;
    const std::string& name = icon.AsText();
    // "UI.Common.UIIconCoin" passes when there is a component IconCoin. The prefix is tested
    // first, because substr throws on a name shorter than it.
    if (!name.starts_with(kPrefix) || !components_.contains(name.substr(kPrefix.size()))) {
      icon.Fail("unknown icon class " + name);
    }
  }

  Build& build_;
  const Value& tables_;
  std::vector<LangEntry> english_;
  std::set<std::string> components_;
};

// Joins all table sources into one value. Lists of one name are strung together in the sorted
// order of their files: rows 1 and 2 in the first and 3 in the second give 1, 2, 3. Anything else
// may be given only once.
Value ReadTables(Build& build, const TableSchema& schema) {
  Value tables = Value::Table();
  for (const std::string& source : build.Sources("config", ".textproto")) {
    // A file that fails is recorded and the others are still read; names it had set before the
    // failure stay.
    build.Try(source, [&] {
      const Value piece = schema.Parse(build.Read(source), build.SourcePath(source));
      for (const auto& [name, value] : piece.Members()) {
        if (!value.IsList() && tables.Find(name)) value.Fail(name + " is given twice");
        Value joined = value.IsList() ? tables[name] : value;
        if (value.IsList()) {
          for (const Value& row : value.Items()) joined.Append(row);
        }
        tables.Set(name, std::move(joined));
      }
    });
  }
  return tables;
}

// The rows whose maps exist, completed from those maps.
Value LevelsWithMaps(Build& build, const Value& rows) {
  // A copy to cross off: each row takes its record out, and what remains are maps without a row.
  // Records 1, 2 and 4 with rows 1, 2 and 3 give levels 1 and 2 and a failure for 4; row 3 is
  // dropped without one.
  std::set<std::string> records = build.Outputs("LevelRecords/");
  Value levels = Value::List();
  // There is no Try for each row here: an exception ends the outer one in CompileConfig before the
  // tables are written.
  for (const Value& row : rows.Items()) {
    const std::string record = MapRecordPath(row.At("nId").AsInt());
    if (records.erase(record) == 0) continue;
    levels.Append(
        CompleteLevelRow(row, engine::Singleton<engine::Resources>().ReadJson(record).value()));
  }
  for (const std::string& record : records) {
    // Thrown inside a Try just to be recorded, so every such map is reported.
    build.Try("config/levels", [&] {
      throw std::runtime_error(fmt::format("level {} has a map but no row",
                                           std::filesystem::path(record).stem().string()));
    });
  }
  return levels;
}

// A template's column: its key, the row's field that fills it, and the value without that field.
struct Column {
  const char* key;
  const char* field;
  Value absent;
};

// Gives {"data": [...]} with one object for each row. Each object has all the columns, as a field
// that the row lacks is filled from `absent`.
std::string MapTemplate(const Value& rows, std::initializer_list<Column> columns) {
  Value data = Value::List();
  for (const Value& row : rows.Items()) {
    Value& line = data.Append(Value::Table());
    for (const Column& column : columns) {
      const Value* value = row.Find(column.field);
      line.Set(column.key, value ? *value : column.absent);
    }
  }
  return Value::Table({{"data", data}}).ToJson();
}

// Expects the levels as LevelsWithMaps left them, so the level template lists only those with
// maps.
void WriteMapTemplates(Build& build, const Value& tables) {
  build.Write("Templates/LevelMapTemplate",
              MapTemplate(tables["levels"], {{"nId", "nId", 0},
                                             {"nWorldId", "nWorldId", 0},
                                             {"sLevelName", "sLevelName", ""},
                                             {"sLevelDes", "sLevelDes", ""},
                                             {"sLevelPrefabName", "sLevelPrefabName", ""},
                                             {"nLevelTime", "nLevelTime", 0},
                                             {"nLevelBonusLifeCnt", "nLevelBonusLifeCnt", 0}}));
  // The last column changes its name on the way: uiThemeName in the table becomes sWorldUICom in
  // the template.
  build.Write("Templates/WorldMapTemplate",
              MapTemplate(tables["worlds"], {{"nId", "nId", 0},
                                             {"sWorldName", "sWorldName", ""},
                                             {"sWorldDes", "sWorldDes", ""},
                                             {"sWorldUICom", "uiThemeName", ""}}));
}

}  // namespace

void CompileConfig(Build& build) {
  // Parsing here makes malformed JSON fail the build. "config/cfg/a.json" is written as "cfg/a".
  for (const std::string& source : build.Sources("config/cfg", ".json")) {
    build.Try(source, [&] { build.Write(ResourcePath(source), build.ReadJson(source).ToJson()); });
  }
  if (build.Sources("config", ".textproto").empty()) return;

  build.Try(kSchemaSource, [&] {
    // Built inside the Try, so an exception from the schema is recorded like any other failure.
    const TableSchema schema;
    Value tables = ReadTables(build, schema);
    // Must come before the levels are cut down, or rows without a map would go unchecked.
    TableChecker(build, tables).CheckAll();
    tables.Set("levels", LevelsWithMaps(build, tables["levels"]));
    build.Write("Data/GameConfig", varnok::ZipUtils::Deflate(schema.Encode(tables)));
    WriteMapTemplates(build, tables);
  });
}

}  // namespace content
