#pragma once

#include <mutex>
#include <optional>

#include "outside/backend.h"
#include "outside/local/service_thread.h"

namespace outside {

// Analytics and remote values out of the data folder. Events go to analytics.jsonl, one a line;
// values come from remote-config.json, a flat object, which may be absent.
class LocalBackend final : public Backend {
 public:
  static constexpr const char* kEventFile = "analytics.jsonl";
  static constexpr const char* kValuesFile = "remote-config.json";
  // A file this large becomes analytics.jsonl.1, in place of the one before.
  static constexpr std::uintmax_t kEventFileLimit = 512 * 1024;

  LocalBackend();

  void SetVerbose(bool verbose) override { verbose_ = verbose; }
  // The service is available when the data folder can be written.
  void Prepare(std::function<void(int status)> done) override;
  void RunOnMainThread(std::function<void()> work) override { thread_.Answer(std::move(work)); }

  void EnableCollection(bool enabled) override { collecting_ = enabled; }
  void Record(const std::string& name, const EventParams& params) override;
  // These two are recorded as the events "user_property" and "user_id".
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;

  void SetDefaults(RemoteDefaults defaults) override { defaults_ = std::move(defaults); }
  void SetFetchLimits(int timeoutMs, int minIntervalMs) override;
  void Fetch(int maxAgeSeconds, std::function<void()> done) override;
  // Pending while any fetch is on its way.
  FetchReport LastFetch() const override;
  void Activate(std::function<void()> done) override;
  RemoteValue Get(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

 private:
  using Values = std::map<std::string, std::string>;

  FetchReport ReadValues(double now, double maxAge, double minInterval);

  const std::string eventPath_;
  const std::string valuesPath_;

  // The main thread's.
  bool verbose_ = false;
  bool collecting_ = false;
  double minFetchInterval_ = 0;
  Values defaults_;
  Values active_;

  // The service thread's.
  Values fetched_;
  std::optional<double> fetchedAt_;

  mutable std::mutex reportMutex_;
  FetchReport report_;
  int fetchesUnderWay_ = 0;

  ServiceThread thread_;
};

}  // namespace outside
