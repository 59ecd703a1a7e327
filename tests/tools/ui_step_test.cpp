/*
 * Compiles small UI packages from a temporary folder and checks the list of faults that comes
 * back, or the C++ headers written from the same sources. The fixture lays down a package Shop
 * with one component, Base; each test writes further components beside it and calls Failures,
 * which compiles the folder as it stands at that moment. Writing a file again replaces it, which
 * the loops rely on. Googletest builds a new fixture for each test, so nothing carries over
 * between them.
 */
#include <gmock/gmock.h>

#include "tests/support/test_engine.h"
#include "tools/content/steps.h"
#include "tools/uigen/skin_writer.h"

namespace content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class UiStep : public testing::Test {
 protected:
  UiStep() {
    Write("package.xml", R"(<package id="shop0000"/>)");
    Write("Base.xml",
          R"(<button><label name="_title"/><controller name="look" pages="2"/></button>)");
  }

  std::string Folder() const { return source_.Path() + "/ui"; }
  // Creating the folder again does no harm when it is there, so the constructor and the tests can
  // call this in any order.
  void Write(const std::string& file, std::string_view text) const {
    std::filesystem::create_directories(Folder() + "/Shop");
    engine::ReplaceFile(Folder() + "/Shop/" + file, text);
  }
  // Compiles all that has been written so far; an empty list means that no fault was found.
  std::vector<std::string> Failures() const {
    return Compile(source_.Path(), output_.Path(), engine::TestResourceFolders());
  }

 private:
  engine::TemporaryFolder source_;
  engine::TemporaryFolder output_;
};

TEST_F(UiStep, RefusesAFaultWithItsFileLineAndReason) {
  // Each element is put alone into a panel whose controller state has the pages off and on. An
  // attribute such as src.state holds one value for each page, parted by "|": in
  // "ui/kit/well|ui/kit/nothing" the value for off is fine and the one for on is the fault.
  const std::vector<std::pair<std::string, std::string>> faults{
      {R"(<image src="ui/kit/nothing"/>)", "unknown sprite"},
      {R"(<image src.state="ui/kit/well|ui/kit/nothing"/>)", "unknown sprite"},
      {R"(<loader url="ui://Shop/Nothing"/>)", "ui://Shop/Nothing"},
      {R"(<Nothing/>)", "unknown component 'Nothing'"},
      {R"(<Frame/>)", "contains or extends itself"},
      {R"(<Base title="LB_Nothing"/>)", "unknown text key"},
      {R"(<Base pages.state="|look:2"/>)", "page \"2\""},
      {R"(<Base><set of="_nothing" alpha="0"/></Base>)", "_nothing"},
      {R"(<label style="nothing"/>)", "unknown style"},
      {R"(<label src="ui/kit/well"/>)", "no attribute 'src'"},
      {R"(<graph size="1 2 3"/>)", "no value for 'size'"},
      {R"(<graph show="state:maybe"/>)", "page \"maybe\""},
      {R"(<graph alpha.mood="0|1"/>)", "controller \"mood\""},
      {R"(<transition name="t"><track of="x" alpha="0:1"/></transition>)", "child \"x\""},
      {R"(<transition name="t"><track alpha="0:1 sideways"/></transition>)",
       "no value for 'alpha'"},
      {R"(<transition name="t" repeat="1"/>)", "no attribute 'repeat'"},
  };
  for (const auto& [element, reason] : faults) {
    Write("Frame.xml",
          "<panel><controller name=\"state\" pages=\"off on\"/>\n" + element + "</panel>");
    const char* place = element == "<Frame/>" ? "Frame.xml:1:" : "Frame.xml:2:";
    // ElementsAre with one matcher allows one failure and no more, so a fault must not bring
    // others in its wake.
    EXPECT_THAT(Failures(), ElementsAre(AllOf(HasSubstr(place), HasSubstr(reason)))) << element;
  }
}

// Whatever stands after a component's root element would be lost without a word.
TEST_F(UiStep, RefusesAnythingButCommentsAfterAComponent) {
  for (const auto& [tail, fault] :
       {std::pair{"\n<!-- kept aside -->\n  \n", ""},
        {"\n<label name=\"late\"/>", "Frame.xml:2: <label> after </panel>"},
        {"<!-- a -->\n\n  late words\n", "Frame.xml:3: text after </panel>"}}) {
    Write("Frame.xml", std::string("<panel><label name=\"title\"/></panel>") + tail);
    if (std::string_view(fault).empty()) {
      EXPECT_THAT(Failures(), IsEmpty());
    } else {
      EXPECT_THAT(Failures(), ElementsAre(HasSubstr(fault))) << tail;
    }
  }
}

TEST_F(UiStep, AnHeirGetsInheritedMembersAndABaseForItsLogic) {
  // Buy changes the _title it inherits and puts a new label in front of it, so this covers both
  // ways of altering a base.
  Write("Buy.xml", R"(<button id="b" extends="Base" logic="ui/buy.h">
                        <set of="_title" font="40"/><label name="price" before="_title"/>
                      </button>)");
  Write("Row.xml", R"(<panel id="r"><Buy name="buy"/><Base name="plain"/></panel>)");
  EXPECT_THAT(Failures(), IsEmpty());

  const uigen::UiSources sources(Folder());
  auto files = uigen::WriteSkins(sources, sources.Packages().at("Shop"));
  // Because Buy names a logic header, its generated class is called UIBuyBase and leaves the name
  // UIBuy to that logic. The inherited controller look gets a member; _title must not appear at
  // all.
  EXPECT_THAT(files["UIBuy.h"],
              AllOf(HasSubstr("class UIBuyBase : public engine::Button"), HasSubstr("> look;"),
                    HasSubstr("Label> price;"), Not(HasSubstr("_title"))));
  // Row holds Buy by its logic class and so needs its header, while Base has no logic and is held
  // as a plain engine::Button.
  EXPECT_THAT(files["UIRow.h"], AllOf(HasSubstr("\"ui/buy.h\""), HasSubstr("<UIBuy> buy;"),
                                      HasSubstr("<engine::Button> plain;")));
}

}  // namespace
}  // namespace content
