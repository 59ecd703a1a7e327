/*
 * Loads the looks and object types of a levels folder and checks them against each other. The
 * constructor resolves what types inherit, builds each ObjectType, and finally checks the names
 * they imply; after that Type and Look only search.
 */
#include "tools/content/maps/level_rules.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/core/files.h"

namespace content {
namespace {

using engine::ContentError;
using engine::Value;

Value ReadTable(const std::string& file) {
  const auto text = engine::ReadFile(file);
  if (!text) throw ContentError(engine::Origin::At(file, 1), "cannot be read");
  return Value::Parse(*text, file);
}

// A type with what it takes over from the one that it is "like", which stands above it in its file.
Value WithInherited(const Value& type, const Value& file) {
  const Value* like = type.Find("like");
  if (!like) return type;
  for (const auto& [name, model] : file.Members()) {
    // Compares addresses, so the type must be an element of this very table and not a copy.
    // Stopping here rules out types that are like themselves or each other.
    if (&model == &type) break;
    if (name != like->AsText()) continue;
    Value merged = WithInherited(model, file);
    // A symbol stands for one type only, so an inherited one would clash with its owner.
    merged.Erase("symbols");
    merged.Merge(type);
    // Merging brought the word back, and ObjectType does not allow it.
    merged.Erase("like");
    // Errors should point at the type as written, not at its model.
    merged.SetOrigin(type.Where());
    return merged;
  }
  like->Fail("no type of that name stands above this one");
}

}  // namespace

LevelRules::LevelRules(std::string levelsFolder)
    : folder_(std::move(levelsFolder)), looks_(ReadTable(folder_ + "/looks.json")) {
  for (const auto& [name, look] : looks_.Members()) look.AllowOnly({"background", "record"});

  // The iterator's order is unspecified; the set sorts the paths, so a clash is blamed on the same
  // file each time.
  const std::set<std::filesystem::path> files(
      std::filesystem::directory_iterator(folder_ + "/types"), {});
  std::map<std::string, std::string> symbolOwners;
  for (const auto& file : files) {
    if (file.extension() != ".json") continue;
    const Value table = ReadTable(file);
    for (const auto& [name, written] : table.Members()) {
      const Value source = WithInherited(written, table);
      if (!types_.try_emplace(name, name, source).second) source.Fail("this type exists already");
      for (const auto& [symbol, settings] : source["symbols"].Members()) {
        if (symbol.size() != 1) settings.Fail("a symbol is one character");
        if (const auto [owner, isNew] = symbolOwners.emplace(symbol, name); !isNew) {
          settings.Fail(fmt::format("\"{}\" already stands for {}", symbol, owner->second));
        }
      }
    }
  }
  // Waits until all files are read, since a type may imply one from a later file. Type throws for
  // an unknown name.
  for (const auto& [name, type] : types_) {
    for (const Value& other : type.implies.Items()) Type(other.AsText(), other.Where());
  }
}

const ObjectType& LevelRules::Type(const std::string& name, engine::Origin where) const {
  const auto found = types_.find(name);
  if (found == types_.end()) throw ContentError(where, fmt::format("unknown type \"{}\"", name));
  return found->second;
}

const Value& LevelRules::Look(const std::string& name, engine::Origin where) const {
  const Value* look = looks_.Find(name);
  if (!look) throw ContentError(where, fmt::format("unknown look \"{}\"", name));
  return *look;
}

}  // namespace content
