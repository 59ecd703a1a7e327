/*
 * Checks what widgets built from UI packages do: which class they get, how packages depend on each
 * other, and how pages, transitions, timers and labels behave over time. The tests share a fixture
 * with a ready board, a stage and a list of notes. Callbacks made by Note write to that list, so
 * an empty one shows that a callback never ran. Time passes only through the game's Run calls,
 * which makes the expected positions exact enough to compute.
 */
#include "engine/host/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/tag_parser.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget_tweens.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Sampler::UIBoard;
using UI::Sampler::UITile;
using WidgetPackage = WidgetFixture;

TEST_F(WidgetPackage, AComponentIsOfItsClassHoweverItIsMade) {
  EXPECT_STREQ(UITile::URL, "ui://sampler0tile");
  EXPECT_EQ(UiPackages().UrlOfClass("UI.Sampler.UITile"), UITile::URL);
  EXPECT_EQ(UiPackages().UrlOfClass("UI.Sampler.UINothing"), "");
  EXPECT_EQ(board->left_2, board->left);
  EXPECT_TRUE(Ref<Widget>(board->list->AddItemFromPool()).As<UITile>());

  // The same item by its id and by package and name; both must give the bound class.
  for (const char* url : {UITile::URL, "ui://Sampler/Tile"}) {
    board->loader->SetUrl(url);
    EXPECT_TRUE(board->loader->Content().As<UITile>()) << url;
  }
  board->loader->SetUrl("ui://Sampler/star");
  EXPECT_EQ(board->loader->Content().As<Image>()->Source(), "ui/kit/sparkle");
  board->loader->SetUrl("ui://Sampler/Nothing");
  EXPECT_FALSE(board->loader->Content());
}

TEST_F(WidgetPackage, AChildOfTheWrongClassFailsTheBuilding) {
  // Binds the tile's URL to a class that is not UITile, so building the tile alone fails, and so
  // does building the board that contains one.
  UiPackages().BindClass(UITile::URL, "Other", []() -> Panel* { return new Button(); });
  EXPECT_THROW(UIBoard::CreateInstance(), WrongKind);
  EXPECT_THROW(UITile::CreateInstance(), WrongKind);
}

TEST_F(WidgetPackage, APackageStaysForAsLongAsAnotherUsesIt) {
  UiPackages().Load("UI/Common");
  UiPackages().Unload("Common");
  // Sampler still uses Common, so the board can be built although Common's own load was given
  // back. Unloading Sampler then releases both.
  EXPECT_TRUE(UIBoard::CreateInstance());
  UiPackages().Unload("Sampler");
  EXPECT_FALSE(UiPackages().IsLoaded("Common"));
  EXPECT_FALSE(UIBoard::CreateInstance());
  EXPECT_THROW(UiPackages().Load("UI/Nothing"), MissingObject);
}

TEST_F(WidgetPackage, KeysAreTranslatedInNestedComponentsAndLiteralsAreNot) {
  stage.translate = [](const std::string& key) { return "<" + key + ">"; };
  // Made after translate is set, so that its texts pass through the function.
  const Ref<UIBoard> translated = UIBoard::CreateInstance();
  EXPECT_EQ(translated->FindChild("jump/_title").As<Label>()->Text(), "<LB_Yes>");
  EXPECT_EQ(translated->tile->Title(), "Tile");
}

TEST_F(WidgetPackage, PagesChangeChildrenAndKeepThemAnchored) {
  Singleton<Screen>().Resize(2400, 1080);
  // The figures fit a stage of 1600 by 720 units, which is the screen's size divided by 1.5.
  EXPECT_EQ(board->jump->Box().Max(), (Vec2{1590, 710}));
  EXPECT_EQ(board->left->Position(), (Vec2{0, 520}));

  board->state->Select("busy");
  EXPECT_EQ(Centre(board->tile), (Vec2{900, 360}));
  EXPECT_EQ(board->tile->Title(), "Busy");
  board->state->Select(2);
  EXPECT_FALSE(board->tile->Showing());
  game.Run(1.5f);
  EXPECT_NEAR(board->toggle->alpha, 0.5f, 0.01f);

  // Going back restores place, title and alpha at once; no frame runs before the checks.
  board->state->Select("idle");
  EXPECT_TRUE(board->tile->Showing());
  EXPECT_EQ(Centre(board->tile), (Vec2{800, 360}));
  EXPECT_EQ(board->tile->Title(), "Tile");
  EXPECT_EQ(board->toggle->alpha, 1);
  EXPECT_THROW(board->state->Select(3), MissingObject);
}

