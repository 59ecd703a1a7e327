/*
 * Draws levels as rows of characters, compiles them and checks what comes out, largely by casting
 * rays at it. The SketchedLevel tests that load parts start an engine and then call ProvideLevel,
 * whose record names the parts to instantiate. The OwnLevels tests work on a temporary content
 * folder: Tmx turns a sketch into map text, a test writes that text, often after changing it, and
 * CompileAll returns the faults. An empty list means success, while a broken sketch already throws
 * in Tmx.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/tile_renderer.h"
#include "tests/support/sketched_level.h"
#include "tests/support/test_engine.h"
#include "tools/content/maps/level.h"
#include "tools/content/steps.h"
#include "tools/sketch/draft.h"

namespace content {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Layer kGround = 10;
constexpr Layer kLedges = 11;

// Tiles from the bottom left of a map of twelve rows.
Vec2 Spot(float column, float height) { return Vec2{column, height - 12} * kTileUnits; }

Object& LoadPart(const Value& record, std::string_view field) {
  return Instantiate(*RequireAsset<ObjectTemplate>("Worlds/Desert/" + record.At(field).AsText()));
}

TEST(SketchedLevel, HasGroundSlopesAndLedgesWhereTheyAreDrawn) {
  const TestEngine engine;
  // The two sections stand side by side, each 8 columns wide, so the second starts at column 8.
  // The lowest row of each spans heights 0 to 1, and the blank in the second one is a gap at
  // column 14.
  const Value record = sketch::ProvideLevel(203, R"(
      section
      |      --
      | H/#>>
      |########
      section
      | <<#\
      |###### #)");
  LoadPart(record, "mapColliderPrefabName");
  struct Case {
    float column;
    float height;
    float degrees;
    Layer layer;
  };
  // A gentle slope changes by one tile over two columns, atan(1/2) = 26.57 degrees: >> runs from
  // height 2 at column 4 to height 1 at column 6, hence 1.75 at 4.5 and 1.25 at 5.5. At column 7
  // the ray meets the ledge's top at 3 before the ground at 1.
  for (const auto& [column, height, degrees, layer] :
       {Case{0.5f, 1, 0, kGround}, Case{2.5f, 1.5f, 45, kGround}, Case{3.5f, 2, 0, kGround},
        Case{4.5f, 1.75f, -26.57f, kGround}, Case{5.5f, 1.25f, -26.57f, kGround},
        Case{7, 3, 0, kLedges}, Case{10, 1.5f, 26.57f, kGround}, Case{12.5f, 1.5f, -45, kGround}}) {
    const RayHit hit = Raycast(Spot(column, 10), kDown, 10);
    ASSERT_TRUE(hit) << column;
    EXPECT_NEAR(hit.point.y, Spot(column, height).y, 1e-3) << column;
    // The normal of level ground points up at 90 degrees, so what is left is the slope, positive
    // where the ground rises to the right.
    EXPECT_NEAR(hit.normal.Angle() - 90, degrees, 0.01) << column;
    EXPECT_EQ(hit.GetObject().GetLayer(), layer) << column;
  }
  EXPECT_FALSE(Raycast(Spot(14.5f, 10), kDown, 10));
  EXPECT_FLOAT_EQ(record.At("HeroPosX").AsFloat(), Spot(1.5f, 1).x);
  EXPECT_FLOAT_EQ(record.At("HeroPosY").AsFloat(), Spot(1.5f, 1).y);

  const Object& map = Instantiate(*RequireAsset<ObjectTemplate>("Levels/203"));
  EXPECT_NEAR(map.Require<TileMap>().WorldSize().x, 16 * kTileUnits, 1e-4);
  // Now the map itself is loaded and the ray is twice as long, so the gap that let the first ray
  // through ends at the bottom edge. The side rays start at height 20, so the edges have to reach
  // above the twelve rows.
  EXPECT_EQ(Raycast(Spot(14.5f, 10), kDown, 20).GetObject().name, "BottomEdge");
  EXPECT_EQ(Raycast(Spot(5, 20), kLeft, 20).GetObject().name, "LeftEdge");
  EXPECT_NEAR(Raycast(Spot(5, 20), kRight, 20).point.x, 16 * kTileUnits, 1e-4);
}

TEST(SketchedLevel, GrowsARoofToTheTopAndStopsTheCameraThere) {
  // The blank row under the upper ground makes that ground a roof; two rows without a gap are just
  // thick ground. Neither sketch is more than three rows high, so a hit at height 11.5 means the
  // roof was filled up to the top.
  for (const auto& [rows, roofed] : {std::pair{"|##\n|  \n|##", true}, {"|##\n|##", false}}) {
    // A new engine for each pass, as the colliders of the roofed level could otherwise still meet
    // the second ray.
    const TestEngine engine;
    const Value record = sketch::ProvideLevel(203, rows);
    LoadPart(record, "mapColliderPrefabName");
    EXPECT_EQ(static_cast<bool>(Raycast(Spot(1, 11.5f), kUp, 0.1f)), roofed);
    EXPECT_EQ(record.At("CameraType").AsInt(), roofed ? 1 : 0);
  }
}

TEST(SketchedLevel, GivesEachCaveAnAreaThreeLevelsDownAndACoverThatFades) {
  TestEngine engine;
  const Value record = sketch::ProvideLevel(203, R"(
      1 = Marker
      | #####   ###
      | %%1%#   #%%
      |#############)");
  // Only the caves are loaded, so the # at column 5 gives no hit. The two runs of % make two
  // caves, and the marker's cell at column 3 still belongs to the first.
  const Object& caves = LoadPart(record, "HideCave");
  ASSERT_EQ(caves.ChildCount(), 2);
  EXPECT_FALSE(Raycast(Spot(5.5f, 1.5f), kUp, 0.1f));
  const Object& area = Raycast(Spot(3.5f, 1.5f), kUp, 0.1f).GetObject();
  EXPECT_EQ(area.name, "hideCave");
  const Object* group = area.Parent()->Parent()->Parent();
  ASSERT_EQ(group, &caves.ChildAt(0));

  const Object& cover = group->ChildAt(0).ChildAt(0);
  // Alpha is compared exactly, so each fade has to be over after Run(1). The second "hide" starts
  // from a cover that has been shown again.
  for (const auto& [trigger, alpha] : {std::pair{"hide", 0.0f}, {"show", 1.0f}, {"hide", 0.0f}}) {
    cover.Require<Animator>().SetTrigger(trigger);
    engine.Run(1);
    EXPECT_EQ(cover.Require<TileRenderer>().color.a, alpha);
  }
}

TEST(SketchedLevel, FindsATileForAnyGroundInEveryLook) {
  const LevelRules rules(TestSourcePath("../content/levels"));
  Random random(7);
  for (const auto& [look, values] : rules.Looks().Members()) {
    std::string text = "look " + look + "\n";
    for (const std::string_view mix : {"## ", "####%:- ", "########################### "}) {
      std::vector<std::string> rows(24, std::string(40, '#'));
      for (std::string& row : rows) {
        for (char& cell : row) cell = mix[random.Int(0, static_cast<int>(mix.size()))];
      }
      text += "section\n";
      for (const std::string& row : rows) text += "|" + row + "|\n";
    }
    // Slopes are refused without ground under them, so they are set by hand over a full row and
    // not drawn at random.
    text += "section\n|/ \\ << >> /\\/<<>>#\\#\n|#####################\n";
    EXPECT_NO_THROW(CompileLevel(sketch::Draft(text, "sketch", rules), 1, rules)) << look;
  }
}

// A content folder with the real tilesets, one look and a few types of its own.
class OwnLevels : public testing::Test {
 protected:
  OwnLevels() {
    std::filesystem::create_directories(Path("types"));
    std::filesystem::create_directories(Path("desert"));
    std::filesystem::create_directories(fmt::format("{}/lang", source_.Path()));
    ReplaceFile(fmt::format("{}/lang/en_US.lang", source_.Path()), "LB_Plank = A plank.\n");
    std::filesystem::copy(TestSourcePath("../content/levels/tilesets"), Path("tilesets"));
    ReplaceFile(Path("looks.json"),
                R"({"greenfield": {"background": {"base": "Backdrops/Greenfield/Backdrop"}}})");
    // A map needs a Hero and a BottomEdge. The symbol = brings speed=2 with it, load turns coin
    // and star into 1 and 8, and Spare is drawn in no sketch but comes along with a Plank that
    // implies it.
    ReplaceFile(Path("types/all.json"), R"({
      "LeftEdge": {}, "RightEdge": {}, "BottomEdge": {"required": true}, "Marker": {},
      "Hero": {"symbols": {"H": ""}, "required": true, "record": {"HeroPosX": "$x"}},
      "Spare": {"part": "map", "object": {"name": "spare_1"}},
      "Plank": {
        "part": "body", "tile": true, "stretches": true, "symbols": {"=": "speed=2"},
        "implies": ["Spare"],
        "properties": {
          "speed": {"kind": "number", "required": true},
          "load": {"values": {"coin": 1, "star": 8}, "default": "coin"},
          "sag": {"kind": "tiles"}, "goal": {"kind": "object"}, "layer": {"default": "Trap"},
          "hint": {"kind": "key"}},
        "object": {
          "layer": "${layer}",
          "tag": {"$load": {"star": "rare", "else": "plain"}},
          "components": {"BoxCollider": {"size": "$size", "offset": "$centre"}},
          "children": {"end": {"position": "$goal", "z": "-$sag"}}}}})");
  }

  std::string Path(std::string_view name) const {
    return fmt::format("{}/levels/{}", source_.Path(), name);
  }
  std::string Tmx(std::string_view text) const {
    return sketch::WriteTmx(sketch::Draft(text, "sketch", LevelRules(Path(""))), Path(kMap));
  }
  std::vector<std::string> CompileAll() const {
    return Compile(source_.Path(), output_.Path(), TestResourceFolders());
  }

  // Compiles into level 203, the number under which the tests look for its output.
  static constexpr const char* kMap = "desert/03.tmx";
  const TemporaryFolder source_;
  const TemporaryFolder output_;
};

// Writes down the properties that a map object is started with, in the order they arrive, as
// "5.speed=1.5 " for object 5.
class PropertyEar : public Component, public ICustomActor {
 public:
  void Init(TmxObject& mapObject, const MapProperties& props) override {
    for (const auto& [key, value] : props)
      heard += fmt::format("{}.{}={} ", mapObject.id, key, value);
  }
  std::string heard;
};

TEST_F(OwnLevels, TurnMapObjectsIntoWhatTheirTypesSay) {
  std::string tmx = Tmx(R"(
      idea Planks.
      P = Plank speed=1.5 load=star sag=2 goal=far hint=LB_Plank name=long
      |  PPP
      |H      =
      at 8,4 Marker name=far)");
  tmx.insert(tmx.find("<property name=\"look\""), R"(<property name="backdrop" value="Far"/>)");
  ReplaceFile(Path(kMap), tmx);
  ASSERT_THAT(CompileAll(), testing::IsEmpty());
  const Engine engine({.resourceFolders = {output_.Path(), TestResourceFolders().back()}});
  const Value record = Singleton<Resources>().ReadJson("LevelRecords/203.json").value();
  // Nothing in the sketch names spare_1; it is there because Plank implies Spare.
  EXPECT_TRUE(Instantiate(*RequireAsset<ObjectTemplate>("Levels/203")).FindChild("spare_1"));
  // The backdrop that the map names, beside the look's own.
  EXPECT_TRUE(LoadPart(record, "backgroundPrefabName").FindChild("band"));

  Object& holder = Object::Create("holder");
  // The parent is inactive while the part is made, so that the ear is in place before the part
  // starts; activating the holder then lets it hear.
  holder.SetActive(false);
  const std::string path = "Worlds/Desert/" + record.At("bodyPrefabName").AsText();
  const Object& part = Instantiate(*RequireAsset<ObjectTemplate>(path), &holder);
  const Object& plank = part.Child("long");
  const auto& ear = plank.Child("end").Add<PropertyEar>();
  holder.SetActive(true);

  // The component gets 8 for star, while the template chose the tag by the word. The sketch sets
  // no layer, so the default arrives.
  EXPECT_EQ(ear.heard, "5.speed=1.5 5.load=8 5.sag=2 5.goal=far 5.layer=Trap 5.hint=LB_Plank ");
  EXPECT_EQ(plank.tag, "rare");
  EXPECT_EQ(part.Child("Plank").tag, "plain");
  EXPECT_FLOAT_EQ(plank.Require<TileObject>().TileWidth(), 3 * kTileUnits);
  const Rect bounds = plank.Require<Collider>().Bounds();
  EXPECT_LT(Distance(bounds.Min(), Spot(2, 1)) + Distance(bounds.Max(), Spot(5, 2)), 1e-4);
  // $goal becomes the place of the marker "far": the middle of column 8 at height 4. With sag=2,
  // -$sag gives a z of minus two tiles.
  EXPECT_LT(Distance(plank.Child("end").Position(), Spot(8.5f, 4)), 1e-4);
  EXPECT_FLOAT_EQ(plank.Child("end").Z(), -2 * kTileUnits);
}

// Tiled writes the kinds it knows from its project beside the values, an object that a property
// names by its id, and in one version "class" for an object's type; a map builds alike.
TEST_F(OwnLevels, BuildAlikeFromWhatTheEditorWrites) {
  const std::string plain = Tmx(R"(
      idea Planks.
      P = Plank speed=1.5 load=star sag=2 goal=far
      |  PPP
      |H
      at 8,4 Marker name=far)");
  const auto compiled = [&](const std::string& tmx) {
    ReplaceFile(Path(kMap), tmx);
    EXPECT_THAT(CompileAll(), testing::IsEmpty());
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(output_.Path())) {
      const std::string file = entry.path().string();
      if (entry.is_regular_file() && file.find("203") != std::string::npos) {
        bytes += file + "\n" + ReadFile(file).value_or("") + "\n";
      }
    }
    return bytes;
  };
  // Goes back from the marker's name to the start of its own tag. The text searched for is 12
  // characters long, so the id runs from there to the next quote.
  const std::string far = plain.substr(plain.rfind("<object id=\"", plain.find("name=\"far\"")));
  const std::string farId = far.substr(12, far.find('"', 12) - 12);
  std::string edited = plain;
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"name=\"speed\"", "name=\"speed\" type=\"float\""},
        {"name=\"sag\"", "name=\"sag\" type=\"float\""},
        {"name=\"load\"", "name=\"load\" propertytype=\"load\""},
        {"name=\"goal\" value=\"far\"", "name=\"goal\" type=\"object\" value=\"" + farId + "\""},
        {"type=\"Plank\"", "class=\"Plank\""},
        {"<map ", "<map tiledversion=\"1.8.2\" "}}) {
    // An edit that finds nothing to change would leave both maps the same and prove nothing, so it
    // stops the test.
    ASSERT_NE(edited.find(from), std::string::npos) << from;
    edited.replace(edited.find(from), from.size(), to);
  }
  const std::string before = compiled(plain);
  EXPECT_THAT(before, HasSubstr("Levels/203"));
  EXPECT_EQ(compiled(edited), before);
}

TEST_F(OwnLevels, AreRefusedWithFileLineAndReason) {
  const std::string good = Tmx("idea Planks.\n|H =\n|####");
  struct Case {
    std::string from;
    std::string to;
    const char* reason;
    // Where the fault is told, when not on the changed line.
    const char* blamed = nullptr;
  };
  const char* const plank = "<object id=\"5\"";
  // Each case changes the first match of its text. 2147483649 is 2^31 + 1, tile 1 with the top bit
  // set, which in TMX marks a horizontal flip. One 0 fewer leaves the cells short of the map's
  // size. Turning LeftEdge into a Hero makes the real one, object 4, the second.
  for (const auto& [from, to, reason, blamed] : {
           Case{"orthogonal", "isometric", "orthogonal"},
           Case{"tilewidth=\"64", "tilewidth=\"32", "64 by 64"},
           Case{"greenfield.tsx", "moon.tsx", "no tileset"},
           Case{"\"greenfield\"", "\"moon\"", "unknown look", "<map"},
           Case{"\"terrain\"", "\"soil\"", "layer \"soil\""},
           Case{"\"csv\"", "\"base64\"", "CSV", "<layer"},
           Case{"0,0,0,0,", "0,9999,0,0,", "a tile \"9999\""},
           Case{"0,0,0,0,", "0,2147483649,0,0,", "flipped"},
           Case{"0,0,0,0,", "0,0,0,", "size of the map", "<layer"},
           Case{"\"greenfield\" />", R"("greenfield"/><property name="backdrop" value="Fog"/>)",
                "no ObjectTemplate at \"Backdrops/Greenfield/Fog\"", "<map"},
           Case{"\"Hero\"", "\"Marker\"", "has no Hero", "<map"},
           Case{"\"BottomEdge\"", "\"Marker\"", "has no BottomEdge", "<map"},
           Case{"\"LeftEdge\"", "\"Hero\"", "second time", "<object id=\"4\""},
           Case{"\"Plank\"", "\"Plonk\"", "unknown type"},
           Case{plank, "<object id=\"801\"", "taken stars"},
           Case{plank, "<object id=\"4\"", "used twice"},
           Case{"\"speed\"", "\"sped\"", "no property \"sped\"", plank},
           Case{"\"speed\"", "\"sag\"", "needs \"speed\"", plank},
           Case{"value=\"2\"", "value=\"fast\"", "takes <number>", plank},
           Case{"\"2\" />", R"("2"/><property name="load" value="gem"/>)", "coin|star", plank},
           Case{"\"2\" />", R"("2"/><property name="goal" value="x"/>)", "named \"x\"", plank},
           Case{"\"2\" />", R"("2"/><property name="layer" value="Fog"/>)", "Fog", plank},
           Case{"\"2\" />", R"("2"/><property name="hint" value="LB_Plonk"/>)",
                "unknown text key \"LB_Plonk\"", plank},
       }) {
    std::string broken = good;
    // Throws when the text is not in the map, so a case cannot pass without its change.
    broken.replace(good.find(from), from.size(), to);
    const std::string before = good.substr(0, good.find(blamed ? blamed : from));
    // No replacement contains a line break, so the line counted in the good map also holds for the
    // broken one: the newlines before the place, plus one.
    const std::string place =
        fmt::format("{}:{}: ", kMap, std::count(before.begin(), before.end(), '\n') + 1);
    ReplaceFile(Path(kMap), broken);
    EXPECT_THAT(CompileAll(), testing::ElementsAre(AllOf(HasSubstr(place), HasSubstr(reason))));
    EXPECT_FALSE(ReadFile(output_.Path() + "/LevelRecords/203.json"));
  }
}

// The editor keeps nothing after the root element, so whatever stands there would be lost.
TEST_F(OwnLevels, AreRefusedWithWhatStandsAfterTheirRoot) {
  const std::string map = Tmx("idea Planks.\n|H =\n|####");
  const std::string tileset = ReadFile(Path("tilesets/greenfield.tsx")).value();
  struct Case {
    std::string_view file;
    std::string tail;
    // What is told, and where, when refused.
    const char* reason = nullptr;
    const char* blamed = nullptr;
  };
  for (const auto& [file, tail, reason, blamed] : {
           Case{kMap,
                "\n<objectgroup id=\"9\">\n <object id=\"9\" type=\"Plonk\"/>\n</objectgroup>\n",
                "<objectgroup> after </map>", "<objectgroup"},
           Case{kMap, "<!-- a note -->\n\n  left over\n", "text \"left over\" after </map>",
                "left"},
           Case{kMap, "\n<?editor keep?>", "<?editor?> after </map>", "<?editor"},
           Case{"tilesets/greenfield.tsx", "\n<tile id=\"0\" type=\"Spike\"/>",
                "<tile> after </tileset>", "<tile id=\"0\" type"},
           Case{kMap, "<!-- moved away -->\n \t\n<!---->"},
       }) {
    // Both files are written on each pass, which clears the tail that the pass before may have
    // left in the other one.
    ReplaceFile(Path(kMap), file == kMap ? map + tail : map);
    ReplaceFile(Path("tilesets/greenfield.tsx"), file == kMap ? tileset : tileset + tail);
    // Comments and white space alone may follow the root. That case comes last, so the others look
    // for a missing record in an output folder that no accepted map has filled.
    if (!reason) {
      EXPECT_THAT(CompileAll(), testing::IsEmpty()) << tail;
      continue;
    }
    const std::string text = (file == kMap ? map : tileset) + tail;
    // Searches from the end, as the good part of the file can hold the same text earlier.
    const std::string before = text.substr(0, text.rfind(blamed));
    const std::string place =
        fmt::format("{}:{}: ", file, std::count(before.begin(), before.end(), '\n') + 1);
    EXPECT_THAT(CompileAll(), testing::Contains(AllOf(HasSubstr(place), HasSubstr(reason))));
    EXPECT_FALSE(ReadFile(output_.Path() + "/LevelRecords/203.json")) << tail;
  }
}

TEST_F(OwnLevels, HaveTheirSketchesRefusedByLine) {
  for (const auto& [line, reason] : {std::pair{"| ? ", "stands for nothing"},
                                     {"|/\n| ", "needs ground"},
                                     {"|<<<\n|###", "second one"},
                                     {"at 1,1 Plonk", "unknown type"},
                                     {"at 1 Plank", "form 3,1"},
                                     {"% = Plank", "is terrain"},
                                     {"H  ", "a row begins with |"}}) {
    EXPECT_THAT([&] { Tmx(fmt::format("|H\n{}", line)); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("sketch:2"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace content
