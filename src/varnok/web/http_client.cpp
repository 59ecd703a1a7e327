#include "varnok/web/http_client.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"

namespace varnok {
namespace {

constexpr long kFirstRedirectStatus = 300;
constexpr long kFirstErrorStatus = 400;
constexpr long kMostRedirects = 8;

bool IsWebAddress(const std::string& url) {
  const auto hasScheme = [&](const std::string& scheme) {
    return strncasecmp(url.c_str(), scheme.c_str(), scheme.size()) == 0;
  };
  return hasScheme("http://") || hasScheme("https://");
}

bool BreaksLine(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Fewer bytes than were given end the transfer with a write error.
std::size_t AppendAnswer(const char* data, std::size_t size, std::size_t count, void* target) {
  auto& request = *static_cast<WebRequest*>(target);
  if (size * count > request.answerLimit - request.answer.size()) return 0;
  request.answer.append(data, size * count);
  return size * count;
}

}  // namespace

struct HttpClient::Transfer {
  WebRequest request;
  Completion done;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr,
                                                                      &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};

  void AddHeader(const std::string& line) {
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }

  void Configure() {
    for (const auto& [name, value] : request.headers) {
      // A semicolon is curl's way to send a header with no value.
      AddHeader(name + (value.empty() ? ";" : ": " + value));
    }
    AddHeader("Expect:");  // No 100-continue handshake.

    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    // An answer that says at once that it is too long is not even begun.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.answerLimit));
    // Our own headers may hold a token, which a redirect would hand to another host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    if (request.postBody) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.postBody->data());
    }
  }

  void Finish(CURLcode result) {
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &request.status);
    // What came of an answer cut short, by a time-out or the cap among others, is no answer.
    if (result != CURLE_OK) request.answer.clear();
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
      request.error = "the answer is longer than " + std::to_string(request.answerLimit) + " bytes";
    } else if (result != CURLE_OK) {
      request.error = curl_easy_strerror(result);
    } else if (request.status >= kFirstErrorStatus) {
      request.error = "HTTP status " + std::to_string(request.status);
    } else if (request.status >= kFirstRedirectStatus) {
      // A redirect that was not followed: what was asked for never came.
      request.error = "HTTP status " + std::to_string(request.status) + ", not followed";
    }
    engine::Guarded([&] { done(request); });
  }
};

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->handle.get());
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

bool HttpClient::Start(WebRequest request, Completion done) {
  const bool unsafeHeader = std::ranges::any_of(request.headers, [](const auto& header) {
    return BreaksLine(header.first) || BreaksLine(header.second);
  });
  if (unsafeHeader || !IsWebAddress(request.url)) return false;

  auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
  transfer->Configure();
  if (curl_multi_add_handle(multi_, transfer->handle.get()) != CURLM_OK) return false;
  transfers_.push_back(std::move(transfer));
  return true;
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const CURLcode result = message->data.result;
    const auto found = std::ranges::find(transfers_, message->easy_handle,
                                         [](const auto& entry) { return entry->handle.get(); });
    const std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, transfer->handle.get());
    transfer->Finish(result);
  }
}

}  // namespace varnok
