/*
 * Builds materials from tables, whether written in a template or kept in a file of their own, and
 * looks up their named values. Both ways go through one reader, which knows three fixed keys and
 * takes the rest by their leading underscore.
 */
#include "engine/render/material.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

Material ReadMaterial(const Value& table) {
  Material material;
  for (const auto& [name, value] : table.Members()) {
    if (name == "look") {
      ReadField(material.look, value, nullptr);
    } else if (name == "color") {
      material.color = value.AsColor();
    } else if (name == "additive") {
      material.additive = value.AsBool();
    } else if (name.starts_with('_')) {
      material.Set(name, value.AsVec2());
    } else {
      value.Fail("a material has no \"" + name + "\"");
    }
  }
  return material;
}

}  // namespace

Asset<Material> Material::Load(const std::string& path) {
  const auto table = Singleton<Resources>().ReadJson(path + std::string(kExtension));
  return table ? std::make_shared<Material>(ReadMaterial(*table)) : nullptr;
}

// A number is the x of its pair. The fallback stands in for a missing name, not for a stored 0.
float Material::Number(std::string_view name, float fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second.x;
}

Vec2 Material::Vector(std::string_view name) const {
  const auto found = values.find(name);
  return found == values.end() ? Vec2{} : found->second;
}

void Material::Set(std::string_view name, Vec2 vector) { values[std::string(name)] = vector; }

void ReadField(Material& field, const Value& value, Object* holder) {
  if (!value.IsText()) {
    field = ReadMaterial(value);
    return;
  }
  Asset<Material> named;
  ReadField(named, value, holder);
  // Copied, so that setting values on this renderer leaves the named material as it was.
  field = *named;
}

}  // namespace engine
