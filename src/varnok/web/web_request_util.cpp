#include "varnok/web/web_request_util.h"

#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "varnok/crypto/ciphers.h"
#include "varnok/crypto/md5_util.h"
#include "varnok/io_util.h"
#include "varnok/string_utils.h"

namespace varnok::WebRequestUtil {
namespace {

using engine::Delegate;
using engine::Unowned;

// Completes this engine's requests as each frame starts.
struct Requests : engine::Tracked {
  Requests() {
    engine::Engine::Current().Schedule(engine::Phase::Loading, {this, &Requests::Poll});
  }

  void Poll() {
    for (const auto& read : std::exchange(cacheReads, {})) engine::Guarded(read);
    client.Poll();
  }

  HttpClient client;
  std::vector<std::function<void()>> cacheReads;
};

// The same from run to run, and long enough that two addresses never share a file.
std::string UrlHash(const std::string& url) {
  std::uint64_t hash = 0;
  std::memcpy(&hash, MD5Util::MD5Byte(url).value_or(Bytes(sizeof hash)).data(), sizeof hash);
  return std::to_string(hash);
}

void RequestCached(const std::string& url, const std::string& cacheFile,
                   Delegate<const Download&> callback, bool isForceNet, bool isCreate) {
  if (!isForceNet && std::filesystem::exists(cacheFile)) {
    engine::Singleton<Requests>().cacheReads.emplace_back(
        [=] { callback(isCreate ? engine::ReadFile(cacheFile) : std::nullopt); });
    return;
  }
  SendRequest({.url = url}, cacheFile, Unowned([=](const WebRequest* done) {
                callback(isCreate && done && !done->Failed() ? Download(done->answer) : Download());
              }));
}

}  // namespace

std::string ImageCache() { return engine::DataPath("ImageCache"); }
std::string AudioCache() { return engine::DataPath("AudioCache"); }

void RequestText(const std::string& url, Delegate<const std::string&> onCompleted) {
  SendRequest({.url = url}, "", Unowned([=](const WebRequest* done) {
                onCompleted(done && !done->Failed() ? done->answer : "");
              }));
}

void RequestImage(const std::string& url, Delegate<const Download&> callback, bool isForceNet,
                  bool isCreate) {
  RequestCached(url, ImageCache() + "/" + UrlHash(url), std::move(callback), isForceNet, isCreate);
}

void RequestAudio(const std::string& url, Delegate<const Download&> callback, bool isForceNet,
                  bool isCreate, AudioType audioType) {
  RequestCached(url, AudioCache() + "/" + UrlHash(url) + "." + engine::EnumName(audioType),
                std::move(callback), isForceNet, isCreate);
}

void PostJson(const std::string& url, const std::string& postData, bool postNeedAes,
              Delegate<bool, const std::optional<std::string>&> onFinish,
              const std::string& userToken, bool respNeedAes) {
  WebRequest request{.url = url,
                     .postBody = postNeedAes ? AesUtil::encryptWithAES(postData) : postData};
  SetRequestHeader(request, userToken);
  SendRequest(std::move(request), "", Unowned([=](const WebRequest* done) {
                if (!done || (done->Failed() && done->answer.empty())) {
                  onFinish(false, std::nullopt);
                  return;
                }
                std::string answer = done->answer;
                if (respNeedAes) {
                  answer = AesUtil::decryptWithAES(StringUtils::ReplaceAll(answer, "\"", ""));
                }
                onFinish(!done->Failed(), answer);
              }));
}

void SetRequestHeader(WebRequest& request, const std::string& userToken) {
  request.headers["User-Agent"] = "Android Client";
  request.headers["Content-Type"] = "application/json;charset=utf-8";
  request.headers["token"] = userToken;
  request.headers["salt"] = "";
}

void SendRequest(WebRequest request, const std::string& localPath,
                 Delegate<const WebRequest*> callback) {
  if (request.url.empty()) {
    callback(nullptr);
    return;
  }
  const auto complete = [localPath, callback](const WebRequest& done) {
    if (!done.Failed() && !localPath.empty()) {
      engine::Guarded([&] { IOUtil::WriteAllBytes(localPath, done.answer); });
    }
    callback(&done);
  };
  if (engine::Singleton<Requests>().client.Start(std::move(request), complete)) return;
  std::error_code absent;
  std::filesystem::remove(localPath, absent);
  callback(nullptr);
}

}  // namespace varnok::WebRequestUtil
