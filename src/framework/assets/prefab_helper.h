// Puts objects and instances of templates under a parent. `clearPrefabParam` resets the result to
// the parent's origin, unturned and unscaled. Without an object or template the result is null.
#pragma once

#include <string>

#include "engine/scene/object_template.h"
#include "framework/engine_names.h"

namespace quib::PrefabHelper {

// A copy keeps its original's local placement; the object itself keeps its place in the world.
Ref<Object> AddObjToParent(const Ref<Object>& obj, Object* parent, bool clearPrefabParam,
                           bool isNeedInstantiate);
Ref<Object> AddObjToParent(const Asset<ObjectTemplate>& prefab, Object* parent,
                           bool clearPrefabParam);

// An instance of a template of the AssetCache: at once when it is cached, else once it has loaded.
// Nothing is made for a parent that is destroyed meanwhile.
void setPrefebOnParent(const std::string& path, const Ref<Object>& parent,
                       const Delegate<Ref<Object>>& onComplete = {}, bool clearPrefabParam = true,
                       bool needCache = true);

// The object, or a copy, takes the name and the place of `parent`, which is destroyed.
Ref<Object> ReplaceObjToParent(const Ref<Object>& obj, Object& parent, bool isNeedInstantiate);

}  // namespace quib::PrefabHelper
