/*
 * Pins the exact output of the text, colour, JSON, time and log helpers, mostly on values at the
 * edge between two results. The time tests depend on an engine whose clock is set by hand, and the
 * JSON test on a cache that lasts from one call to the next. Bad input is checked too, since some
 * helpers throw on it and others return a fallback value.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/test_engine.h"
#include "varnok/color_util.h"
#include "varnok/core_extension.h"
#include "varnok/io_util.h"
#include "varnok/json_helper.h"
#include "varnok/log_util.h"

namespace varnok {
namespace {

using engine::Color;
using engine::DateTime;
using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Format, FillsPlaceholdersAndRefusesBrokenOnes) {
  // Doubled braces stand for one brace, so the first number ends up inside a literal pair. D3
  // counts digits without the sign, which makes -7 into -007.
  EXPECT_EQ(
      TextUtil::Format("{1}{{{0:D3}}} {2:X2} {3:F1} {4} {5}", -7, "a", 10, 2.26, true, -0.001f),
      "a{-007} 0A 2.3 True -0.001");
  for (const char* bad : {"{1}", "{0", "}", "{}", "{x}", "{0:Q}", "{0:D999999999}"}) {
    EXPECT_THROW(TextUtil::Format(bad, 1), std::invalid_argument) << bad;
  }
}

TEST(Strings, AreSplitAndCleaned) {
  const engine::TestEngine engine;
  // The full-width comma separates as well, and the empty piece between the two commas is dropped.
  // SplitIntArr below keeps empty and unreadable pieces as 0, so positions are not shifted.
  EXPECT_THAT(CoreExtension::SplitStr("a,，b"), ElementsAre("a", "b"));
  EXPECT_THAT(CoreExtension::SplitIntArr("1;;x|4", ";|"), ElementsAre(1, 0, 0, 4));
  // The number may stand before or after the name. A name alone gives -1, and a number alone is
  // refused with the type unKnown.
  for (const auto& [text, type, value] : {std::tuple{"coin100", "coin", 100},
                                          {"5 gems", "gems", 5},
                                          {"key", "key", -1},
                                          {"100", "unKnown", -1}}) {
    std::pair<std::string, int> read;
    EXPECT_EQ(CoreExtension::SplitReward(text, read.first, read.second),
              text != std::string("100"));
    EXPECT_EQ(read, std::pair(std::string(type), value));
  }
  EXPECT_EQ(StringUtils::RemoveHtmlFlag("<b>x</b> <> 1 < 2"), "x <> 1 < 2");
  EXPECT_EQ(StringUtils::GetHemlFlagStr("a<p>b</p>c", "<p>", "</p>"), "<p>b</p>");
  EXPECT_TRUE(StringUtils::IsJson("\n{}\r"));
  EXPECT_FALSE(StringUtils::IsJson("{]"));
  EXPECT_THAT(StringUtils::GetUUID(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_THAT(RandomStringBuilderUtil::Create(40), MatchesRegex("[0-9a-zA-Z]{40}"));
  // A part that starts with a slash discards what came before it, here the x, and backslashes
  // become slashes.
  EXPECT_EQ(IOUtil::GetCombinePath({"x", "/a", "b\\c", "d"}), "/a/b/c/d");
}

TEST(Colours, GoToHexadecimalAndBack) {
  // Half of 255 is 127.5, which rounds to 128, or 80 in hexadecimal.
  EXPECT_EQ(ColorUtil::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF");
  EXPECT_EQ(ColorUtil::HexToColor("#00FF00"), (Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(ColorUtil::HexToColor("00FF0080").a, 128 / 255.0f);
  for (const char* bad : {"00FF", "00FF0", "GGGGGG"}) EXPECT_ANY_THROW(ColorUtil::HexToColor(bad));
  // Four digits are a short form with alpha last. Without the leading # the result is the default
  // colour, not an exception.
  EXPECT_EQ(CoreExtension::parseColorStr("#f000"), (Color{1, 0, 0, 0}));
  EXPECT_EQ(CoreExtension::parseColorStr("f00"), Color{});
}

struct Sample {
  static Sample FromJson(const engine::Value& json) { return {json["n"].AsInt()}; }
  int n;
};

TEST(Json, CachesWhatItReadsAndWritesPairsInOrder) {
  const engine::TestEngine engine;
  // The call returns a reference into the cache, so the added 10 is still there at the next call
  // with the same text: 1 + 10 = 11.
  JsonHelper::DeserializeObject<Sample>(R"({"n":1})").n += 10;
  EXPECT_EQ(JsonHelper::DeserializeObject<Sample>(R"({"n":1})").n, 11);
  EXPECT_ANY_THROW(JsonHelper::DeserializeObject<Sample>("{"));

  std::pair<int, std::thread::id> seen;
  // The asynchronous call gives 1 and not 11, so it does not hand out the changed object. Waiting
  // with get makes it valid to read what the other thread wrote.
  JsonHelper::DeserializeObjectAsync<Sample>(R"({"n":1})", [&](Sample sample) {
    seen = {sample.n, std::this_thread::get_id()};
  }).get();
  EXPECT_EQ(seen.first, 1);
  EXPECT_NE(seen.second, std::this_thread::get_id());

  EXPECT_EQ(JsonHelper::ConvertKeyValue2Json({"z", "\"", "a", "2"}), R"({"z":"\"","a":"2"})");
  // An odd count leaves a key without a value and gives an empty text, while a repeated key
  // throws.
  EXPECT_EQ(JsonHelper::ConvertKeyValue2Json({"z", "1", "a"}), "");
  EXPECT_ANY_THROW(JsonHelper::ConvertKeyValue2Json({"a", "1", "a", "2"}));
  EXPECT_EQ(JsonHelper::ConvertStringToJson(R"({"a":1})"), "{\n    \"a\": 1\n}");
}

TEST(Time, WritesDurations) {
  // Hours start at exactly 3600 seconds, but days only above 86400, so a full day still reads as
  // 24 hours.
  for (const auto& [seconds, text] : {std::pair{0, "0:00"},
                                      {599, "9:59"},
                                      {600, "10:00"},
                                      {3599, "59:59"},
                                      {3600, "1 小时"},
                                      {86400, "24 小时"},
                                      {86401, "1 天"}}) {
    EXPECT_EQ(TimeUtil::GetTimeStr(seconds), text);
  }
  EXPECT_EQ(TimeUtil::GetTimeStrToMMSS(6000), "100:00");
  EXPECT_EQ(TimeUtil::FormatSecondToMMSS(3725, "{0}:{1}"), "62:05");
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. This form counts the day as 24 more
  // hours, the next drops the second, and GetTimeSpanStr drops the day.
  EXPECT_EQ(TimeUtil::FormatSecondToHMS(90061, "{0}:{1}:{2}"), "25:01:01");
  EXPECT_EQ(TimeUtil::FormatSecondToDHM(90061, "{0}d{1}h{2}"), "01d01h01");
  EXPECT_EQ(CoreExtension::GetTimeSpanStr(90061), "01:01:01");
}

TEST(Time, TellsTheLocalClockFromUtc) {
  constexpr int kAhead = 3 * 3600;
  // Three hours ahead, 22:30 on the last day of 2020 is 01:30 on the first of 2021, so a mix-up of
  // the two clocks shows in day, month and year.
  const std::int64_t utc = DateTime{2020, 12, 31, 22, 30}.ToSeconds();
  const engine::Engine engine({.clock = std::make_shared<engine::VirtualClock>(utc + 0.25, kAhead),
                               .dataFolder = "",
                               .resourceFolders = {}});
  EXPECT_EQ(TimeUtil::TodayYYYYMMDD(), "2021-January-01");
  EXPECT_EQ(TimeUtil::FormatLocalNow("MM/dd HH:mm:ss:fff"), "01/01 01:30:00:250");
  EXPECT_EQ(TimeUtil::CurrentSeconds(), utc + kAhead);
  EXPECT_EQ(TimeUtil::GetUtcSecond(), utc);
  // The count runs from local midnight: 1.5 hours are 5400 seconds. The next line starts from
  // midnight in UTC, which is still the day before.
  EXPECT_EQ(TimeUtil::GetTotalSecondNow(), 5400);
  EXPECT_EQ(TimeUtil::GetZeroMillisecondsByUtcNow(), (DateTime{2020, 12, 31}.ToSeconds() * 1000));
  EXPECT_EQ(CoreExtension::ConfigStringToDateTime("7：08:09"), (DateTime{2021, 1, 1, 7, 8, 9}));
  EXPECT_TRUE(TimeUtil::GetDiffTime((utc + 179) * 1000, 2));
  EXPECT_FALSE(TimeUtil::GetDiffTime((utc - 180) * 1000, 2));

  // The later date comes first. These 25 hours count as 2 days, the 12 hours below as half a day,
  // and a negative span as 0.
  EXPECT_EQ(CoreExtension::GetToTatalDays({2020, 3, 1}, {2020, 2, 28, 23}), 2);
  EXPECT_EQ(CoreExtension::GetToTatalDays({2021, 1, 1, 6}, {2020, 12, 31, 18}), 0.5);
  EXPECT_EQ(CoreExtension::GetToTatalDays({2019, 1, 1}, {2020, 1, 1}), 0);
}

TEST(LogUtil, CutsALongTextIntoChunksUnderOneHeader) {
  const engine::TestEngine engine;
  const auto chunks = LogUtil::ComposeChunks("net", std::string(46 + 45, '\n') + "end");
  // The cuts fall on line breaks, only the first chunk has the header, and the last gets a closing
  // break.
  EXPECT_THAT(chunks, ElementsAre("2027-01-15 12:00:00:000 Debug net," + std::string(46, '\n'),
                                  std::string(45, '\n'), "end\n"));
}

}  // namespace
}  // namespace varnok
