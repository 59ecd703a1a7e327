#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/named_enum.h"

namespace outside {

using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

NAMED_ENUM(FetchStatus, Success, Failure, Pending);
enum class FetchFailure : std::uint8_t { None, Throttled, Error };

struct FetchReport {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::None;
  std::int64_t throttledUntil = 0;  // UTC seconds.
};

// A remote value is text; the other forms read it, giving 0 or false when it does not fit.
struct RemoteValue {
  std::string text;

  std::int64_t AsInteger() const;
  double AsNumber() const;
  bool AsBool() const;
  std::vector<std::uint8_t> AsBytes() const { return {text.begin(), text.end()}; }
};

using RemoteDefaults = std::map<std::string, std::string>;

// What the game needs of its analytics and remote-values service. Call it from the main thread,
// except where a comment says otherwise.
class Backend {
 public:
  static constexpr int kAvailable = 0;

  virtual ~Backend() = default;

  virtual void SetVerbose(bool verbose) = 0;
  // Finds out whether the service can run here. `done` runs on the main thread.
  virtual void Prepare(std::function<void(int status)> done) = 0;

  // For what a service thread must not do itself. From any thread.
  virtual void RunOnMainThread(std::function<void()> work) = 0;

  // Nothing is recorded until collection is on.
  virtual void EnableCollection(bool enabled) = 0;
  virtual void Record(const std::string& name, const EventParams& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  virtual void SetDefaults(RemoteDefaults defaults) = 0;
  virtual void SetFetchLimits(int timeoutMs, int minIntervalMs) = 0;
  // Values younger than `maxAgeSeconds` are not fetched again. `done` runs on a service thread.
  virtual void Fetch(int maxAgeSeconds, std::function<void()> done) = 0;
  // From any thread.
  virtual FetchReport LastFetch() const = 0;
  // Puts the fetched values in force. From any thread; `done` runs on the main thread.
  virtual void Activate(std::function<void()> done) = 0;
  // The value in force, else the default, else the empty text.
  virtual RemoteValue Get(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace outside