TEST_F(WidgetPackage, ATransitionWaitsRepeatsAndCompletesOnce) {
  // Two runs after a wait of half a second. At 0.9 seconds the first is 0.4 in, hence -40; at 2.4
  // the second is 0.9 in, hence -90. The note comes once, after both.
  board->hop->Play(2, 0.5f, Note("done"));
  game.Run(0.9f);
  EXPECT_NEAR(board->tile->offset.y, -40, 0.1f);
  EXPECT_FALSE(board->tile->greyed);
  game.Run(1.5f);
  EXPECT_NEAR(board->tile->offset.y, -90, 0.1f);
  EXPECT_THAT(notes, IsEmpty());
  game.Run(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("done"));

  // Cleared by hand, so the true found below must come from the second play.
  board->tile->greyed = false;
  board->hop->Play(Note("stopped"));
  EXPECT_EQ(board->tile->offset.y, 0);
  // Leaves the tile at the end values, -100 and greyed, but drops the callback.
  board->hop->Stop();
  game.Run(2);
  EXPECT_EQ(board->tile->offset.y, -100);
  EXPECT_TRUE(board->tile->greyed);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WidgetPackage, SettingABarEndsItsGlide) {
  TweenBar(*board->slide, 5, 1).OnComplete(Note("full"));
  game.Run(0.5f);
  EXPECT_NEAR(board->slide->FindChild("_bar")->Size().x, 200, 9);
  board->slide->SetValue(1);
  // Long enough for the old glide to have reached 5 and noted "full" had it gone on.
  game.Run(1);
  EXPECT_EQ(board->slide->GetValue(), 1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WidgetPackage, ATimerRunsItsCountAndRestartsWhenAddedAgain) {
  const Action tick = Note("tick");
  stage.timers.Add(1, 5, tick);
  game.Run(2.5f);
  // The same action replaces its timer instead of adding one. Ticks came at 1 and 2 seconds; the
  // next is due at 3.5, so there are still two at 3.4. The new count of two then makes four.
  stage.timers.Add(1, 2, tick);
  game.Run(0.9f);
  EXPECT_EQ(notes.size(), 2U);
  game.Run(5);
  EXPECT_EQ(notes.size(), 4U);
  EXPECT_FALSE(stage.timers.Has(tick));
}

TEST_F(WidgetPackage, AHostedObjectGoesWithItsGraph) {
  const Ref<Object> first = Object::Create("first");
  const Ref<Object> second = Object::Create("second");
  board->holder->Host(first);
  // A holder has one hosted object, so taking the second destroys the first.
  board->holder->Host(second);
  game.RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  board->Dispose();
  game.RunFrames(1);
  EXPECT_FALSE(second);
}

TEST_F(WidgetPackage, LongTextsShrinkOverflowOrGrowTheirBox) {
  Label& label = *board->text;
  // One long word, a text that breaks at spaces, and one without any spaces.
  for (const char* text :
       {"Geschwindigkeitsbegrenzung", "a few words that need more than two lines",
        "ここをタップして、つぎのステージへすすみましょう。"}) {
    label.SetAutoSize(AutoSize::Shrink);
    label.SetText(text);
    EXPECT_LE(label.TextSize().x, 200) << text;
    EXPECT_LE(label.TextSize().y, 70) << text;
    label.SetAutoSize(AutoSize::None);
    EXPECT_GT(label.TextSize().y, 70) << text;
  }
  label.SetAutoSize(AutoSize::Both);
  EXPECT_GT(label.Size().x, 600);
  // The box grows to the left, and its right edge stays in place.
  EXPECT_FLOAT_EQ(label.Box().Max().x, 1280);
}

TEST_F(WidgetPackage, BracketTagsNestAndStrayOnesStayText) {
  // A closing tag with nothing to close disappears, while the unknown [x], the <br> and the lone
  // bracket must come out as plain characters.
  const std::string markup =
      TagParser().Parse("[/size]a[color=#f00][size=9]b[/size]c[/color][x]<br>[");
  std::string plain;
  std::string red;
  for (const TextRun& run : ParseMarkup(markup, 20)) {
    plain += run.text;
    if (run.color == Color{1, 0, 0, 1}) red += run.text;
    // The size returns to 20 after "b" while the color lasts through "c", so the tags nest. Empty
    // runs are not checked.
    if (!run.text.empty()) EXPECT_EQ(run.size, run.text == "b" ? 9 : 20);
  }
  EXPECT_EQ(plain, "abc[x]<br>[");
  EXPECT_EQ(red, "bc");
}

}  // namespace
}  // namespace engine
