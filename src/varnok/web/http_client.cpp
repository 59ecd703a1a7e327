/*
 * Runs web requests side by side on one curl multi handle without blocking the caller. Start
 * checks a request, wraps it in a Transfer and queues it; Poll then drives the transfers and
 * passes each finished one to Finish, which settles status and error and calls the completion.
 * curl keeps raw pointers into a Transfer, so each stays at one heap address until its handle is
 * removed. LoadCurl supplies the functions, and without them Start refuses every request.
 */
#include "varnok/web/http_client.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/log.h"

namespace varnok {

// The web library, loaded on the first request rather than with the program: it brings two dozen
// libraries of its own, which would otherwise all be mapped and bound before the first frame.
struct Curl {
  // The types come from curl's own header, so each pointer's signature follows its declaration.
  // LoadCurl yields the table only when every entry was found, so callers need no null checks on
  // them.
  decltype(&curl_global_init) globalInit;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
};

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

// A line break would let one header value start another header, and a zero byte would cut the line
// short where curl reads it as a C string.
bool BreaksLine(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Null, logged once, when the library cannot be loaded; it then stays for the whole process.
const Curl* LoadCurl() {
  static const std::optional<Curl> curl = []() -> std::optional<Curl> {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    bool found = library != nullptr;
    Curl functions{};
    const auto find = [&]<typename Function>(Function& function, const char* name) {
      // After the first miss no further lookup runs, so dlerror still describes that miss below.
      if (found) function = reinterpret_cast<Function>(dlsym(library, name));
      found = found && function != nullptr;
    };
    find(functions.globalInit, "curl_global_init");
    find(functions.globalCleanup, "curl_global_cleanup");
    find(functions.easyInit, "curl_easy_init");
    find(functions.easyCleanup, "curl_easy_cleanup");
    find(functions.easySetopt, "curl_easy_setopt");
    find(functions.easyGetinfo, "curl_easy_getinfo");
    find(functions.easyStrerror, "curl_easy_strerror");
    find(functions.slistAppend, "curl_slist_append");
    find(functions.slistFreeAll, "curl_slist_free_all");
    find(functions.multiInit, "curl_multi_init");
    find(functions.multiCleanup, "curl_multi_cleanup");
    find(functions.multiAddHandle, "curl_multi_add_handle");
    find(functions.multiRemoveHandle, "curl_multi_remove_handle");
    find(functions.multiPerform, "curl_multi_perform");
    find(functions.multiInfoRead, "curl_multi_info_read");
    if (found) return functions;
    const char* reason = dlerror();
    engine::LogError(std::string("Cannot load the web library: ") +
                     (reason != nullptr ? reason : "a function is missing"));
    return std::nullopt;
  }();
  return curl ? &*curl : nullptr;
}

// Fewer bytes than were given end the transfer with a write error.
std::size_t AppendAnswer(const char* data, std::size_t size, std::size_t count, void* target) {
  auto& request = *static_cast<WebRequest*>(target);
  // Compares with the room left instead of adding up a new total, which could overflow; this
  // relies on the answer being within the limit already.
  if (size * count > request.answerLimit - request.answer.size()) return 0;
  request.answer.append(data, size * count);
  return size * count;
}

}  // namespace

struct HttpClient::Transfer {
  Transfer(const Curl& curl, WebRequest request, Completion done)
      : curl(curl), request(std::move(request)), done(std::move(done)) {}

  const Curl& curl;
  WebRequest request;
  Completion done;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl.slistFreeAll};
  // Declared last, so it is destroyed first, while the header list and the request it points to
  // still exist. Should easyInit give null, multiAddHandle refuses it and Start returns false.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl.easyInit(), curl.easyCleanup};

  void AddHeader(const std::string& line) {
    // The new list contains the old nodes, so release gives them up first; otherwise reset would
    // free them.
    headers.reset(curl.slistAppend(headers.release(), line.c_str()));
  }

