/*
 * Checks the collection, stream, rotation, object tree and class-by-name helpers against small
 * fixed inputs with known results. The list and stream tests work on plain values, while those
 * that create or reflect on objects first build a test engine and keep it alive for the whole
 * test. Random helpers are judged by what they keep, not by the order they give.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/render/sprite_renderer.h"
#include "tests/support/test_engine.h"
#include "varnok/assembly_util.h"
#include "varnok/engine_extension.h"
#include "varnok/game_util.h"

namespace varnok {
namespace {

using namespace CollectionsExtension;
using engine::Object;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(Collections, WrapRoundAndCutAtTheEnd) {
  const std::vector<std::string> list{"a", "b", "c", "d"};
  EXPECT_EQ(GetNextIndex(list, "b"), 2);
  EXPECT_EQ(GetNextIndex(list, "d"), 0);
  EXPECT_EQ(GetNextIndex(list, "absent"), 0);
  EXPECT_THAT(GetCursores(list, 1, 3), ElementsAre(1, 2));
  // The end index is left out, and an end below the start wraps: from 2 the walk passes 3 and 0
  // and stops before 1.
  EXPECT_THAT(GetCursores(list, 2, 1), ElementsAre(2, 3, 0));
  EXPECT_THAT(GetRangeSafe(list, 2, 9), ElementsAre("c", "d"));
  EXPECT_EQ(GameUtil::GetIndex(list, 4), "");
  EXPECT_EQ(Join(std::vector{1, 2, 3}, ","), "1,2,3");
  EXPECT_THAT(GameUtil::CombineArray2List<int>({{2, 1}, {1, 3}}), ElementsAre(2, 1, 3));
  EXPECT_FALSE(isIntersectWith<const char*>({nullptr}, {nullptr}));
  EXPECT_TRUE(GameUtil::CheckArrayLengthEqual(list, std::vector<int>(4)));
  EXPECT_FALSE(GameUtil::CheckArrayLengthEqual(list, std::vector<int>(3)));
}

TEST(Collections, RandomOperationsLoseAndInventNothing) {
  const engine::TestEngine engine;
  const std::vector all{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> list;
  EXPECT_ANY_THROW(GetRandomItem(list));
  for (const int item : all) RandomAdd(list, item);
  const std::vector before = list;
  // With eight items an even shuffle repeats the old order once in 40320 runs.
  EXPECT_NE(RandomList(list), before);
  GameUtil::ListRandom(list);
  // RandomGet has to remove what it returns, or the loop below would not end.
  std::vector<int> drawn;
  while (!list.empty()) drawn.push_back(RandomGet(list));
  EXPECT_THAT(drawn, UnorderedElementsAreArray(all));
  EXPECT_EQ(RandomGet(list), 0);
}

TEST(LibraryGameUtil, CopiesStreamsUpToALimit) {
  for (const auto& [limit, copied] : {std::pair{5000, 5000u}, {-1, 9000u}, {20000, 9000u}}) {
    std::istringstream in(std::string(9000, 'x'));
    std::ostringstream out;
    GameUtil::CopyStream(in, out, limit);
    EXPECT_EQ(out.str().size(), copied);
  }
}

TEST(LibraryGameUtil, RotatesAboutAnyAxisThroughAPoint) {
  // A third of a turn about the diagonal moves x to y, y to z and z to x. The offset from the
  // pivot, (-3, -4, -4), becomes (-4, -3, -4), which is (1, 2, 1).
  const auto turned = GameUtil::V3RotateAround({2, 1, 1}, 120, {1, 1, 1}, {5, 5, 5});
  EXPECT_NEAR(turned.x, 1, 1e-5);
  EXPECT_NEAR(turned.y, 2, 1e-5);
  EXPECT_NEAR(turned.z, 1, 1e-5);
}

TEST(ObjectTree, IsSearchedDepthFirstAndLayeredWithDoublingOrders) {
  engine::TestEngine engine;
  Object& root = Object::Create("x");
  Object& deep = Object::Create("x", &Object::Create("first", &root));
  Object& second = Object::Create("x", &root);
  // The deeper match wins because the branch of the first child is searched before the second
  // child. The root has the same name and is not returned.
  EXPECT_EQ(EngineExtension::FindChild(root, "x"), &deep);
  EXPECT_EQ(Join(root.Children(), "+"), "first+x");

  const auto& deepRenderer = deep.Add<engine::SpriteRenderer>();
  const auto& secondRenderer = second.Add<engine::SpriteRenderer>();
  GameUtil::SetLayer(root, 9, "Role", 3);
  EXPECT_EQ(deep.GetLayer(), 9);
  EXPECT_EQ(deepRenderer.SortingLayer(), "Role");
  // The orders fit twice the parent's plus the place among the siblings: 3 at the root, 6 for the
  // first child, 12 below it, and 7 for the second child.
  EXPECT_EQ(deepRenderer.sortingOrder, 12);
  EXPECT_EQ(secondRenderer.sortingOrder, 7);

  EngineExtension::DestroyChildren(root);
  engine.RunFrames(1);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST(AssemblyUtil, MakesClassesByNameAndSaysWhatIsWrong) {
  const engine::TestEngine engine;
  const auto made = AssemblyUtil::Create<engine::SpriteRenderer>(
      "SpriteRenderer, Quib", engine::Value::Parse(R"({"flipX": true})"));
  EXPECT_TRUE(made->flipX);
  EXPECT_THAT([] { AssemblyUtil::Create<engine::Renderer>("DontDestroyOnLoad"); },
              testing::ThrowsMessage<std::invalid_argument>(
                  testing::StrEq("Reference type 'DontDestroyOnLoad' is invalid.")));
  EXPECT_ANY_THROW(AssemblyUtil::Create<engine::Component>("Absent"));
  EXPECT_ANY_THROW(AssemblyUtil::GetType(""));
  AssemblyUtil::Call(*made, "Jump");
  EXPECT_TRUE(engine.Logged("Method:[Jump] not Found"));
}

}  // namespace
}  // namespace varnok
