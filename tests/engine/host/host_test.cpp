/*
 * Checks what the game keeps on and asks of its host: preferences, the log, links, the language
 * and the data folder. Most tests prepare files in a temporary data folder, let the code under
 * test meet them, and then read the files back. Several make writing fail on purpose, with a full
 * disk or immutable files, to see that the game goes on and leaves what was there. Where the
 * system does not allow immutable files, those tests are skipped.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "engine/host/device.h"
#include "engine/host/folders.h"
#include "engine/host/player_log.h"
#include "engine/host/preferences.h"
#include "tests/support/full_disk.h"
#include "tests/support/immutable.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Preferences, AreOnDiskAtOnce) {
  TestEngine engine;
  Singleton<Preferences>().SetInt("mute", 1);
  Singleton<Preferences>().SetString("error", "a \"quoted\" byte \xff");
  Singleton<Preferences>().SetString("gone", "soon");
  Singleton<Preferences>().Remove("gone");
  // Nothing asks for a save before the restart, so each change must already have been written. The
  // byte \xff is not valid UTF-8 and must not cost the text around it.
  engine.Restart();
  EXPECT_EQ(Singleton<Preferences>().GetInt("mute"), 1);
  EXPECT_THAT(Singleton<Preferences>().GetString("error"), HasSubstr("a \"quoted\" byte"));
  EXPECT_FALSE(Singleton<Preferences>().Has("gone"));
}

TEST(Preferences, ReadAsUnsetFromADamagedFileAndKeepItsBytes) {
  // The flag tells whether the file as a whole is unusable. A member of the wrong type, or a
  // number too large for an int, leaves the rest readable, so that file is not set aside.
  const std::pair<std::string, bool> cases[] = {{"", true},
                                                {"{\"mute\": 1", true},
                                                {"[1]", true},
                                                {R"({"mute": "1"})", false},
                                                {R"({"mute": 99999999999})", false},
                                                {"\xff\xfe", true}};
  for (const auto& [bytes, damaged] : cases) {
    const TestEngine engine;
    // Written before this engine first uses Preferences, so that its first read meets these bytes.
    ReplaceFile(DataPath(Preferences::kFile), bytes);
    EXPECT_EQ(Singleton<Preferences>().GetInt("mute", 7), 7) << bytes;
    // The first save would overwrite the damaged file, so by now its bytes must have been copied
    // aside.
    Singleton<Preferences>().SetInt("mute", 1);
    const std::optional<std::string> kept = ReadFile(DataPath(Preferences::kFile) + ".damaged");
    EXPECT_EQ(kept, damaged ? std::optional(bytes) : std::nullopt) << bytes;
  }
}

TEST(Preferences, AreSavedPastAPipeOrALinkWhereTheirNewCopyGoes) {
  const TestEngine engine;
  const std::string copy = DataPath(Preferences::kFile) + ".tmp";
  const std::string elsewhere = DataPath("elsewhere");
  ReplaceFile(elsewhere, "mine");
  // Opening a pipe to write waits for a reader, and there is none: a save that opened this name as
  // it stands would hang.
  ASSERT_EQ(mkfifo(copy.c_str(), 0644), 0);
  Singleton<Preferences>().SetInt("mute", 1);
  // Throws if the name is still taken, so the first save must also have cleared the pipe away.
  // Writing through the link would change the other file.
  std::filesystem::create_symlink(elsewhere, copy);
  Singleton<Preferences>().SetInt("mute", 2);
  EXPECT_THAT(ReadFile(DataPath(Preferences::kFile)).value_or(""), HasSubstr("2"));
  EXPECT_EQ(ReadFile(elsewhere), "mine");
}

TEST(Preferences, KeepAValueThatCannotBeSavedAndSaySo) {
  const TestEngine engine;
  const FullDisk full(0);
  Singleton<Preferences>().SetInt("mute", 1);
  // The value holds for this run even though the disk has room for nothing.
  EXPECT_EQ(Singleton<Preferences>().GetInt("mute"), 1);
  EXPECT_TRUE(engine.Logged("not saved"));
}

TEST(Preferences, LeaveADamagedFileThatCannotBeSetAsideAsItIs) {
  const TestEngine engine;
  ReplaceFile(DataPath(Preferences::kFile), "[1]");
  // An immutable file can be neither renamed nor written. As its bytes cannot be set aside, the
  // new value stays in memory and the file keeps its content.
  const Immutable fixed(DataPath(Preferences::kFile));
  if (!fixed.Held()) GTEST_SKIP() << "files cannot be made immutable here";
  Singleton<Preferences>().SetInt("mute", 1);
  EXPECT_EQ(Singleton<Preferences>().GetInt("mute"), 1);
  EXPECT_EQ(ReadFile(DataPath(Preferences::kFile)), "[1]");
  EXPECT_TRUE(engine.Logged("changes are not saved"));
}

TEST(PlayerLog, KeepsTheRunBefore) {
  TestEngine engine;
  for (const char* line : {"first run", "second run"}) {
    engine.Restart();
    // Naming the singleton is enough to start the log of this run, which moves the one before to
    // player.old.log. It has to come before the warning it should record.
    Singleton<PlayerLog>();
    LogWarning(line);
  }
  EXPECT_EQ(ReadFile(DataPath("player.log")), "12:00:00 Warning: second run\n");
  EXPECT_EQ(ReadFile(DataPath("player.old.log")), "12:00:00 Warning: first run\n");
}

TEST(Links, OpenOnlyWhenTheyAreLinks) {
  TestEngine engine;
  std::vector<std::string> opened;
  // The handler records what gets past the check in OpenLink. An option, a path, a file URL and an
  // empty string must all stop there.
  Singleton<Device>().onOpenLink.Add(
      {&engine, [&](const std::string& link) { opened.push_back(link); }});
  for (const char* link : {"--manual", "/usr/bin/reboot", "file:///etc/passwd", "", "mailto:a@b"}) {
    OpenLink(link);
  }
  EXPECT_THAT(opened, testing::ElementsAre("mailto:a@b"));
}

TEST(Device, NamesTheLanguageOfALocale) {
  // The language is the part before "_", "-" or ".", and has to match whole: "fra" is not taken
  // for "fr".
  for (const auto& [locale, name] : {std::pair{"ja_JP.UTF-8", "Japanese"},
                                     {"pt-BR", "Portuguese"},
                                     {"C.UTF-8", "English"},
                                     {"fra", "Unknown"}}) {
    EXPECT_EQ(LanguageName(locale), name);
  }
}

TEST(DataFolder, IsMadeOrRefusedByName) {
  const TemporaryFolder home;
  // Both levels are missing and must be made. A plain file in the way is an error that names the
  // path.
  PrepareDataFolder(home.Path() + "/a/b");
  EXPECT_TRUE(std::filesystem::is_empty(home.Path() + "/a/b"));
  ReplaceFile(home.Path() + "/file", "");
  EXPECT_THAT([&] { PrepareDataFolder(home.Path() + "/file"); },
              ThrowsMessage<std::runtime_error>(HasSubstr(home.Path() + "/file")));
}

// As on a read-only mount: the folder and its lock file cannot be changed. A lock file there is
// still held; where there is none, nothing is, and two games share a folder that neither can write.
TEST(DataFolder, IsPlayedFromWhenItIsOnlyRead) {
  for (const bool hasLockFile : {true, false}) {
    const TemporaryFolder folder;
    const std::string lockFile = folder.Path() + "/" + DataFolderLock::kFile;
    if (hasLockFile) ReplaceFile(lockFile, "");
    const Immutable fixedLock(lockFile);
    // Made after the lock file's guard and so released before it, which lets the folder change
    // again before the temporary folder is removed.
    const Immutable fixed(folder.Path());
    if (!fixed.Held()) GTEST_SKIP() << "folders cannot be made immutable here";
    // Kept in an optional outside the assertion, so that the first lock is still held when the
    // second is tried.
    std::optional<DataFolderLock> first;
    ASSERT_NO_THROW(first.emplace(folder.Path())) << hasLockFile;
    if (hasLockFile) {
      EXPECT_THROW(DataFolderLock{folder.Path()}, DataFolderInUse);
    } else {
      EXPECT_NO_THROW(DataFolderLock{folder.Path()});
    }
    EXPECT_NO_THROW(PrepareDataFolder(folder.Path()));
    // The reason is the system's own error, which for an immutable folder is "operation not
    // permitted".
    EXPECT_EQ(ReadOnlyReason(folder.Path()),
              std::make_error_code(std::errc::operation_not_permitted));
    // Neither locking nor preparing may have created the lock file or removed it.
    EXPECT_EQ(std::filesystem::exists(lockFile), hasLockFile);
  }
  const TemporaryFolder writable;
  EXPECT_EQ(ReadOnlyReason(writable.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine
