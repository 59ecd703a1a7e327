#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "tools/content/lang_table.h"
#include "tools/content/maps/editor_project.h"
#include "tools/content/maps/level.h"
#include "tools/content/maps/placement.h"
#include "tools/content/maps/tile_objects.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using engine::ContentError;
using engine::ObjectTemplate;
using engine::Value;

// Raise this with any change to what a map is compiled into.
constexpr std::string_view kFormat = "maps 1";

void CheckBlueprint(const Value& blueprint) {
  if (!blueprint.IsNull()) engine::CheckTemplate(ObjectTemplate("", blueprint));
}

// Tries the type in each look that changes it, with some value for each required property.
void CheckType(const ObjectType& type, const LevelRules& rules) {
  engine::tmx::MapObject sample{.id = 1, .type = type.name, .where = type.where};
  for (const PropertyRule& rule : type.properties) {
    if (!rule.required) continue;
    // Other than from a list, only the author of a map knows a text that works.
    if (rule.choices.IsNull() && rule.kind == PropertyRule::Kind::Text) return;
    const std::string any = rule.kind == PropertyRule::Kind::Bool ? "true" : "1";
    sample.properties.push_back(
        {rule.key, rule.choices.IsNull() ? any : rule.choices.Members().at(0).name});
  }
  std::set<std::string> seen;
  for (const auto& [look, values] : rules.Looks().Members()) {
    const Value blueprint = Place(sample, {&sample, 1}, look, rules).blueprint;
    if (seen.insert(blueprint.ToJson()).second) CheckBlueprint(blueprint);
  }
}

void CheckTileset(const engine::tmx::Tileset& tileset) {
  const engine::Origin where = engine::Origin::At(tileset.file, 1);
  for (const auto& [id, tile] : tileset.tiles) {
    const std::string sprite = SpriteName(tileset, tile);
    if (!engine::LoadAsset<engine::Sprite>(sprite)) {
      throw ContentError(where, fmt::format("tile {}: there is no sprite \"{}\"", id, sprite));
    }
    for (const auto& [layer, outline] : tile.shapes) {
      if (engine::Singleton<engine::LayerNames>().Find(layer)) continue;
      throw ContentError(where, fmt::format("tile {}: there is no layer \"{}\"", id, layer));
    }
  }
}

// The keys of the language that defines them, or none when it is missing or broken (the languages'
// step says what is wrong with it).
std::set<std::string, std::less<>> TextKeys(const Build& build) {
  std::set<std::string, std::less<>> keys;
  const auto languages = build.Sources("lang", ".lang");
  if (std::find(languages.begin(), languages.end(), kEnglishSource) == languages.end()) return keys;
  try {
    for (LangEntry& entry : ReadLangFile(build.SourcePath(kEnglishSource)))
      keys.insert(std::move(entry.key));
  } catch (const ContentError&) {
    keys.clear();
  }
  return keys;
}

// A map that names a text the game cannot find would show its bare key.
void CheckTextKeys(const engine::tmx::Map& map, const LevelRules& rules,
                   const std::set<std::string, std::less<>>& keys) {
  for (const engine::tmx::MapObject& object : map.objects) {
    for (const PropertyRule& rule : rules.Type(object.type, object.where).properties) {
      if (rule.kind != PropertyRule::Kind::Key) continue;
      const std::string* key = object.properties.Find(rule.key);
      if (key && !key->empty() && !keys.contains(*key)) {
        throw ContentError(object.where, fmt::format("unknown text key \"{}\"", *key));
      }
    }
  }
}

void CompileMap(Build& build, const std::string& source, const LevelRules& rules,
                const std::set<std::string, std::less<>>& textKeys, engine::tmx::Reader& reader) {
  const auto id = LevelIdOf(source);
  if (!id) throw std::runtime_error("a map must be levels/<world>/<nn>.tmx");
  const engine::tmx::Map map = reader.ParseMap(build.Read(source), build.SourcePath(source));
  const CompiledLevel level = CompileLevel(map, *id, rules);
  CheckPlayable(map, rules);
  CheckTextKeys(map, rules, textKeys);
  for (const auto& [blueprint, where] : level.blueprints) {
    try {
      CheckBlueprint(blueprint);
    } catch (const ContentError& error) {
      throw ContentError(where, error.what());
    }
  }
  for (const auto& [path, description] : level.templates) {
    build.Write(path + std::string(ObjectTemplate::kExtension), description.ToJson());
  }
  build.Write(fmt::format("LevelRecords/{}.json", *id), level.record.ToJson());
}

// For the designer, beside the compiled resources: opened in Tiled, it shows the maps' folder and
// offers each type's properties.
void WriteEditorProject(Build& build, const LevelRules& rules) {
  constexpr std::string_view kFolder = "Editor";
  constexpr std::string_view kObjectTypes = "objecttypes.xml";
  const auto absolute = [](const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal();
  };
  const std::string levels =
      absolute(build.SourcePath("levels")).lexically_relative(absolute(build.OutputPath(kFolder)));
  const EditorProject project = MakeEditorProject(rules, levels, std::string(kObjectTypes));
  build.Write(fmt::format("{}/quib.tiled-project", kFolder), project.project);
  build.Write(fmt::format("{}/{}", kFolder, kObjectTypes), project.objectTypes);
}

}  // namespace

void CompileMaps(Build& build) {
  constexpr const char* kLooks = "levels/looks.json";
  if (build.Sources("levels").empty()) return;
  std::optional<LevelRules> rules;
  if (!build.Try(kLooks, [&] { rules.emplace(build.SourcePath("levels")); })) return;

  for (const auto& [name, look] : rules->Looks().Members()) {
    build.Try(kLooks, [&] { CheckBlueprint(look.At("background")); });
  }
  for (const auto& [name, type] : rules->Types()) {
    build.Try(kLooks, [&] { CheckType(type, *rules); });
  }
  build.Try(kLooks, [&] { WriteEditorProject(build, *rules); });
  engine::tmx::Reader reader;
  std::string shared;
  for (const std::string& source : build.Sources("levels", ".json")) shared += build.Read(source);
  for (const std::string& source : build.Sources("levels", ".tsx")) {
    shared += build.Read(source);
    build.Try(source, [&] {
      CheckTileset(*reader.ReadTileset(build.SourcePath(source), build.At(source, 1)));
    });
  }

  const auto textKeys = TextKeys(build);
  // A new or lost key matters to the maps, a changed text does not.
  const std::string recipe =
      fmt::format("{} {} {}", kFormat, std::hash<std::string>{}(shared),
                  std::hash<std::string>{}(fmt::format("{}", fmt::join(textKeys, " "))));
  for (const std::string& source : build.Sources("levels", ".tmx")) {
    build.Derive({source}, recipe, [&] { CompileMap(build, source, *rules, textKeys, reader); });
  }
}

}  // namespace content
