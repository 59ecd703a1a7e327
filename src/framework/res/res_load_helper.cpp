/*
 * Takes each url from a request to its callbacks. Load answers from loadCompleteDic_, or files the
 * request in loadingDic_ and, for a new url, in waitQueue_ too; OnFrame starts the front url, and
 * Finish caches the result and answers. A url in waitQueue_ needs its entry in loadingDic_, for
 * OnFrame looks it up with at().
 */
#include "framework/res/res_load_helper.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace quib {
namespace {

std::string FailureText(const std::string& url, std::string_view kind) {
  const std::optional<std::string> other = Singleton<Resources>().FileOfAnyKind(url);
  if (!other) return fmt::format("Failed to load res '{0}' ", url);
  return fmt::format("Failed to load res '{0}' , load @{1} type not '{2}' .", url, *other, kind);
}

}  // namespace

void ResLoadHelper::Load(const std::string& url, Loader loader, Request request) {
  if (const auto known = loadCompleteDic_.find(url); known != loadCompleteDic_.end()) {
    const AnyAsset asset = known->second;  // The callback may stop this group.
    if (asset.data) {
      request.onSucceed(url, asset);
    } else {
      request.onFailure(url, "load res fail " + url);
    }
    return;
  }
  // A url already waiting or loading keeps its first loader; this request only joins the list.
  const auto [entry, isNew] = loadingDic_.try_emplace(url, LoadInfo{loader, {}});
  entry->second.requests.push_back(std::move(request));
  if (isNew) waitQueue_.push_back(url);
}

void ResLoadHelper::OnFrame() {
  if (workCount_ >= MAX_LOADING_COUNT || waitQueue_.empty()) return;
  const std::string url = std::move(waitQueue_.front());
  waitQueue_.pop_front();
  // Copied, since onLoading may call Load or StopAll, which change loadingDic_.
  const LoadInfo info = loadingDic_.at(url);
  ++workCount_;
  for (const Request& request : info.requests) request.onLoading(url, 0);
  info.loader(url, {this, [this, url](const AnyAsset& asset) { Finish(url, asset); }});
}

void ResLoadHelper::Finish(const std::string& url, const AnyAsset& asset) {
  // Comes before the early return: StopAll leaves workCount_ alone, so a load it dropped must
  // still give its place back.
  --workCount_;
  const auto finished = loadingDic_.extract(url);
  if (!finished) return;
  std::erase(waitQueue_, url);  // It was asked for anew after a stop.
  // Stored before the callbacks, so that one asking for the url again is answered at once.
  loadCompleteDic_[url] = asset;
  const std::string error = asset.data ? "" : FailureText(url, asset.kind);
  for (const Request& request : finished.mapped().requests) {
    Guarded([&] { asset.data ? request.onSucceed(url, asset) : request.onFailure(url, error); });
  }
}

void ResLoadHelper::StopAll() {
  waitQueue_.clear();
  loadingDic_.clear();
  loadCompleteDic_.clear();
  Singleton<Resources>().ReleaseUnused();
}

}  // namespace quib
