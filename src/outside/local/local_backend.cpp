/*
 * Serves analytics and remote values from files in the data folder. Events are appended on the
 * calling thread. Values pass through two stages: Fetch reads the file into fetched_ on the
 * service thread, and Activate copies that into active_ on the main thread, where Get looks before
 * it turns to the defaults. A fetched value is therefore not seen until Activate has answered. The
 * fetch report and the count of fetches under way are touched by both threads, under reportMutex_.
 */
#include "outside/local/local_backend.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace outside {
namespace {

using engine::Value;

// A value that is not a text, a nested object for one, is served as its JSON.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& json) {
  try {
    const Value table = Value::Parse(json);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : table.Members()) {
      // A null is left out, so Get falls back to the default for that key.
      if (!value.IsNull()) values[key] = value.IsText() ? value.AsText() : value.ToJson();
    }
    return values;
  } catch (const engine::ContentError&) {
    return std::nullopt;
  }
}

}  // namespace

// The thread is the last member, so it starts after the others are built and is joined before they
// are destroyed.
LocalBackend::LocalBackend()
    : eventPath_(engine::DataPath(kEventFile)), valuesPath_(engine::DataPath(kValuesFile)) {}

void LocalBackend::Prepare(std::function<void(int)> done) {
  thread_.Post([this, done = std::move(done)] {
    const auto folder = std::filesystem::path(eventPath_).parent_path();
    // On failure the status is the system's error number, read before another call can change it.
    const int status = access(folder.c_str(), W_OK) == 0 ? kAvailable : errno;
    thread_.Answer([done, status] { done(status); });
  });
}

void LocalBackend::Record(const std::string& name, const EventParams& params) {
  // Collection starts switched off, and events recorded meanwhile are dropped, not kept for later.
  // User ids and properties pass through here too.
  if (!collecting_) return;
  Value table = Value::Table();
  for (const auto& [key, value] : params) {
    table.Set(key, std::visit([](const auto& plain) { return Value(plain); }, value));
  }

  std::error_code missing;
  // On failure file_size returns the largest value, which would pass the limit, so the error code
  // is checked as well, after the call has set it.
  if (std::filesystem::file_size(eventPath_, missing) >= kEventFileLimit && !missing) {
    std::filesystem::rename(eventPath_, eventPath_ + ".1", missing);
  }
  std::ofstream file(eventPath_, std::ios::app);
  // The flush makes a failed write show in the stream's state, which the next line tests.
  file << Value::Table({{"name", name}, {"params", table}}).ToJson() + "\n" << std::flush;
  if (!file && verbose_) engine::LogWarning("Cannot record the event " + name);
}

void LocalBackend::SetUserProperty(const std::string& name, const std::string& value) {
  Record("user_property", {{name, value}});
}

void LocalBackend::SetUserId(const std::string& id) { Record("user_id", {{"id", id}}); }

// Reading a local file cannot time out.
void LocalBackend::SetFetchLimits(int /*timeoutMs*/, int minIntervalMs) {
  // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5 seconds.
  minFetchInterval_ = minIntervalMs / 1000.0;
}

void LocalBackend::Fetch(int maxAgeSeconds, std::function<void()> done) {
  {
    // Counted before the job is posted, so LastFetch reports pending as soon as Fetch returns.
    const std::scoped_lock lock(reportMutex_);
    ++fetchesUnderWay_;
  }
  // The interval is copied here because minFetchInterval_ belongs to the main thread.
  thread_.Post([this, now = engine::WallClock().Now(), maxAgeSeconds, interval = minFetchInterval_,
                done = std::move(done)] {
    const FetchReport report = ReadValues(now, maxAgeSeconds, interval);
    {
      const std::scoped_lock lock(reportMutex_);
      report_ = report;
      --fetchesUnderWay_;
    }
    // This runs on the service thread, unlike the callbacks of Prepare and Activate. The lock is
    // released by now, so the callback can call LastFetch, which takes it again.
    done();
  });
}

FetchReport LocalBackend::ReadValues(double now, double maxAge, double minInterval) {
  // Fetched at 1000 with a maximum age of 60 and an interval of 300: at 1030 the old values count
  // as a success, at 1100 the fetch is throttled until 1300, and from 1300 the file is read again.
  // A clock set back before 1000 also leads to a read.
  if (fetchedAt_ && now >= *fetchedAt_) {
    if (now < *fetchedAt_ + maxAge) return {FetchStatus::Success};
    if (const double allowedAt = *fetchedAt_ + minInterval; now < allowedAt) {
      return {FetchStatus::Failure, FetchFailure::Throttled, static_cast<std::int64_t>(allowedAt)};
    }
  }
  auto values = ParseValues(engine::ReadFile(valuesPath_).value_or("{}"));
  // Damaged text leaves the earlier values and their time alone, so this failure does not throttle
  // the next fetch. A missing file reads as an empty table and succeeds.
  if (!values) return {FetchStatus::Failure, FetchFailure::Error};
  fetched_ = std::move(*values);
  fetchedAt_ = now;
  return {FetchStatus::Success};
}

FetchReport LocalBackend::LastFetch() const {
  const std::scoped_lock lock(reportMutex_);
  return fetchesUnderWay_ > 0 ? FetchReport{} : report_;
}

void LocalBackend::Activate(std::function<void()> done) {
  // Going through the queue puts this after the fetches already posted, and fetched_ is copied on
  // the thread that owns it.
  thread_.Post([this, done = std::move(done)] {
    thread_.Answer([this, values = fetched_, done] {
      active_ = values;
      done();
    });
  });
}

RemoteValue LocalBackend::Get(const std::string& key) const {
  for (const Values* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return {found->second};
  }
  return {};
}

std::vector<std::string> LocalBackend::Keys() const {
  Values all = active_;
  // Keys already present are kept once, and the map yields them sorted.
  all.insert(defaults_.begin(), defaults_.end());
  std::vector<std::string> keys;
  for (const auto& [key, value] : all) keys.push_back(key);
  return keys;
}

}  // namespace outside
