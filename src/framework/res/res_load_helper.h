#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace quib {

// An asset of whatever kind.
struct AnyAsset {
  std::shared_ptr<const void> data;
  std::string_view kind;

  // Null unless it is a T.
  template <class T>
  Asset<T> As() const {
    return kind == TypeName<T>() ? std::static_pointer_cast<const T>(data) : nullptr;
  }
};

// The url, and then the error or the progress from 0 to 1.
using LoadFailureDelegate = Delegate<const std::string&, const std::string&>;
using LoadingDelegate = Delegate<const std::string&, float>;

// The queue and the cache of one resource group. It starts one load a frame, lets one load serve
// all who ask for a url meanwhile, and remembers failures as well as assets.
class ResLoadHelper : public Component {
 public:
  static constexpr int MAX_LOADING_COUNT = 5;

  // Asks the engine for an asset of one kind.
  using Loader = void (*)(const std::string& url, Delegate<AnyAsset> done);

  struct Request {
    Delegate<const std::string&, const AnyAsset&> onSucceed;
    LoadFailureDelegate onFailure;
    LoadingDelegate onLoading;
  };

  // A url that has been loaded before is answered at once.
  void Load(const std::string& url, Loader loader, Request request);
  // Forgets the cache, and every unfinished request without calling it.
  void StopAll();

 private:
  struct LoadInfo {
    Loader loader = nullptr;
    std::vector<Request> requests;
  };

  void OnFrame() override;
  void Finish(const std::string& url, const AnyAsset& asset);

  std::map<std::string, LoadInfo> loadingDic_;
  // Without data for a url that failed.
  std::map<std::string, AnyAsset> loadCompleteDic_;
  std::deque<std::string> waitQueue_;
  int workCount_ = 0;
};

}  // namespace quib
