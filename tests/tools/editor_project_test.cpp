/*
 * Makes an editor project from level rules, reads it back and compares it with those rules. The
 * project comes as two texts, JSON for the project and XML for the object types, and both must say
 * the same of a property. Read parses the two and finds entries by name. The first test has small
 * rules with answers written out by hand; the second walks through the rules of the game's own
 * levels.
 */
#include "tools/content/maps/editor_project.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "tests/support/test_engine.h"

namespace content {
namespace {

using engine::Value;

// The references that Entry and Member return point into project, so they hold only as long as
// this object lives.
struct Read {
  Value project;
  pugi::xml_document objectTypes;

  explicit Read(const EditorProject& written) : project(Value::Parse(written.project)) {
    EXPECT_TRUE(objectTypes.load_string(written.objectTypes.c_str()));
  }
  // An unknown name fails the test but does not stop it. The whole project is returned then,
  // because a reference has to refer to something.
  const Value& Entry(std::string_view name) const {
    for (const Value& entry : project.At("propertyTypes").Items()) {
      if (entry.At("name").AsText() == name) return entry;
    }
    ADD_FAILURE() << "no property type " << name;
    return project;
  }
  const Value& Member(std::string_view type, std::string_view key) const {
    for (const Value& member : Entry(type)["members"].Items()) {
      if (member.At("name").AsText() == key) return member;
    }
    ADD_FAILURE() << type << " has no " << key;
    return project;
  }
  // A type or property that is not there gives pugixml's empty node, whose attributes read as
  // empty text, so a gap shows up as a failed comparison. The views are copied to strings because
  // c_str needs a closing zero.
  pugi::xml_node OldMember(std::string_view type, std::string_view key) const {
    return objectTypes.child("objecttypes")
        .find_child_by_attribute("objecttype", "name", std::string(type).c_str())
        .find_child_by_attribute("property", "name", std::string(key).c_str());
  }
};

// As the editor shows it: 2 rather than 2.0.
std::string Shown(const Value& value) {
  // fmt writes the shortest text that reads back as the same double, so 10.0 becomes 10 and 1.5
  // stays as it is.
  return value.IsNumber() ? fmt::format("{}", value.AsDouble()) : AsWord(value);
}

std::vector<std::string> Words(const Value& list) {
  std::vector<std::string> words;
  for (const Value& word : list.Items()) words.push_back(word.AsText());
  return words;
}

TEST(EditorProject, GivesEachPropertyItsKindDefaultAndWords) {
  const engine::TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path() + "/types");
  engine::ReplaceFile(folder.Path() + "/looks.json", R"({"greenfield": {"background": {}}})");
  // Plank and Bat share two keys. Their "load" has the same words, so one list serves both, while
  // their "dir" differs and needs two lists with the words in the name. Defaults come both as
  // numbers and as text, and Crate has to take over the properties of Plank.
  engine::ReplaceFile(folder.Path() + "/types/all.json", R"({
    "Marker": {},
    "Plank": {
      "properties": {
        "speed": {"kind": "number", "default": 2}, "count": {"kind": "int", "default": "10"},
        "sag": {"kind": "tiles", "default": 1.5}, "open": {"kind": "bool", "default": "false"},
        "goal": {"kind": "object", "required": true}, "label": {},
        "load": {"values": {"coin": 1, "star": 8}, "default": "star"},
        "dir": {"values": ["L", "R"]}}},
    "Crate": {"like": "Plank"},
    "Bat": {"properties": {
      "dir": {"values": ["up", "down"], "default": "down"}, "load": {"values": {"coin": 1, "star": 8}}}}})");
  const Read read(MakeEditorProject(LevelRules(folder.Path()), "../levels", "types.xml"));

