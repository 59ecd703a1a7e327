#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/named_enum.h"
#include "varnok/web/http_client.h"

// Web requests whose callbacks run on the main thread, at the start of a later frame, or at once
// when the request cannot be sent. Only http and https addresses can be sent. Every request fails
// after kWebRequestTimeoutSeconds, or once its answer grows beyond the largest file that is read.
namespace varnok::WebRequestUtil {

NAMED_ENUM(AudioType, WAV, OGGVORBIS, MPEG);

// The bytes of an image or audio file, as downloaded; none when the request failed.
using Download = std::optional<std::string>;

// The folders of the cached downloads.
std::string ImageCache();
std::string AudioCache();

// A failure gives "".
void RequestText(const std::string& url, engine::Delegate<const std::string&> onCompleted);

// A cached answer serves unless `isForceNet`. Without `isCreate` only the cache is filled, and the
// callback is given none.
void RequestImage(const std::string& url, engine::Delegate<const Download&> callback,
                  bool isForceNet = false, bool isCreate = true);
void RequestAudio(const std::string& url, engine::Delegate<const Download&> callback,
                  bool isForceNet, bool isCreate, AudioType audioType);

// `onFinish` is told whether it succeeded, and the answer; a failure has one only when a body came.
void PostJson(const std::string& url, const std::string& postData, bool postNeedAes,
              engine::Delegate<bool, const std::optional<std::string>&> onFinish,
              const std::string& userToken = "", bool respNeedAes = false);

void SetRequestHeader(WebRequest& request, const std::string& userToken);

// A good answer is also written to `localPath`, when one is given. A request that cannot be sent
// deletes that file and calls back with null.
void SendRequest(WebRequest request, const std::string& localPath,
                 engine::Delegate<const WebRequest*> callback);

}  // namespace varnok::WebRequestUtil
