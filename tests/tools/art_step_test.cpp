/*
 * Compiles small SVG files into a temporary folder and checks the sprites, the messages for broken
 * art and the packing of atlases. CompileGroups returns the faults of the build, none when all is
 * well, and a real engine then loads the sprites from the output. The layout test calls
 * LayOutAtlas directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "tools/content/art/atlas_layout.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test has fresh folders, but a second compile in the same test overwrites b.svg, so it sees
// only its own groups.
class ArtStep : public testing::Test {
 protected:
  // The groups begin on line 2.
  std::vector<std::string> CompileGroups(const std::string& groups) {
    // Folder, file and id make up a sprite's name: the group "ink" becomes "a/b/ink".
    std::filesystem::create_directories(source.Path() + "/art/a");
    ReplaceFile(
        source.Path() + "/art/a/b.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>\n" + groups + "</svg>");
    Build build(source.Path(), output.Path());
    CompileArt(build);
    return build.Finish();
  }

  const TemporaryFolder source;
  const TemporaryFolder output;
};

TEST_F(ArtStep, MeasuresASpriteByItsInkOrItsBox) {
  ASSERT_THAT(CompileGroups(R"svg(
      <defs><rect id="r" width="20" height="10" stroke="red" stroke-width="4"/></defs>
      <g id="ink" transform="translate(30 40)" data-pivot="40 50"><use href="#r"/></g>
      <g id="outside" transform="translate(-50 140)"><use href="#r"/></g>
      <g id="tile" data-box="2 2 8 6"><use href="#r"/></g>)svg"),
              ElementsAre());
  const Engine engine({.resourceFolders = {output.Path()}});
  const auto ink = RequireAsset<Sprite>("a/b/ink");
  // The stroke adds 2 on each side, so 20 by 10 becomes 24 by 14. Moved by (30, 40), the ink
  // starts at (28, 38), which is (-12, -12) from the pivot at (40, 50).
  EXPECT_EQ(ink->Frame(), (Rect{-12, -12, 24, 14}));
  EXPECT_FALSE(ink->abuts);
  // Ink beyond the 100 by 100 page is measured whole, not cut off.
  EXPECT_EQ(RequireAsset<Sprite>("a/b/outside")->size, ink->size);
  const auto tile = RequireAsset<Sprite>("a/b/tile");
  // The box sets the size in place of the ink and, without a pivot, is centred: 8 by 6 starts at
  // (-4, -3).
  EXPECT_EQ(tile->Frame(), (Rect{-4, -3, 8, 6}));
  EXPECT_TRUE(tile->abuts && tile->opaque);
  // A shape in defs is there to be used by others and makes no sprite.
  EXPECT_EQ(LoadAsset<Sprite>("a/b/r"), nullptr);
}

TEST_F(ArtStep, RefusesBrokenArtWithItsLine) {
  for (const auto& [groups, fault] : {
           std::pair{"<g id='a'/>", "b.svg:2: the sprite \"a\" is empty"},
           {"<g id='a'/>\n<g id='a'/>", "b.svg:3: the id \"a\" is used twice"},
           {"<g id='a'>\n\n<rect fill='url(#no)'/></g>", "b.svg:4: nothing has the id \"no\""},
           {"<g id='a' data-box='0 0 9'/>", "b.svg:2: data-box must be 4 numbers"},
           {"<g id='a' data-box='0 0 9000 9'/>", "b.svg:2: a sprite's sides"},
           {"<g id='a' data-box='0 0 9 9' data-slice='5 0 4 0'/>", "b.svg:2: data-slice leaves"},
           {"\n<g id='a'></h>", "b.svg:3: "},
       }) {
    // Exactly one message is allowed, so a follow-up fault from the same mistake fails too.
    EXPECT_THAT(CompileGroups(groups), ElementsAre(HasSubstr(fault)));
  }
}

TEST(AtlasLayout, KeepsSpritesApartAndInsideTheirPages) {
  std::vector<PixelBox> sizes{{0, 0, 3000, 20}, {0, 0, 500, 500}};
  // Varied but repeatable sizes: i = 10 gives 71 by 31.
  for (int i = 1; i < 120; ++i) sizes.push_back({0, 0, 1 + i * 37 % 300, 1 + i * 53 % 250});
  const AtlasLayout layout = LayOutAtlas(sizes);
  for (size_t i = 0; i < sizes.size(); ++i) {
    const AtlasLayout::Slot& a = layout.slots[i];
    // Strictly less, so at least one pixel stays free at the right and bottom edges.
    EXPECT_LT(a.x + sizes[i].width, layout.pages[a.page].width);
    EXPECT_LT(a.y + sizes[i].height, layout.pages[a.page].height);
    for (size_t j = 0; j < i; ++j) {
      const AtlasLayout::Slot& b = layout.slots[j];
      // Sprites that share a page need a free pixel between them in one direction: beside one at x
      // 0 and 20 wide, the next starts at 21 or later.
      EXPECT_TRUE(a.page != b.page || a.x > b.x + sizes[j].width || b.x > a.x + sizes[i].width ||
                  a.y > b.y + sizes[j].height || b.y > a.y + sizes[i].height)
          << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace content