  // One expected property: value is the default as Shown writes it, and words is the name of its
  // list, empty when it has none. Where the rules give no default, a list starts at its first word
  // (L for Plank's dir, coin for Bat's load), an object is 0 and a text is empty.
  struct Case {
    std::string_view type, key, kind, value, words;
  };
  // Tiles stay tiles, not world units; a list shows its words, not what they mean.
  for (const auto& [type, key, kind, value, words] :
       {Case{"Plank", "speed", "float", "2", ""}, Case{"Plank", "count", "int", "10", ""},
        Case{"Plank", "sag", "float", "1.5", ""}, Case{"Plank", "open", "bool", "false", ""},
        Case{"Plank", "goal", "object", "0", ""}, Case{"Plank", "label", "string", "", ""},
        Case{"Plank", "load", "string", "star", "load"},
        Case{"Plank", "dir", "string", "L", "dir (L|R)"}, Case{"Crate", "sag", "float", "1.5", ""},
        Case{"Bat", "dir", "string", "down", "dir (up|down)"},
        Case{"Bat", "load", "string", "coin", "load"}}) {
    const Value& member = read.Member(type, key);
    EXPECT_EQ(member.At("type").AsText(), kind) << type << "." << key;
    EXPECT_EQ(Shown(member.At("value")), value) << type << "." << key;
    // A property without a list has no propertyType, which counts as the empty name here.
    EXPECT_EQ(member["propertyType"].IsNull() ? "" : member["propertyType"].AsText(), words)
        << type << "." << key;

    const pugi::xml_node old = read.OldMember(type, key);
    EXPECT_EQ(old.attribute("type").as_string(), kind) << type << "." << key;
    // Parsed before comparing, so 2 and 2.0 in the XML count as equal.
    EXPECT_EQ(engine::ParseFloat(old.attribute("default").as_string()),
              engine::ParseFloat(std::string(value)))
        << type << "." << key;
    EXPECT_EQ(old.attribute("propertytype").as_string(), words) << type << "." << key;
  }
  EXPECT_THAT(Words(read.Entry("load").At("values")), testing::ElementsAre("coin", "star"));
  EXPECT_THAT(Words(read.Entry("dir (up|down)").At("values")), testing::ElementsAre("up", "down"));
  EXPECT_EQ(read.Entry("load").At("type").AsText(), "enum");

  std::set<int> ids;
  for (const Value& entry : read.project.At("propertyTypes").Items()) {
    // insert reports false for an id that is already in the set, so a repeated one fails with the
    // name of its entry.
    EXPECT_TRUE(ids.insert(entry.At("id").AsInt()).second) << entry.At("name").AsText();
  }
  // Marker, Plank, Crate and Bat, and the lists load, dir (L|R) and dir (up|down).
  EXPECT_EQ(ids.size(), 4 + 3);
  // A type without any properties still gets its entry.
  EXPECT_THAT(Words(read.Entry("Marker").At("useAs")), testing::ElementsAre("object"));
  EXPECT_THAT(Words(read.project.At("folders")), testing::ElementsAre("../levels"));
  EXPECT_EQ(read.project.At("objectTypesFile").AsText(), "types.xml");
}

// Every type a map can hold is offered, with each of its properties and their defaults.
TEST(EditorProject, OffersEveryTypeOfOurLevels) {
  const LevelRules rules(engine::TestSourcePath("../content/levels"));
  const Read read(MakeEditorProject(rules, "levels", "types.xml"));
  for (const auto& [name, type] : rules.Types()) {
    std::vector<std::string> keys;
    for (const PropertyRule& rule : type.properties) {
      keys.push_back(rule.key);
      const Value& member = read.Member(name, rule.key);
      const std::string shown = AsWord(member.At("value"));
      // The default must be a word of the list that the member names, and also one that the rule
      // itself accepts.
      if (const Value* words = member.Find("propertyType")) {
        EXPECT_THAT(Words(read.Entry(words->AsText()).At("values")), testing::Contains(shown))
            << name << "." << rule.key;
        EXPECT_TRUE(rule.choices.Find(shown)) << name << "." << rule.key;
      }
      if (rule.fallback) {
        const std::string_view kind = member.At("type").AsText();
        // Text is compared as written. Other kinds go through the rule's own Read on both sides,
        // so a default of "2.0" matches a shown 2.
        EXPECT_EQ(kind == "string" ? shown : rule.Read(shown, {}).ToJson(),
                  kind == "string" ? *rule.fallback : rule.Read(*rule.fallback, {}).ToJson())
            << name << "." << rule.key;
      }
      EXPECT_EQ(read.OldMember(name, rule.key).attribute("type").as_string(),
                member.At("type").AsText())
          << name << "." << rule.key;
    }
    std::vector<std::string> offered;
    for (const Value& member : read.Entry(name)["members"].Items()) {
      offered.push_back(member.At("name").AsText());
    }
    // The check the other way round: the type offers these keys and no more, in the order of the
    // rules, so an extra or repeated member fails.
    EXPECT_EQ(offered, keys) << name;
  }
}

}  // namespace
}  // namespace content
