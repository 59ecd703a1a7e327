/*
 * Writes what the map editor needs to know about the object types, once as project JSON and once
 * as XML. MakeEditorProject first gathers the word lists of all properties into a WordLists, then
 * hands it to both writers. Both take kinds, defaults and list names from the same helpers, so the
 * two outputs agree. The order of types and properties follows the LevelRules.
 */
#include "tools/content/maps/editor_project.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "engine/core/text.h"

namespace content {
namespace {

using engine::Value;
using Kind = PropertyRule::Kind;

// By what a type is loaded into, so that a glance at the map tells monsters from items.
std::string_view ColourOf(MapPart part) {
  // Each colour must keep the form #rrggbb, since ProjectJson cuts off the first character and
  // puts an opacity in front of the rest.
  switch (part) {
    case MapPart::trap: return "#f57900";
    case MapPart::monster: return "#cc0000";
    case MapPart::item: return "#c4a000";
    case MapPart::body:
    case MapPart::ground:
    case MapPart::collider: return "#3465a4";
    case MapPart::cave: return "#75507b";
    default: return "#888a85";
  }
}

// The order of the words counts: WordLists compares whole vectors, so the same words in another
// order make another list.
std::vector<std::string> WordsOf(const PropertyRule& rule) {
  std::vector<std::string> words;
  for (const auto& [word, meaning] : rule.choices.Members()) words.push_back(word);
  return words;
}

// The editor's name for a property's kind.
std::string_view EditorKind(const PropertyRule& rule) {
  // Choices come before the kind: an int property limited to 1 and 2 is offered to the editor as
  // the words "1" and "2".
  if (!rule.choices.IsNull()) return "string";
  switch (rule.kind) {
    case Kind::Int: return "int";
    case Kind::Number:
    case Kind::Tiles: return "float";
    case Kind::Bool: return "bool";
    case Kind::Object: return "object";
    case Kind::Text:
    case Kind::Key: break;
  }
  return "string";
}

// What the editor shows before the map says otherwise: the type's default, else the kind's zero.
// An object is named by its id there, 0 for none.
Value EditorDefault(const PropertyRule& rule) {
  // Without a default the word is empty, which does not parse as a number or a flag, so the zero
  // of the kind is used below.
  const std::string word = rule.fallback.value_or("");
  if (!rule.choices.IsNull()) return rule.fallback ? word : WordsOf(rule).front();
  switch (rule.kind) {
    case Kind::Int: return engine::ParseInt(word).value_or(0);
    // A default of 2 tiles is shown as 2. The conversion to units happens in PropertyRule::Read,
    // not here, because the editor shows what a map's author would type.
    case Kind::Number:
    case Kind::Tiles: return engine::ParseFloat(word).value_or(0);
    case Kind::Bool: return engine::ParseBool(word).value_or(false);
    case Kind::Object: return 0;
    case Kind::Text:
    case Kind::Key: break;
  }
  return word;
}

// One list of words a property key takes. A key that takes different lists in different types
// gets a list for each, named with its words.
struct WordList {
  std::vector<std::string> words;
  std::string name;
};

// Collects the distinct word lists in a first pass and names them in a second, as a name depends
// on how many lists its key ends up with. The pointers in all_ lead into byKey_, so they are taken
// only once the vectors have stopped growing, and a copy of this object would still point into the
// original.
class WordLists {
 public:
  explicit WordLists(const LevelRules& rules) {
    for (const auto& [name, type] : rules.Types()) {
      for (const PropertyRule& rule : type.properties) {
        if (rule.choices.IsNull()) continue;
        auto& lists = byKey_[rule.key];
        const std::vector<std::string> words = WordsOf(rule);
        const auto same = [&](const WordList& list) { return list.words == words; };
        // Types that share a key and its words share one list.
        if (std::none_of(lists.begin(), lists.end(), same)) lists.push_back({words});
      }
    }
    for (auto& [key, lists] : byKey_) {
      for (WordList& list : lists) {
        // If "side" takes left and right in one type but up and down in another, the lists are
        // named "side (left|right)" and "side (up|down)". With a single list the name is plain
        // "side".
        list.name =
            lists.size() == 1 ? key : fmt::format("{} ({})", key, fmt::join(list.words, "|"));
        all_.push_back(&list);
      }
    }
  }

