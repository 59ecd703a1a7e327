/*
 * Starts the game's data in a test engine, with the shipped tables or with a test's own rows and
 * sketched levels laid over them. Start serves both the constructor and Restart, so each run is
 * set up in the same order. Recording is connected first and the tables are loaded once
 * preferences and dates are ready. The player's files are read and written directly in the
 * engine's data folder.
 */
#include "tests/support/test_data.h"

#include "data/config/game_config.h"
#include "data/links.h"
#include "data/player/date_manager.h"
#include "data/progress/level_manager.h"
#include "engine/resources/resources.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/core/core.h"
#include "framework/save/prefs_manager.h"
#include "framework/wiring.h"
#include "tests/support/sketched_level.h"
#include "tools/content/table_schema.h"
#include "varnok/crypto/zip_utils.h"

namespace quib {
namespace {

// Gives the shipped source rows of just the sketched levels, or null when no row has such an id.
Value ShippedLevelRows(const content::TableSchema& schema, const TestData::Sketches& sketches) {
  Value rows;
  for (const char* world :
       {"0_beginner", "1_greenfield", "2_desert", "3_snowfield", "4_hellworld", "5_sky"}) {
    const std::string file =
        TestSourcePath("../content/config/levels/" + std::string(world) + ".textproto");
    const Value tables = schema.Parse(ReadFile(file).value(), file);
    for (const Value& row : tables["levels"].Items()) {
      if (sketches.contains(row.At("nId").AsInt())) rows.Append(row);
    }
  }
  return rows;
}

}  // namespace

// The listener keeps a reference to the list, so the list must live for as long as the owner can
// hear events. An event becomes one line, such as "Name key=value".
void RecordEvents(Tracked& owner, std::vector<std::string>& events) {
  events.clear();
  Singleton<AnalyticsSink>().onEvent.Add(
      {&owner, [&events](const std::string& name, const AnalyticsParams& params) {
         std::string& line = events.emplace_back(name);
         for (const auto& [key, value] : params.Entries()) line += " " + key + "=" + value;
       }});
}

std::string OverlaidTables(const std::string& text, const TestData::Sketches& sketches) {
  const Resources& resources = Singleton<Resources>();
  const std::string shipped = resources.Read("Data/GameConfig").value();
  if (text.empty() && sketches.empty()) return shipped;

  const content::TableSchema schema;
  Value overlay = schema.Parse(text, "tables");
  // A sketch without level rows of its own borrows the shipped ones; rows given in the text are
  // used as they are.
  if (!overlay.Find("levels") && !sketches.empty()) {
    overlay.Set("levels", ShippedLevelRows(schema, sketches));
  }
  Value levels;
  // ProvideLevel also registers the sketch's templates, so this must run in the engine that will
  // load the level. Without a sketch the shipped map record is used, or null if there is none.
  for (const Value& row : overlay["levels"].Items()) {
    const int id = row.At("nId").AsInt();
    const Value map = sketches.contains(id)
                          ? sketch::ProvideLevel(id, sketches.at(id))
                          : resources.ReadJson(content::MapRecordPath(id)).value_or(Value());
    levels.Append(content::CompleteLevelRow(row, map));
  }
  if (!levels.IsNull()) overlay.Set("levels", levels);

  // The shipped tables are compressed and encoded, so they are unpacked for the merge and packed
  // again into the form LoadData gets otherwise.
  Value tables = schema.Decode(varnok::ZipUtils::Inflate(shipped).value());
  tables.Merge(overlay);
  return varnok::ZipUtils::Deflate(schema.Encode(tables));
}

TestData::TestData(std::string tables, std::function<void()> beforeStart, Sketches sketches)
    : tables_(std::move(tables)),
      beforeStart_(std::move(beforeStart)),
      sketches_(std::move(sketches)) {
  Start({});
}

// The game must quit while its engine still exists, so that whatever it saves on quitting is there
// for the next run.
void TestData::Restart(const std::function<void()>& whileClosed) {
  Engine::Current().Quit();
  TestEngine::Restart();
  Start(whileClosed);
}

void TestData::Start(const std::function<void()>& whileClosed) {
  windows.clear();
  RecordEvents(*this, events);
  FrameworkWiring::Get().onPageShow.Add(
      {this, [this](const std::string& id) { windows.push_back(id); }});
  // Both hooks run before preferences and tables are loaded, so files they change are in place by
  // then. The first runs at every start, the second just for this restart.
  if (beforeStart_) beforeStart_();
  if (whileClosed) whileClosed();

  ConnectDataToFramework();
  PrefsManager::inst().Initialize(false);
  Core::inst();
  DateManager::inst().Initialize();
  GameConfig::LoadData(OverlaidTables(tables_, sketches_));
  GameConfig::InitOthers();
  LevelManager::inst().Init();
  RunFrames(1);
}

// A file that is missing reads as empty, so a test cannot tell the two apart here.
std::string TestData::ReadPlayerFile(std::string_view name) const {
  return ReadFile(DataPath(name)).value_or("");
}

void TestData::WritePlayerFile(std::string_view name, std::string_view bytes) const {
  ReplaceFile(DataPath(name), bytes);
}

}  // namespace quib
