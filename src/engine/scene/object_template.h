#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace engine {

// The description of an object with its components and children, from which any number can be made.
// content/objects/README.md has the format.
struct ObjectTemplate {
  static constexpr std::string_view kExtension = ".object";

  // Resolves every "base" in the description.
  ObjectTemplate(std::string templateName, const Value& source);
  static Asset<ObjectTemplate> Load(const std::string& path);

  std::string name;
  Value description;
};

// The new object is named like its original, with "(Clone)" added. All its components exist and
// have their fields before the first is created; they are created in the order written, parents
// first. With Keep::World the original's own placement is taken as one in the world.
Object& Instantiate(const ObjectTemplate& original, Object* parent = nullptr,
                    Keep keep = Keep::Local);
// At a place in the world, where it stands before its components are created.
Object& InstantiateAt(const ObjectTemplate& original, Vec2 position, Object* parent = nullptr);
// Copies an object of the scene with the present values of its components' named fields. Components
// of unregistered classes are left out.
Object& Instantiate(const Object& original, Object* parent = nullptr, Keep keep = Keep::Local);
// Makes the template's children, each without a parent.
void InstantiateChildren(const ObjectTemplate& original);

// Sets up a copy without creating its components, has each check its values, and drops it again.
// Throws ContentError.
void CheckTemplate(const ObjectTemplate& original);

}  // namespace engine
