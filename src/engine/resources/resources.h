#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/value.h"

namespace engine {

// Loaded content is shared and never changes.
template <class T>
using Asset = std::shared_ptr<const T>;

// A kind of asset says how it is read. `Load` gives null when nothing of this kind has that path,
// and throws ContentError for something broken.
template <class T>
concept AssetKind = requires(const std::string& path) {
  { T::Load(path) } -> std::convertible_to<Asset<T>>;
};

// A file's bytes as they are. Its path is the file's whole name.
struct TextAsset {
  std::string text;

  static Asset<TextAsset> Load(const std::string& path);
};

// The resource folders and the assets read from them: Singleton<Resources>(). An asset of the path
// "a/b" is kept in a file "a/b" followed by its kind's extension.
class Resources : public Tracked {
 public:
  Resources();

  // Null when there is no such asset.
  template <AssetKind T>
  Asset<T> Load(const std::string& path) {
    Key key{TypeName<T>(), path};
    if (const auto found = cache_.find(key); found != cache_.end()) {
      return std::static_pointer_cast<const T>(found->second);
    }
    Asset<T> asset = T::Load(path);
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
  }

  // Throws MissingObject instead.
  template <AssetKind T>
  Asset<T> Require(const std::string& path) {
    Asset<T> asset = Load<T>(path);
    if (!asset) throw MissingObject(std::string(TypeName<T>()) + " \"" + path + "\"");
    return asset;
  }

  // Makes an asset built at run time available under a path, for good.
  template <AssetKind T>
  void Provide(const std::string& path, Asset<T> asset) {
    cache_[{TypeName<T>(), path}] = provided_.emplace_back(std::move(asset));
  }

  // Drops the assets that nothing else holds.
  void ReleaseUnused();

  // Where a resource file lies. A name that would leave the resource folders lies nowhere.
  std::optional<std::string> Locate(std::string_view file) const;
  std::optional<std::string> Read(std::string_view file) const;
  std::optional<Value> ReadJson(std::string_view file) const;
  // The name of a file that holds an asset of that path, whatever its kind.
  std::optional<std::string> FileOfAnyKind(std::string_view path) const;
  // The names of the files below a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  using Key = std::pair<std::string_view, std::string>;

  std::vector<std::string> folders_;
  std::map<Key, std::shared_ptr<const void>> cache_;
  std::vector<std::shared_ptr<const void>> provided_;
};

template <AssetKind T>
Asset<T> LoadAsset(const std::string& path) {
  return Singleton<Resources>().Load<T>(path);
}

template <AssetKind T>
Asset<T> RequireAsset(const std::string& path) {
  return Singleton<Resources>().Require<T>(path);
}

}  // namespace engine
