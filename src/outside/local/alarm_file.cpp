/*
 * Keeps alarms and reminders in one JSON list that is rewritten whole on every change: the stored
 * entries are read, filtered and written back, with a new one at the end. No copy stays in memory,
 * so the file is the only state besides the listener. Both kinds share one range of ids, so a
 * reminder replaces an alarm of the same id, and the reverse.
 */
#include "outside/local/alarm_file.h"

#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace outside {
namespace {

using engine::Value;

// A reminder has no "due", so it stays until it is cancelled or replaced. A one-time alarm
// registered at 100 for 60 seconds is still pending at 160 and over after that.
bool IsOver(const Value& entry) {
  return entry.Find("due") && !entry["repeat"].AsBool() &&
         entry["due"].AsInt64() < engine::WallClock().UtcSeconds();
}

// A damaged file counts as empty.
Value PendingExcept(std::optional<int> id) {
  Value pending = Value::List();
  try {
    const Value stored =
        Value::Parse(engine::ReadFile(engine::DataPath(AlarmFile::kFile)).value_or("[]"));
    for (const Value& entry : stored.Items()) {
      // Without an id the comparison is true for every entry, so only those that are over drop
      // out.
      if (entry["id"].AsInt() != id && !IsOver(entry)) pending.Append(entry);
    }
  } catch (const engine::ContentError&) {
    return Value::List();
  }
  return pending;
}

void Store(const Value& pending) {
  try {
    engine::ReplaceFile(engine::DataPath(AlarmFile::kFile), pending.ToJson(2) + "\n");
  } catch (const std::system_error& error) {
    engine::LogWarning(std::string("Cannot store the alarms: ") + error.what());
  }
}

}  // namespace

void AlarmFile::Replace(std::optional<int> id, Value entry) {
  Value pending = PendingExcept(id);
  // A null entry makes this a plain removal, which is how cancelling works.
  if (!entry.IsNull()) pending.Append(std::move(entry));
  Store(pending);
}

void AlarmFile::Register(const std::string& opens, int id, const std::string& title,
                         const std::string& content, int seconds, bool repeat) {
  Replace(id, Value::Table({{"id", id},
                            {"title", title},
                            {"content", content},
                            {"seconds", seconds},
                            {"due", engine::WallClock().UtcSeconds() + seconds},
                            {"repeat", repeat},
                            {"opens", opens}}));
}

// Clearing everything skips the read and takes the reminders along with the alarms.
void AlarmFile::Unregister(int id) { Store(id == kEveryId ? Value::List() : PendingExcept(id)); }

void AlarmFile::ScheduleNotificationRepeating(int id, const std::string& time, int intervalMinutes,
                                              int style, const std::string& json, int limit) {
  Replace(id, Value::Table({{"id", id},
                            {"time", time},
                            {"intervalMinutes", intervalMinutes},
                            {"limit", limit},
                            {"style", style},
                            {"data", json}}));
  if (listener_) listener_->OnSendRegistrationId(json);
}

}  // namespace outside
