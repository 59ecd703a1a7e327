#include "framework/res/res.h"

#include "engine/core/text.h"

namespace quib {

void Res::Load(const std::string& url, ResLoadHelper::Loader loader, ResLoadHelper::Request request,
               const std::string& group) {
  if (url.empty() || Trim(url) != url || url.find("   ") != std::string::npos) return;
  CreateOrGetGropup(group).Load(url, loader, std::move(request));
}

int Res::CreateEntity(const std::string& path, Ref<Object> parent, bool instantiateInWorldSpace,
                      CreateEntityComplete complete, const std::string& group) {
  const int id = nextEntityId_++;
  const Keep keep = instantiateInWorldSpace ? Keep::World : Keep::Local;
  const auto create = [=, this, parent = std::move(parent),
                       complete = std::move(complete)](Asset<ObjectTemplate> asset) {
    if (!asset) {
      complete(nullptr);
      return;
    }
    Object& object = Instantiate(*asset, parent.Get(), keep);
    auto& info = object.Add<EntityInfo>();
    info.id = id;
    info.url = path;
    info.group = group;
    info.asset = std::move(asset);
    entityDic_[id] = info;
    complete(object);
  };
  LoadAsync<ObjectTemplate>(path, {this, create}, group);
  return id;
}

int Res::CreateWorldEntity(const std::string& path, Ref<Object> parent,
                           bool instantiateInWorldSpace, CreateEntityComplete complete,
                           const std::string& group) {
  return CreateEntity(worldPath + path, std::move(parent), instantiateInWorldSpace,
                      std::move(complete), group);
}

int Res::CreateWorldEntity(const std::string& path, CreateEntityComplete complete,
                           const std::string& group) {
  return CreateWorldEntity(path, nullptr, false, std::move(complete), group);
}

void Res::DestroyEntityGroup(const std::string& group) {
  if (!GetGroup(group)) return;
  for (const auto& [id, entity] : std::exchange(entityDic_, {})) {
    if (entity) entity->GetObject().Destroy();
  }
}

void Res::DestroyGroup(const std::string& group) {
  const Ref<ResLoadHelper> helper = GetGroup(group);
  if (!helper) return;
  resLoadDic_.erase(group);
  helper->StopAll();
  helper->GetObject().Destroy();
}

Ref<ResLoadHelper> Res::GetGroup(const std::string& group) const {
  const auto found = resLoadDic_.find(group);
  return found == resLoadDic_.end() ? nullptr : found->second;
}

ResLoadHelper& Res::CreateOrGetGropup(const std::string& group) {
  Ref<ResLoadHelper>& helper = resLoadDic_[group];
  if (!helper) helper = Object::Create("Helper : " + group, &GetObject()).Add<ResLoadHelper>();
  return *helper;
}

}  // namespace quib