  void Configure() {
    for (const auto& [name, value] : request.headers) {
      // A semicolon is curl's way to send a header with no value.
      AddHeader(name + (value.empty() ? ";" : ": " + value));
    }
    AddHeader("Expect:");  // No 100-continue handshake.

    CURL* easy = handle.get();
    curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Follows the AddHeader calls, since the list is null before the first one.
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &AppendAnswer);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &request);
    // An answer that says at once that it is too long is not even begun.
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.answerLimit));
    // Our own headers may hold a token, which a redirect would hand to another host.
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    if (request.postBody) {
      // The size is given apart because the body may hold zero bytes. curl does not copy the body,
      // so the request must outlive the transfer. An empty body still makes a POST.
      curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
      curl.easySetopt(easy, CURLOPT_POSTFIELDS, request.postBody->data());
    }
  }

  // The curl result is judged before the status, so a transfer that broke off after status 200 is
  // still an error. From 400 up the body stays in the answer beside the error.
  void Finish(CURLcode result) {
    curl.easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &request.status);
    // What came of an answer cut short, by a time-out or the cap among others, is no answer.
    if (result != CURLE_OK) request.answer.clear();
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
      request.error = "the answer is longer than " + std::to_string(request.answerLimit) + " bytes";
    } else if (result != CURLE_OK) {
      request.error = curl.easyStrerror(result);
    } else if (request.status >= kFirstErrorStatus) {
      request.error = "HTTP status " + std::to_string(request.status);
    } else if (request.status >= kFirstRedirectStatus) {
      // A redirect that was not followed: what was asked for never came.
      request.error = "HTTP status " + std::to_string(request.status) + ", not followed";
    }
    engine::Guarded([&] { done(request); });
  }
};

HttpClient::HttpClient() : curl_(LoadCurl()) {
  if (curl_ == nullptr) return;
  curl_->globalInit(CURL_GLOBAL_DEFAULT);
  multi_ = curl_->multiInit();
}

HttpClient::~HttpClient() {
  if (curl_ == nullptr) return;
  // Handles leave the multi handle before they are freed, and the global cleanup comes last.
  // Transfers still under way end here without their completion being called.
  for (const auto& transfer : transfers_) curl_->multiRemoveHandle(multi_, transfer->handle.get());
  transfers_.clear();
  curl_->multiCleanup(multi_);
  curl_->globalCleanup();
}

// On false the completion is never called; on true it is called from a later Poll, unless the
// client is destroyed first.
bool HttpClient::Start(WebRequest request, Completion done) {
  const bool unsafeHeader = std::ranges::any_of(request.headers, [](const auto& header) {
    return BreaksLine(header.first) || BreaksLine(header.second);
  });
  if (curl_ == nullptr || unsafeHeader || !IsWebAddress(request.url)) return false;

  auto transfer = std::make_unique<Transfer>(*curl_, std::move(request), std::move(done));
  transfer->Configure();
  if (curl_->multiAddHandle(multi_, transfer->handle.get()) != CURLM_OK) return false;
  transfers_.push_back(std::move(transfer));
  return true;
}

void HttpClient::Poll() {
  // Also covers a null curl_, because Start then never adds a transfer.
  if (transfers_.empty()) return;
  int count = 0;
  curl_->multiPerform(multi_, &count);
  while (const CURLMsg* message = curl_->multiInfoRead(multi_, &count)) {
    // Copied now, because the message is no longer valid after multiRemoveHandle.
    const CURLcode result = message->data.result;
    const auto found = std::ranges::find(transfers_, message->easy_handle,
                                         [](const auto& entry) { return entry->handle.get(); });
    // Taken out of transfers_ before Finish, so the completion may call Start, which changes that
    // list. The local pointer keeps the Transfer alive until the call is over.
    const std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers_.erase(found);
    curl_->multiRemoveHandle(multi_, transfer->handle.get());
    transfer->Finish(result);
  }
}

}  // namespace varnok
