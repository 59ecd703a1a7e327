/*
 * Tests small helpers that work on components, colours, object trees and the device. Signpost is
 * registered here with two described fields, which gives the helpers a component to set by name
 * and to search for. Much of the bad input yields a default, such as white, an empty string or
 * null, and the tests pin down where that happens and where an exception comes instead.
 */
#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/render/sprite_renderer.h"
#include "framework/util/component_helper.h"
#include "framework/util/email_tool.h"
#include "framework/util/game_util.h"
#include "framework/util/langue_tool.h"
#include "framework/wiring.h"
#include "skins/Sampler/SamplerBinder.h"
#include "skins/Sampler/UITile.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using testing::ElementsAre;

struct Signpost : Component {
  // The names given here are the ones that SetField and GetPrivateField look up.
  static void Describe(Fields<Signpost>& fields) {
    fields.Add("text", &Signpost::text).Add("arrows", &Signpost::arrows);
  }
  std::string text;
  int arrows = 2;
};
REGISTER_COMPONENT(Signpost);

class Helpers : public testing::Test {
 protected:
  TestEngine game;
};

TEST_F(Helpers, FieldsAreSetByNameOnlyWhenTheTypeFits) {
  auto& sign = Object::Create("sign").Add<Signpost>();
  Component& anonymous = sign;
  // The same string is offered to each name: text takes it, the int keeps its 2 and the unknown
  // name is passed over.
  for (const char* name : {"text", "arrows", "unknown"}) GameUtil::SetField(anonymous, name, "7");
  EXPECT_EQ(sign.text, "7");
  EXPECT_EQ(GameUtil::GetPrivateField<int>(sign, "arrows"), 2);
  EXPECT_EQ(GameUtil::GetPrivateField<int>(sign, "unknown"), 0);

  UI::Sampler::SamplerBinder::BindAll();
  EXPECT_EQ(GameUtil::GetUIURL("UI.Sampler.UITile"), UI::Sampler::UITile::URL);
  // Only the full dotted name is found.
  EXPECT_EQ(GameUtil::GetUIURL("UITile"), "");
}

TEST_F(Helpers, ColoursParseOrFallBackToWhite) {
  EXPECT_EQ(GameUtil::ParseColor("255,128,0", ','), Color::FromRgb(0xff8000));
  EXPECT_EQ(GameUtil::ParseColor("0;0;255;0", ';'), Color::FromRgb(0x0000ff, 0));
  EXPECT_EQ(GameUtil::ParseColor("1,2", ','), Color());
  // Too few parts give white, but a part that is not a number throws.
  EXPECT_THROW(GameUtil::ParseColor("1,2,x", ','), std::invalid_argument);
  EXPECT_EQ(GameUtil::ParseColorByHexadecimal("ed3c65"), Color::FromRgb(0xed3c65));
  EXPECT_EQ(GameUtil::ParseColorByHexadecimal("#f00"), Color::FromRgb(0xff0000));
  // Nothing is logged up to here, so the message below comes from the five-digit string.
  EXPECT_FALSE(game.Logged("fail"));
  EXPECT_EQ(GameUtil::ParseColorByHexadecimal("12345"), Color());
  EXPECT_TRUE(game.Logged("ParseColorByHexadecimal fail"));
}

TEST_F(Helpers, AGuardRecordsTheExceptionAndGivesTheDefault) {
  std::string recorded;
  FrameworkWiring::Get().onCaughtException.Add(
      {&game, [&](const std::exception& error) { recorded = error.what(); }});
  EXPECT_TRUE(GameUtil::TryCatchAction([] { return true; }));
  EXPECT_FALSE(GameUtil::TryCatchAction([]() -> bool { throw std::runtime_error("no ad"); }));
  EXPECT_EQ(recorded, "no ad");
}

TEST_F(Helpers, AmongSiblingsTheFirstWithTheNameDecides) {
  Object& root = Object::Create("a");
  Object& branch = Object::Create("branch", &root);
  Object::Create("a", &branch);
  Object::Create("a", &branch).Add<Signpost>();
  // Below branch the first "a" has no Signpost, and its sibling that has one is not tried. The
  // root's own name does not end the search.
  EXPECT_FALSE(ComponentHelper::FindComponentsInChildren<Signpost>(root, "a"));
  const auto& later = Object::Create("a", &root).Add<Signpost>();
  EXPECT_EQ(ComponentHelper::FindComponentsInChildren<Signpost>(root, "a"), &later);
  EXPECT_EQ(ComponentHelper::FindComponentsInChildren<Object>(root, "branch"), &branch);

  root.Add<Signpost>();
  // The two are on the second "a" below branch and on later; passing true adds the root's own.
  EXPECT_EQ(ComponentHelper::GetComponentsInChildren<Signpost>(root, false).size(), 2U);
  EXPECT_EQ(ComponentHelper::GetComponentsInChildren<Signpost>(root, true).size(), 3U);
}

TEST_F(Helpers, ItemsBelowAnObjectKeepTheirLayer) {
  Object& brick = TestEngine::Make(R"({"layer": "Item", "children": {
      "coin": {"layer": "Item", "children": {"shine": {"components": {"SpriteRenderer": {}}}}}}})");
  const std::vector<Layer> before = ComponentHelper::GetTransformsLayer(brick);
  ComponentHelper::SetTransformsLayer(brick, "Monster");
  // In the order brick, coin, shine, with 9 for Monster and 20 for Item. The brick changes
  // although it is an Item itself, the coin keeps its layer, and the shine below the coin changes
  // all the same.
  EXPECT_THAT(ComponentHelper::GetTransformsLayer(brick), ElementsAre(9, 20, 9));

  // Unlike SetTransformsLayer this spares no Item, and it sets the sorting layer of the renderer
  // below as well.
  GameUtil::SetLayer(brick, LayerType::Trap, GameDefine::SortingLayer::Role);
  EXPECT_THAT(ComponentHelper::GetTransformsLayer(brick), ElementsAre(14, 14, 14));
  EXPECT_EQ(brick.GetBelow<Renderer>()->SortingLayer(), "Role");
  ComponentHelper::SetTransformsLayer(brick, before);
  EXPECT_EQ(ComponentHelper::GetTransformsLayer(brick), before);
}

TEST_F(Helpers, TheFeedbackMailIsEscapedAndDescribesTheDevice) {
  auto& device = Singleton<Device>();
  std::string link;
  device.onOpenLink.Add({&game, [&](const std::string& opened) { link = opened; }});
  EmailTool::SendEmailCross("a@b.example", "1 + 1", "é&\n");
  // A raw & would end the body field, so it has to be escaped; é becomes its two UTF-8 bytes, C3
  // and A9.
  EXPECT_EQ(link, "mailto:a@b.example?subject=1%20%2B%201&body=%C3%A9%26%0A");

  device.language = "Korean";
  EXPECT_THAT(EmailTool::EmailBody(), testing::EndsWith("\nScreen=1280*720\nLauguage=Korean"));
  EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "kp");
  device.language = "Chinese";
  // Plain "Chinese", with no script named, is answered with English.
  EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "en_US");
}

}  // namespace
}  // namespace quib
