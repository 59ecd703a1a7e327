/*
 * Turns the save file's JSON into a PrefsModel and back. ForEachList holds the five list names and
 * their order in one place, and FromJson, ToJson and IsListName all go through it, so that reading
 * and writing agree. A Read overload for each value type converts a stored value. Members that are
 * not among the lists travel through others as JSON text.
 */
#include "framework/save/prefs_model.h"

#include <utility>

#include "engine/core/value.h"
#include "framework/engine_names.h"

namespace quib {
namespace {

void Read(const Value& stored, std::string& value) { value = stored.AsText(); }
void Read(const Value& stored, int& value) { value = stored.AsInt(); }
void Read(const Value& stored, double& value) { value = stored.AsDouble(); }
void Read(const Value& stored, bool& value) { value = stored.AsBool(); }
void Read(const Value& stored, std::uint32_t& value) {
  // Read as 64 bits because 4294967295 does not fit an int; -1 and 4294967296 are both refused.
  if (!std::in_range<std::uint32_t>(stored.AsInt64())) stored.Fail("expected an unsigned number");
  value = static_cast<std::uint32_t>(stored.AsInt64());
}

// Visits the lists with their names, in the file's order.
template <class Model, class Visitor>
void ForEachList(Model& model, Visitor visit) {
  visit("StringData", model.StringData.items);
  visit("IntData", model.IntData.items);
  visit("UintData", model.UintData.items);
  visit("FloatData", model.FloatData.items);
  visit("BoolData", model.BoolData.items);
}

bool IsListName(std::string_view name) {
  bool found = false;
  // An empty model serves only to walk the names.
  PrefsModel model;
  ForEachList(model, [&](std::string_view list, auto&) { found = found || list == name; });
  return found;
}

}  // namespace

PrefsModel PrefsModel::FromJson(std::string_view json) {
  const Value document = Value::Parse(json);
  if (!document.IsTable()) document.Fail("expected an object");
  PrefsModel model;
  ForEachList(model, [&](std::string_view name, auto& items) {
    // The game always writes all five: a file without one is not its own.
    const Value& list = document.At(name);
    if (!list.IsList()) list.Fail("expected a list");
    for (const Value& entry : list.Items()) {
      auto& item = items.emplace_back();
      item.key = entry.At("Key").AsText();
      // A null Value keeps the entry, with the empty text, 0 or false that emplace_back gave it.
      if (!entry["Value"].IsNull()) Read(entry["Value"], item.value);
    }
  });
  for (const Value::Member& member : document.Members()) {
    // The list names are left out, or ToJson would set them again after the lists.
    if (!IsListName(member.name)) model.others.push_back({member.name, member.value.ToJson()});
  }
  return model;
}

std::string PrefsModel::ToJson() const {
  Value document;
  ForEachList(*this, [&](std::string_view name, const auto& items) {
    Value& list = document.Set(name, Value::List());
    for (const auto& item : items) {
      list.Append(Value::Table({{"Key", item.key}, {"Value", item.value}}));
    }
  });
  for (const auto& [name, json] : others) document.Set(name, Value::Parse(json));
  return document.ToJson();
}

}  // namespace quib
