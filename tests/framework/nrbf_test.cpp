/*
 * Checks the reader and writer for .NET binary object graphs against a fixture file, against
 * streams built byte by byte, and against damaged input. The fixture is read, summed up as one
 * line of text, written again and read again, so a loss on either side changes the text. The
 * hand-built streams cover the exact bytes written, legal layouts the writer does not use, and
 * lengths or ids that cannot be right. Input that is refused must end in a FormatError.
 */
#include <gtest/gtest.h>

#include "framework/nrbf/graph.h"
#include "tests/support/test_engine.h"

namespace quib::nrbf {
namespace {

std::string Fixture() {
  // If the fixture cannot be read, the result is an empty text, which Read refuses.
  return engine::ReadFile(engine::TestSourcePath("framework/fixtures/LevelManager")).value_or("");
}

// Hand-assembled streams, for what our own writer never produces.
struct Bytes {
  // Writes the stream header: record 0, the root's id 1, the header id -1 and format version 1.0.
  Bytes() { Tag(0).Int(1).Int(-1).Int(1).Int(0); }
  Bytes& Tag(int value) {
    data.push_back(static_cast<char>(value));
    return *this;
  }
  // Puts the low byte first; the cast in Tag keeps just the lowest 8 bits of each shifted value.
  // So 300 becomes 44, 1, 0, 0, and -1 becomes four bytes of 255.
  Bytes& Int(int32_t value) { return Tag(value).Tag(value >> 8).Tag(value >> 16).Tag(value >> 24); }
  // The length is written as a single byte, which in this format holds for texts of up to 127
  // bytes; longer ones would need more length bytes.
  Bytes& Text(std::string_view text) {
    Tag(static_cast<int>(text.size())).data.append(text);
    return *this;
  }
  // Record 11 marks the end of the message.
  std::string End() { return Tag(11).data; }
  std::string data;
};

// Boils a graph down to one line. Absent numbers show as -1, and " null" marks a level whose
// _IsAdUnload holds no value, so a lost null is noticed as well as a lost value.
std::string Summary(const Graph& graph) {
  const ObjectView player = graph.Root("varnok.UserPlayerInfo");
  std::string text = "world " + std::to_string(player.Int("_lastSelectWorld").value_or(-1));
  if (player.Int("_lastSelectLevel")) text += " level";
  for (const ObjectView level : player.List("_levelInfos", "varnok.UserLevelInfo")) {
    text += "; " + std::to_string(level.Int("_typeId").value_or(-1));
    if (level.Bool("_IsCompleted").value_or(false)) text += " complete";
    if (level.Bool("_IsSelectLevel").value_or(false)) text += " selected";
    if (!level.Bool("_IsAdUnload")) text += " null";
    for (const ObjectView item : level.List("_levelItems", "varnok.UserLevelItem")) {
      text += " " + std::to_string(item.Int("_typeId").value_or(-1));
    }
  }
  return text;
}

TEST(Nrbf, ReadsAnotherWritersFileAndItsOwnCopyOfIt) {
  const std::string expected = "world 0; 1 complete 800 801 802; 2 complete 801; 3 selected null";
  const Graph graph = Read(Fixture());
  EXPECT_EQ(Summary(graph), expected);
  EXPECT_EQ(Summary(Read(Write(graph))), expected);
  EXPECT_THROW(graph.Root("varnok.UserLevelInfo"), FormatError);
  // The member exists but holds a number, and asking for it as a bool is an error rather than an
  // empty result.
  EXPECT_THROW(graph.Root("varnok.UserPlayerInfo").Bool("_lastSelectWorld"), FormatError);
}

TEST(Nrbf, WritesListsAndNullablesInThePublishedForm) {
  const std::string list_class =
      "System.Collections.Generic.List`1[[I, " + std::string(Graph::kLibrary) + "]]";
  const std::string flag_class =
      "System.Nullable`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";
  Graph graph;
  // Ids follow the order of adding: the items are 1 and 2, the list takes 3 for its storage and 4
  // for itself, the root is 5 and the library 6.
  const Value first = graph.AddObject("I", {NullableBool("f", true)});
  const Value second = graph.AddObject("I", {NullableBool("f", std::nullopt)});
  graph.SetRoot(graph.AddObject("R", {graph.AddList("l", "I", {first, second})}));

  Bytes bytes;
  // Byte 0 is the header's record type, so byte 1 is the lowest byte of the root's id, which the
  // constructor had set to 1.
  bytes.data[1] = 5;  // The root's id.
  bytes.Tag(12).Int(6).Text(Graph::kLibrary);
  bytes.Tag(5).Int(5).Text("R").Int(1).Text("l").Tag(3).Text(list_class).Int(6).Tag(9).Int(4);
  // The first item spells out its class and holds a typed bool.
  bytes.Tag(5).Int(1).Text("I").Int(1).Text("f").Tag(3).Text(flag_class).Int(6);
  bytes.Tag(8).Tag(1).Tag(1);
  // The second item points back to object 1 for its class instead of repeating it, and its empty
  // flag is a null record.
  bytes.Tag(1).Int(2).Int(1).Tag(10);
  // The storage is an array of two references, to 1 and 2; the list after it holds a reference to
  // 3, then its size 2 and its version 2.
  bytes.Tag(7).Int(3).Tag(0).Int(1).Int(2).Tag(4).Text("I").Int(6).Tag(9).Int(1).Tag(9).Int(2);
  bytes.Tag(4).Int(4).Text(list_class).Int(3).Text("_items").Text("_size").Text("_version");
  bytes.Tag(4).Tag(0).Tag(0).Text("I[]").Int(6).Tag(8).Tag(8).Tag(9).Int(3).Int(2).Int(2);
  EXPECT_EQ(Write(graph), bytes.End());
}

TEST(Nrbf, AcceptsAnyRecordOrderNullRunsAndUnknownMembers) {
  Bytes bytes;
  bytes.Tag(16).Int(3).Int(300);  // The storage comes first, with its one item defined inside it.
  bytes.Tag(12).Int(9).Text("Another library");
  bytes.Tag(5).Int(4).Text("I").Int(3).Text("when").Text("note").Text("n");
  bytes.Tag(0).Tag(1).Tag(0).Tag(13).Tag(8).Int(9).Int(0).Int(0).Tag(6).Int(5).Text("hi").Int(42);
  // One item, one run of 9 nulls and one of 290 fill the 300 slots exactly.
  bytes.Tag(13).Tag(9).Tag(14).Int(290);
  // The list gives its size as 1, and that decides how many items are seen, not the 300 slots of
  // storage.
  bytes.Tag(2).Int(2).Text("List").Int(2).Text("_items").Text("_size").Tag(9).Int(3).Int(1);
  bytes.Tag(3).Int(1).Text("R").Int(1).Text("l").Int(9).Tag(9).Int(2);

  const Graph graph = Read(bytes.End());
  const auto items = graph.Root("R").List("l", "I");
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items[0].Int("n"), 42);
}

TEST(Nrbf, RefusesHostileStreams) {
  Bytes nested;
  // Opens 4999 arrays of one element, each holding the next, so that reading them needs a limit on
  // depth.
  for (int id = 1; id < 5000; ++id) nested.Tag(16).Int(id).Int(1);
  // Most cases claim far more than the stream holds. In the huge text, the five length bytes carry
  // 7 bits each and come to 2147483647. The null run of 3 overshoots an array of 2 slots.
  const std::pair<const char*, std::string> cases[] = {
      {"huge array", Bytes().Tag(15).Int(1).Int(INT32_MAX).Tag(8).End()},
      {"huge null run", Bytes().Tag(16).Int(1).Int(INT32_MAX).Tag(14).Int(INT32_MAX).End()},
      {"run past the array", Bytes().Tag(16).Int(1).Int(2).Tag(13).Tag(3).End()},
      {"negative length", Bytes().Tag(16).Int(1).Int(-1).End()},
      {"huge text", Bytes().Tag(6).Int(1).Int(-1).Tag(7).End()},
      {"huge class", Bytes().Tag(4).Int(1).Text("C").Int(INT32_MAX).End()},
      {"dangling reference", Bytes().Tag(16).Int(1).Int(1).Tag(9).Int(7).End()},
      {"unknown class", Bytes().Tag(1).Int(1).Int(7).End()},
      {"id used twice", Bytes().Tag(6).Int(1).Text("a").Tag(6).Int(1).Text("b").End()},
      {"no root", Bytes().End()},
      {"deep nesting", nested.Tag(10).End()},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(Read(bytes), FormatError) << name;
}

TEST(Nrbf, DamageGivesAFormatErrorOrDataButNothingWorse) {
  const std::string whole = Fixture();
  for (size_t at = 0; at < whole.size(); ++at) {
    // The end record comes last, so a file cut short at any byte must be noticed.
    EXPECT_THROW(Read(whole.substr(0, at)), FormatError) << at;
    std::string damaged = whole;
    // Flips all 8 bits of one byte. The change may still give a readable graph, so the summary is
    // run too: a wrong type can surface as late as when a member is asked for. Any exception other
    // than a FormatError fails the test.
    damaged[at] = static_cast<char>(~damaged[at]);
    try {
      Summary(Read(damaged));
    } catch (const FormatError&) {
      continue;
    }
  }
}

}  // namespace
}  // namespace quib::nrbf
