#pragma once

#include <map>
#include <string>

#include "engine/scene/object_template.h"
#include "framework/core/singletons.h"
#include "framework/res/res_load_helper.h"

namespace quib {

// Marks an object that Res made.
struct EntityInfo : Component {
  int id = 0;
  std::string url;
  std::string group;
  Asset<ObjectTemplate> asset;
};

// Gets the new object, or null when its template did not load.
using CreateEntityComplete = Delegate<Ref<Object>>;

// Loads assets in the background, by group, and makes objects from templates so loaded.
//
//   Res::GetSingleton().LoadAsync<TextAsset>(path, {this, &Reader::OnText}, Res::GROUP_COMMON);
class Res : public BehaviourSingleton<Res> {
 public:
  static constexpr char GROUP_COMMON[] = "common";
  static constexpr char GROUP_GAME[] = "game";
  static constexpr char GROUP_SOUND[] = "sound";

  template <class T>
  using LoadSucceedDelegate = Delegate<const std::string&, Asset<T>>;

  // A url that is empty, has blanks around it or three in a row is ignored: nothing is called.
  template <AssetKind T>
  void LoadAsync(const std::string& url, LoadSucceedDelegate<T> onSucceed,
                 LoadFailureDelegate onFailure, LoadingDelegate onLoading,
                 const std::string& group) {
    const Unowned typed([onSucceed](const std::string& loaded, const AnyAsset& asset) {
      onSucceed(loaded, asset.As<T>());
    });
    Load(url, &LoadFromEngine<T>, {typed, std::move(onFailure), std::move(onLoading)}, group);
  }

  // `complete` gets null on failure.
  template <AssetKind T>
  void LoadAsync(const std::string& url, Delegate<Asset<T>> complete, const std::string& group) {
    LoadAsync<T>(url,
                 Unowned([complete](const std::string&, Asset<T> a) { complete(std::move(a)); }),
                 Unowned([complete] { complete(nullptr); }), nullptr, group);
  }

  // Returns the entity's id at once. Should the parent be gone by then, the object has none.
  int CreateEntity(const std::string& path, Ref<Object> parent, bool instantiateInWorldSpace,
                   CreateEntityComplete complete, const std::string& group);
  // The same for a path below `worldPath`.
  int CreateWorldEntity(const std::string& path, Ref<Object> parent, bool instantiateInWorldSpace,
                        CreateEntityComplete complete, const std::string& group);
  int CreateWorldEntity(const std::string& path, CreateEntityComplete complete,
                        const std::string& group);

  // If that group exists, destroys the entities of every group.
  void DestroyEntityGroup(const std::string& group);
  // Drops the group's cache and its unfinished requests.
  void DestroyGroup(const std::string& group);
  Ref<ResLoadHelper> GetGroup(const std::string& group) const;
  ResLoadHelper& CreateOrGetGropup(const std::string& group);

  // The resource folder of the chosen world.
  std::string worldPath;

 private:
  // The engine reads and decodes an asset in one go, so the load that the queue starts is done
  // in the same frame; a broken asset is logged and answered as a failure.
  template <AssetKind T>
  static void LoadFromEngine(const std::string& url, Delegate<AnyAsset> done) {
    Asset<T> asset;
    Guarded([&] { asset = LoadAsset<T>(url); });
    done({std::move(asset), TypeName<T>()});
  }

  void Load(const std::string& url, ResLoadHelper::Loader loader, ResLoadHelper::Request request,
            const std::string& group);

  std::map<int, Ref<EntityInfo>> entityDic_;
  std::map<std::string, Ref<ResLoadHelper>> resLoadDic_;
  int nextEntityId_ = 0;
};

}  // namespace quib
