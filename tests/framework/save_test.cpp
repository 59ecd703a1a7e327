/*
 * Tests that saved data survives restarts, damaged files, full disks and killed processes.
 * Preferences live in memory and go to one JSON file, while progress goes to a separate binary
 * file. A restart of the test engine makes the next access read from disk again, which is how the
 * tests compare memory with what was stored. Damaged files are set aside under a numbered name
 * before a fresh one is written, and trouble that the player should hear of is queued to be taken
 * once.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "framework/save/file_utils.h"
#include "framework/save/prefs_manager.h"
#include "framework/save/save_trouble.h"
#include "framework/save/stored_dictionary.h"
#include "tests/support/full_disk.h"
#include "tests/support/immutable.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// What a fresh save looks like: the five lists, present and in this order even when empty.
constexpr char kEmptyModel[] =
    R"({"StringData":[],"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";

class SaveFile : public testing::Test {
 protected:
  static PrefsManager& Prefs() { return PrefsManager::inst(); }
  static std::string Path() { return DataPath("prefsData.txt"); }
  static std::string Stored() { return ReadFile(Path()).value_or("(no file)"); }

  TestEngine game;
};

TEST_F(SaveFile, IsWrittenOnlyOnRequestAndInItsFixedForm) {
  Prefs().Initialize(false);
  Prefs().SetInt("b", 1);
  Prefs().SetInt("a", 2);
  // Setting a key again changes it in place, so "b" stays ahead of "a" in the file.
  Prefs().SetInt("b", -3);
  // An array is stored as text, "3,1,2", in the list of strings, so it does not clash with the int
  // of the same name.
  Prefs().SetIntArray("b", {3, 1, 2});
  Prefs().SetUint("u", 4'000'000'000);
  Prefs().SetBool("f", true);
  // Initialize has written the empty model, but with false the values set since then stay in
  // memory until a save is asked for.
  EXPECT_EQ(Stored(), kEmptyModel);
  Prefs().ManualySave();
  EXPECT_EQ(Stored(), R"({"StringData":[{"Key":"b","Value":"3,1,2"}],)"
                      R"("IntData":[{"Key":"b","Value":-3},{"Key":"a","Value":2}],)"
                      R"("UintData":[{"Key":"u","Value":4000000000}],"FloatData":[],)"
                      R"("BoolData":[{"Key":"f","Value":true}]})");
  game.Restart();
  EXPECT_EQ(Prefs().GetInt("b"), -3);
  EXPECT_THAT(Prefs().GetIntArray("b"), ElementsAre(3, 1, 2));
  EXPECT_EQ(Prefs().GetUint("u"), 4'000'000'000);
  // The key exists as an unsigned number only, so the search for an int misses it and returns the
  // default 9.
  EXPECT_EQ(Prefs().GetInt("u", 9), 9);
}

TEST_F(SaveFile, KeepsWhatAnotherWriterStored) {
  ReplaceFile(Path(), R"({"Extra": {"b": [1]}, "FloatData": [{"Value": 0.25, "Key": "x"}],
      "StringData": [{"Key": "gaps", "Value": "1,,2"}, {"Key": "none", "Value": ""}],
      "IntData": [], "UintData": [], "BoolData": []})");
  // As strings the gap is an empty piece, but as ints one unreadable piece empties the whole array
  // instead of shifting the rest.
  EXPECT_THAT(Prefs().GetStringArray("gaps"), ElementsAre("1", "", "2"));
  EXPECT_THAT(Prefs().GetIntArray("gaps"), IsEmpty());
  EXPECT_THAT(Prefs().GetStringArray("none"), IsEmpty());
  // No Initialize(false) came before, so this set writes the file by itself. The rewrite puts Key
  // before Value and moves the unknown "Extra" behind the five lists.
  Prefs().SetBool("saved at once", true);
  EXPECT_THAT(Stored(), testing::HasSubstr(R"([{"Key":"x","Value":0.25}])"));
  EXPECT_THAT(Stored(), testing::EndsWith(R"(,"Extra":{"b":[1]}})"));
  EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));
}

// Each damaged file is set aside as it stands, beside the earlier ones, of which the newest stay.
TEST_F(SaveFile, ADamagedOneIsSetAsideBeforeStartingAfresh) {
  // The file as a whole is valid JSON; it is the dictionary inside the string that breaks off, so
  // the check has to look into the value of char_item.
  const std::string cutShort = std::string(R"({"StringData":[{"Key":"char_item","Value":")") +
                               R"({\"1\":25,\"2\":30,\"3)" + R"("}],"IntData":[],"UintData":[],)" +
                               R"("FloatData":[],"BoolData":[]})";
  // Whole, but not as the game writes it: the gems would be lost at the next save.
  const std::string misshapen = std::string(R"({"StringData":[{"Key":"char_item","Value":")") +
                                R"({\"1\":250,\"11\":\"30\"})" +
                                R"("}],"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";
  // The game never writes a count below 0.
  const std::string negative = std::string(R"({"StringData":[{"Key":"char_item","Value":")") +
                               R"({\"1\":250,\"11\":-100,\"12\":-50})" +
                               R"("}],"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})";
  // These are cut text, a wrong top level, bytes that are not UTF-8, values of the wrong type,
  // missing or misspelt lists, and the three broken dictionaries above.
  const std::vector<std::string> damages = {
      "",
      R"({"IntData":[{"Key":"a","Val)",
      "[]",
      "\xff\xfe",
      R"({"IntData":[{"Key":"a","Value":"1"}]})",
      R"({"UintData":[{"Key":"a","Value":-1}]})",
      "{}",
      R"({"a":"b"})",
      R"({"stringData":[],"intData":[],"uintData":[],"floatData":[],"boolData":[]})",
      R"({"StringData":{},"IntData":[],"UintData":[],"FloatData":[],"BoolData":[]})",
      cutShort,
      misshapen,
      negative,
  };
  for (const std::string& damaged : damages) {
    // Restarting comes first, so that the next read of the preferences finds the file put in place
    // here and not the values of the round before.
    game.Restart();
    ReplaceFile(Path(), damaged);
    EXPECT_EQ(Prefs().GetInt("a", 5), 5) << damaged;
    EXPECT_EQ(Stored(), kEmptyModel);
    EXPECT_TRUE(game.Logged("prefsData.txt is damaged")) << damaged;
  }
  // All but the newest five copies have gone, and no copy was ever written over.
  EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));
  for (std::size_t copy = 1; copy < damages.size(); ++copy) {
    const std::optional<std::string> kept = ReadFile(Path() + ".damaged." + std::to_string(copy));
    // The 13 files become ".damaged" and ".damaged.1" to ".damaged.12". A copy is gone if its
    // number plus 5 is below 13, so 1 to 7 are missing and 8 to 12 hold the damage with the same
    // index.
    EXPECT_EQ(kept, copy + 5 < damages.size() ? std::nullopt : std::optional(damages[copy]))
        << copy;
  }
}

TEST_F(SaveFile, OneThatIsNoPlainFileIsSetAsideUntouchedAndNeverWaitedOn) {
  namespace fs = std::filesystem;
  // Opening a pipe that has no writer would block, and reading the endless device would not end,
  // so the kind and the size must be checked before reading.
  const std::pair<const char*, std::function<void()>> kinds[] = {
      {"folder", [] { fs::create_directories(Path() + "/inside"); }},
      {"fifo", [] { ASSERT_EQ(mkfifo(Path().c_str(), 0644), 0); }},
      {"endless", [] { fs::create_symlink("/dev/zero", Path()); }},
      {"too large", [] { fs::resize_file(Path(), kLargestReadBytes + 1); }},
  };
  for (const auto& [kind, make] : kinds) {
    game.Restart();
    // Takes away the plain file left by the round before, since a pipe or a link cannot be made
    // where something already exists.
    fs::remove(Path());
    // Resizing needs an existing file, which is then stretched to one byte over the limit.
    if (std::string_view(kind) == "too large") ReplaceFile(Path(), "");
    make();
    // Looks at the entry itself and does not follow a link. Finding the same type under the new
    // name shows that it was moved, not copied from or read.
    const fs::file_type type = fs::symlink_status(Path()).type();
    EXPECT_THROW(FileUtils::ReadDataFile("prefsData.txt"), std::runtime_error) << kind;
    Prefs().Initialize(false);
    EXPECT_EQ(Prefs().GetInt("a", 5), 5);
    EXPECT_EQ(Stored(), kEmptyModel);
    EXPECT_EQ(fs::symlink_status(Path() + ".damaged").type(), type) << kind;
    EXPECT_TRUE(game.Logged("prefsData.txt is damaged")) << kind;
    // Frees the name, so the next round's copy gets ".damaged" again and not a numbered one.
    fs::remove_all(Path() + ".damaged");
  }
}

TEST_F(SaveFile, ADamagedOneThatCannotBeSetAsideIsNeitherReadNorWrittenOver) {
  ReplaceFile(Path(), "{}");
  // While this object is held, the file can be neither changed nor renamed, so setting it aside
  // fails.
  const Immutable fixed(Path());
  if (!fixed.Held()) GTEST_SKIP() << "files cannot be made immutable here";
  Prefs().Initialize(false);
  EXPECT_EQ(Prefs().GetInt("a", 5), 5);
  // The value is kept in memory and can be read back, but saving must leave the damaged file
  // alone, as it is the one copy there is.
  Prefs().SetInt("a", 1);
  Prefs().ManualySave();
  EXPECT_EQ(Stored(), "{}");
  EXPECT_EQ(Prefs().GetInt("a"), 1);
  const std::optional<SaveTrouble> trouble = SaveTroubles::inst().TakeUntold();
  ASSERT_TRUE(trouble);
  EXPECT_EQ(trouble->kind, SaveTrouble::Kind::Damaged);
  EXPECT_EQ(trouble->file, "prefsData.txt");
  // Each trouble is handed out once; the second call finds nothing left to tell.
  EXPECT_FALSE(SaveTroubles::inst().TakeUntold());
}

TEST_F(SaveFile, IsWrittenOnceAtTheEndOfAFrameThatAskedForIt) {
  Prefs().Initialize(false);
  int writes = 0;
  // beforeSave runs once for each write, so counting it counts the writes.
  Prefs().beforeSave.Add(Unowned([&writes] { ++writes; }));
  Prefs().SetInt("coins", 1);
  Prefs().SaveSoon();
  // Set after the first request but before the frame ends, so the one write must carry 2 and not
  // 1.
  Prefs().SetInt("coins", 2);
  Prefs().SaveSoon();
  EXPECT_EQ(Stored(), kEmptyModel);
  game.RunFrames(1);
  EXPECT_EQ(writes, 1);
  EXPECT_THAT(Stored(), testing::HasSubstr(R"({"Key":"coins","Value":2})"));
  // The request is used up by the write, and idle frames do not write again.
  game.RunFrames(3);
  EXPECT_EQ(writes, 1);
}

TEST_F(SaveFile, AWriteCutShortAtAnyByteLeavesTheOldFileAndIsReported) {
  const auto progress = [](int world) {
    nrbf::Graph graph;
    graph.SetRoot(graph.AddObject("Root", {nrbf::NullableInt("world", world)}));
    return graph;
  };
  Prefs().Initialize(false);
  Prefs().SetInt("coins", 1);
  EXPECT_FALSE(FileUtils::LoadProtoFile("progress"));
  FileUtils::SaveProtoFile("progress", progress(1));

  // The new text is longer than the empty model because it holds the coins, so every limit in this
  // range cuts it short. sizeof includes the closing zero byte, so the last limit is one more than
  // the old file's length.
  for (rlim_t bytes = 0; bytes <= sizeof kEmptyModel; ++bytes) {
    const FullDisk full(bytes);
    // ManualySave does not throw; it logs and records the trouble. SaveProtoFile leaves the error
    // to its caller.
    Prefs().ManualySave();
    EXPECT_THROW(FileUtils::SaveProtoFile("progress", progress(2)), std::system_error);
    // Checked in each round, so the old file has to be intact after every failed attempt, not just
    // after the last.
    ASSERT_EQ(Stored(), kEmptyModel);
    ASSERT_EQ(FileUtils::LoadProtoFile("progress").value().Root("Root").Int("world"), 1);
  }
  const std::optional<SaveTrouble> trouble = SaveTroubles::inst().TakeUntold();
  ASSERT_TRUE(trouble);
  EXPECT_EQ(trouble->kind, SaveTrouble::Kind::DiskFull);
  EXPECT_TRUE(game.Logged("prefsData.txt cannot be saved"));
}

TEST_F(SaveFile, AKillAtAnyMomentLeavesTheOldStateOrANewOne) {
  // Long enough that a kill often lands in the middle of writing it.
  const std::string filler(1 << 20, 'x');
  const auto progress = [](int saves) {
    nrbf::Graph graph;
    graph.SetRoot(graph.AddObject("Root", {nrbf::NullableInt("saves", saves)}));
    return graph;
  };
  // A fixed seed gives the same delays on each run, though where a kill lands still depends on
  // timing.
  std::mt19937 random(3);
  int saves = 0;
  int progressSaves = 0;
  for (int trial = 0; trial < 40; ++trial) {
    Prefs().Initialize(false);
    Prefs().SetString("filler", filler);
    int finished[2];
    ASSERT_EQ(pipe(finished), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves ever higher numbers until it is killed. It must not leave this loop, or it
    // would go on running the tests as a second process.
    if (child == 0) {
      for (int next = saves + 1;; ++next) {
        Prefs().SetInt("saves", next);
        Prefs().ManualySave();
        FileUtils::SaveProtoFile("progress", progress(next));
        // Sent after both files are saved, so each byte the parent reads stands for a save that
        // must not be lost.
        if (write(finished[1], "", 1) != 1) _exit(1);
      }
    }
    // Waits for a few saves to finish, then kills somewhere in a later one.
    const int awaited = trial % 3;
    char byte;
    for (int done = 0; done < awaited && read(finished[0], &byte, 1) == 1; ++done) {
    }
    usleep(std::uniform_int_distribution(0, 5'000)(random));
    kill(child, SIGKILL);
    // Waits until the child is truly gone, so that nothing writes to the files while they are
    // being checked.
    waitpid(child, nullptr, 0);
    close(finished[0]);
    close(finished[1]);

    // Throws away the parent's own values, so that the checks below read what the child left on
    // disk.
    game.Restart();
    Prefs().Initialize(false);
    // The saves that were reported must be there, and more may be. With saves at 10 and 2 awaited,
    // 12 is the least allowed.
    ASSERT_GE(Prefs().GetInt("saves"), saves + awaited) << trial;
    saves = Prefs().GetInt("saves");
    // At 0 the child was killed before its first save was done, and there is no filler to expect
    // yet.
    if (saves > 0) ASSERT_EQ(Prefs().GetString("filler"), filler) << trial;
    ASSERT_FALSE(std::filesystem::exists(Path() + ".damaged")) << trial;
    if (const std::optional<nrbf::Graph> file = FileUtils::LoadProtoFile("progress")) {
      // Progress is compared with its own last count, because it is written after the preferences
      // and may be one save behind them.
      ASSERT_GE(file->Root("Root").Int("saves").value_or(-1), progressSaves) << trial;
      progressSaves = file->Root("Root").Int("saves").value_or(-1);
    }
  }
}

TEST_F(SaveFile, ACodewordScramblesIt) {
  Prefs().Initialize(true, "ab");
  Prefs().SetString("name", "Zoë");
  // The codeword is combined with the text byte by byte by exclusive or, so the opening brace
  // meets "a" and the quote after it meets "b".
  EXPECT_EQ(Stored().substr(0, 2), (std::string{'{' ^ 'a', '"' ^ 'b'}));
  game.Restart();
  Prefs().Initialize(true, "ab");
  EXPECT_EQ(Prefs().GetString("name"), "Zoë");
}

TEST_F(SaveFile, DictionariesKeepTheirOrderAndWhatCameBeforeAFault) {
  EXPECT_EQ(JsonUtlis::DicToJson(std::map<int, int>{{3, 10}, {11, 5}}), R"({"3":10,"11":5})");
  const auto read = JsonUtlis::JsonToDic<int, int>;
  // Pairs come back in the order of the text, 11 before 3, and not sorted by key.
  EXPECT_THAT(read(R"({"11":5,"3":10})"), ElementsAre(Pair(11, 5), Pair(3, 10)));
  EXPECT_FALSE(game.Logged("@JsonUtlis parse json error !@"));
  EXPECT_THAT(read(""), IsEmpty());
  EXPECT_TRUE(game.Logged("@JsonUtlis parse json error !@"));
  // The faults are a key that is no number, "01", which repeats the key 1, and a value given as
  // text. Reading stops there and keeps the pair before it.
  for (const char* faulty : {R"({"1":5,"x":6})", R"({"1":5,"01":6})", R"({"1":5,"2":"6"})"}) {
    EXPECT_THAT(read(faulty), ElementsAre(Pair(1, 5))) << faulty;
  }

  // Three keys meet two values, so the key 3 has no partner and is dropped; what is written back
  // has two of each.
  const auto lists = Serialization<int, int>::OnAfterDeserialize(
      R"({"keys":[2,1,3],"values":[20,10]})", [](const Value& v) { return v.AsInt(); });
  EXPECT_EQ(lists.OnBeforeSerialize([](int v) { return v; }), R"({"keys":[2,1],"values":[20,10]})");
}

}  // namespace
}  // namespace quib
