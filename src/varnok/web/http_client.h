#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace varnok {

// However long a request may take, from its start to the last byte of its answer.
inline constexpr int kWebRequestTimeoutSeconds = 10;

struct WebRequest {
  std::string url;
  std::optional<std::string> postBody{};  // A GET without one.
  std::map<std::string, std::string> headers{};
  int timeoutSeconds = kWebRequestTimeoutSeconds;
  // A longer answer is a failure, and none of it is kept.
  std::size_t answerLimit = engine::kLargestReadBytes;

  // Filled in when it completes.
  long status = 0;
  std::string error{};  // A transport error, a redirect not followed, or a status of 400 or above.
  std::string answer{};

  bool Failed() const { return !error.empty(); }
};

struct Curl;

// Runs http and https transfers without blocking. Certificates are verified.
class HttpClient {
 public:
  using Completion = std::function<void(const WebRequest&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // False, and `done` never runs, for any other scheme, a header with a line break, or when the
  // web library cannot be loaded.
  bool Start(WebRequest request, Completion done);
  // Advances the transfers and runs the completions of those that have ended.
  void Poll();

 private:
  struct Transfer;

  const Curl* curl_;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace varnok