  // Only for a rule with choices that comes from the same LevelRules as the lists: the result of
  // the search is used without a check for a miss.
  const std::string& NameOf(const PropertyRule& rule) const {
    const std::vector<std::string> words = WordsOf(rule);
    const auto& lists = byKey_.at(rule.key);
    return std::find_if(lists.begin(), lists.end(),
                        [&](const WordList& list) { return list.words == words; })
        ->name;
  }
  const std::vector<const WordList*>& All() const { return all_; }

 private:
  std::map<std::string, std::vector<WordList>> byKey_;
  std::vector<const WordList*> all_;
};

Value Member(const PropertyRule& rule, const WordLists& lists) {
  Value member = Value::Table();
  member.Set("name", rule.key);
  if (!rule.choices.IsNull()) member.Set("propertyType", lists.NameOf(rule));
  member.Set("type", EditorKind(rule));
  member.Set("value", EditorDefault(rule));
  return member;
}

std::string ProjectJson(const LevelRules& rules, const WordLists& lists,
                        const std::string& levelsFolder, const std::string& objectTypesFile) {
  Value types = Value::List();
  // One count runs through the word lists and then the classes, starting at 1, so no two entries
  // share an id.
  int id = 0;
  for (const WordList* list : lists.All()) {
    Value entry = Value::Table();
    entry.Set("id", ++id);
    entry.Set("name", list->name);
    entry.Set("storageType", "string");
    entry.Set("type", "enum");
    Value& words = entry.Set("values", Value::List());
    for (const std::string& word : list->words) words.Append(word);
    entry.Set("valuesAsFlags", false);
    types.Append(std::move(entry));
  }
  for (const auto& [name, type] : rules.Types()) {
    Value entry = Value::Table();
    // The editor wants its colours as #aarrggbb.
    entry.Set("color", fmt::format("#ff{}", ColourOf(type.part).substr(1)));
    entry.Set("drawFill", true);
    entry.Set("id", ++id);
    // Set returns the stored list, so the members are added in place, before the entry is moved
    // into the types.
    Value& members = entry.Set("members", Value::List());
    for (const PropertyRule& rule : type.properties) members.Append(Member(rule, lists));
    entry.Set("name", name);
    entry.Set("type", "class");
    entry.Set("useAs", Value::List({"object"}));
    types.Append(std::move(entry));
  }

  Value project = Value::Table();
  project.Set("automappingRulesFile", "");
  project.Set("commands", Value::List());
  project.Set("extensionsPath", "extensions");
  project.Set("folders", Value::List({levelsFolder}));
  project.Set("objectTypesFile", objectTypesFile);
  project.Set("propertyTypes", std::move(types));
  return project.ToJson(4) + "\n";
}

std::string ObjectTypesXml(const LevelRules& rules, const WordLists& lists) {
  pugi::xml_document document;
  // Written out by hand because the declaration that pugixml adds by itself names no encoding.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("objecttypes");
  for (const auto& [name, type] : rules.Types()) {
    pugi::xml_node entry = root.append_child("objecttype");
    entry.append_attribute("name") = name.c_str();
    // A string_view need not end in a null character, so it goes through a std::string, which
    // lives until the attribute has copied it.
    entry.append_attribute("color") = std::string(ColourOf(type.part)).c_str();
    for (const PropertyRule& rule : type.properties) {
      pugi::xml_node property = entry.append_child("property");
      property.append_attribute("name") = rule.key.c_str();
      property.append_attribute("type") = std::string(EditorKind(rule)).c_str();
      if (!rule.choices.IsNull()) {
        property.append_attribute("propertytype") = lists.NameOf(rule).c_str();
      }
      const Value value = EditorDefault(rule);
      // AsWord leaves a text without quotes and writes the rest as JSON, so a flag becomes the
      // word false.
      property.append_attribute("default") = AsWord(value).c_str();
    }
  }
  std::ostringstream text;
  document.save(text, " ");
  return std::move(text).str();
}

}  // namespace

EditorProject MakeEditorProject(const LevelRules& rules, const std::string& levelsFolder,
                                const std::string& objectTypesFile) {
  const WordLists lists(rules);
  return {ProjectJson(rules, lists, levelsFolder, objectTypesFile), ObjectTypesXml(rules, lists)};
}

}  // namespace content
