/*
 * Sends real requests to a loopback server and checks what the callbacks receive, what the server
 * was asked and what the cache keeps. Each helper of the fixture starts one request and then runs
 * engine frames until its callback has fired, so the tests read like plain calls. An empty text or
 * an empty optional stands for failure. Most tests change the server's answer between two calls to
 * tell a cached result from a fresh one.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

#include "engine/scene/object.h"
#include "tests/support/test_engine.h"
#include "tests/varnok/loopback_server.h"
#include "varnok/crypto/ciphers.h"
#include "varnok/settings.h"
#include "varnok/time_util.h"
#include "varnok/web/web_request_util.h"

namespace varnok {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using MaybeText = std::optional<std::string>;
using PostResult = std::pair<bool, MaybeText>;

class WebRequests : public testing::Test {
 protected:
  // Keeps a proxy set in the environment from taking the requests meant for the loopback server.
  WebRequests() { setenv("no_proxy", "127.0.0.1", 1); }

  // Runs frames until the callback that `send` was given has been called.
  template <class Result, class... Args>
  Result Await(const auto& send) {
    std::optional<Result> result;
    // The callback writes to a local of this function, so it must not fire after the return. The
    // loop sleeps at least 30 s in total before it gives up, and value then throws.
    send(engine::Delegate<Args...>{&engine, [&](Args... args) { result.emplace(args...); }});
    for (int waited = 0; !result && waited < 30'000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine.RunFrames(1);
    }
    return result.value();
  }

  std::string Text(const std::string& url) {
    return Await<std::string, const std::string&>(
        [&](auto done) { WebRequestUtil::RequestText(url, done); });
  }
  MaybeText Image(bool forceNet = false) {
    return Await<MaybeText, const MaybeText&>(
        [&](auto done) { WebRequestUtil::RequestImage(server.Url(), done, forceNet); });
  }
  MaybeText Audio(bool isCreate) {
    return Await<MaybeText, const MaybeText&>([&](auto done) {
      WebRequestUtil::RequestAudio(server.Url(), done, false, isCreate,
                                   WebRequestUtil::AudioType::OGGVORBIS);
    });
  }
  // One switch sets both encryption flags of PostJson, so a test covers neither direction or both.
  PostResult Post(const std::string& token = "", bool aes = false) {
    return Await<PostResult, bool, const MaybeText&>(
        [&](auto done) { WebRequestUtil::PostJson(server.Url(), "{}", aes, done, token, aes); });
  }

  LoopbackServer server;
  engine::TestEngine engine;
};

TEST_F(WebRequests, TextIsEmptyAfterAnyFailure) {
  server.Answer(200, "hello");
  EXPECT_EQ(Text(server.Url()), "hello");
  server.Answer(404, "no such page");
  EXPECT_EQ(Text(server.Url()), "");
  server.Stop();
  EXPECT_EQ(Text(server.Url()), "");
}

TEST_F(WebRequests, NeverReadALocalFileForAGivenAddress) {
  // The file really exists, so an empty text means that reading it was refused and not that it was
  // missing.
  const std::string secret = engine::DataPath("secret");
  engine::ReplaceFile(secret, "secret");
  EXPECT_EQ(Text("file://" + secret), "");
  server.Answer(302, "", "Location: file://" + secret + "\r\n");
  EXPECT_EQ(Text(server.Url()), "");
}

TEST_F(WebRequests, ImagesAreCachedUnlessTheyFailed) {
  server.Answer(500, "error page");
  EXPECT_EQ(Image(), std::nullopt);
  // The failed answer was not cached, so this call reaches the server again.
  server.Answer(200, "old");
  EXPECT_EQ(Image(), "old");

  server.Answer(200, "new");
  engine.Restart();
  // The image outlives the restart of the engine: the server would now say "new", and its count
  // stays at the two earlier requests.
  EXPECT_EQ(Image(), "old");
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(Image(true), "new");
  server.Stop();
  // A forced request that fails returns nothing but leaves the cached copy in place for the next
  // line.
  EXPECT_EQ(Image(true), std::nullopt);
  EXPECT_EQ(Image(), "new");
}

TEST_F(WebRequests, AudioThatIsNotToBeMadeOnlyFillsTheCache) {
  server.Answer(200, "sound");
  // The sound is fetched, yet the callback gets nothing. The second call is served from the cache,
  // hence the single request.
  EXPECT_EQ(Audio(false), std::nullopt);
  EXPECT_EQ(Audio(true), "sound");
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebRequests, PostSendsItsHeadersAndCanEncryptBothWays) {
  // The reply is a JSON string, so the encrypted text stands in quotes, while the request body
  // below is sent without them.
  server.Answer(200, '"' + AesUtil::encryptWithAES("fine") + '"');
  EXPECT_EQ(Post("", true), PostResult(true, "fine"));
  EXPECT_THAT(
      server.Requests(),
      ElementsAre(AllOf(HasSubstr("POST / "), HasSubstr("User-Agent: Android Client\r\n"),
                        HasSubstr("Content-Type: application/json;charset=utf-8\r\n"),
                        HasSubstr("token:\r\n"), HasSubstr("salt:\r\n"), Not(HasSubstr("Expect")),
                        EndsWith(AesUtil::encryptWithAES("{}")))));
}

TEST_F(WebRequests, PostReportsFailuresAsFailures) {
  server.Answer(403, "denied");
  EXPECT_EQ(Post("abc"), PostResult(false, "denied"));
  // A line break would start a header of its own. Such a post fails before it is sent, as the
  // single recorded request shows.
  EXPECT_EQ(Post("abc\r\nAdmin: yes"), PostResult(false, std::nullopt));
  EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("token: abc\r\n")));
  // A post carries its token, so it follows no redirect, and one not followed is no answer.
  server.Answer(302, "moved", "Location: " + server.Url() + "elsewhere\r\n");
  EXPECT_EQ(Post("abc"), PostResult(false, "moved"));
  EXPECT_EQ(server.Requests().size(), 2u);
  server.Stop();
  EXPECT_EQ(Post(), PostResult(false, std::nullopt));
}

// Neither a server that never answers nor an answer larger than any file the game reads holds a
// request up or fills the memory: each is a failure.
TEST_F(WebRequests, EveryRequestEndsByItsTimeOutOrItsCap) {
  // The limit itself is still accepted, and one byte more fails.
  server.Answer(200, std::string(engine::kLargestReadBytes, 'x'));
  EXPECT_EQ(Text(server.Url()).size(), engine::kLargestReadBytes);
  server.Answer(200, std::string(engine::kLargestReadBytes + 1, 'x'));
  EXPECT_EQ(Text(server.Url()), "");
  EXPECT_EQ(Image(), std::nullopt);
  EXPECT_EQ(Post(), PostResult(false, std::nullopt));

  server.Stall();
  OverrideSetting("networkTimeUrl", server.Url());
  auto& runner = engine::Object::Create("runner").Add<engine::Component>();
  std::optional<std::int64_t> time;
  // The server takes one connection at a time, so of this request and the post below one may wait
  // unaccepted. Neither gets an answer.
  runner.StartRoutine(
      TimeUtil::GetTimeStampByNet({&engine, [&](std::int64_t stamp) { time.emplace(stamp); }}));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Post(), PostResult(false, std::nullopt));
  // A failure that came sooner would have another cause than the time-out. One second is left as
  // slack.
  EXPECT_GE(std::chrono::steady_clock::now() - started,
            std::chrono::seconds(kWebRequestTimeoutSeconds - 1))
      << "the server answered after all";
  for (int waited = 0; !time && waited < 5'000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.RunFrames(1);
  }
  ASSERT_TRUE(time);
  EXPECT_NEAR(static_cast<double>(*time), static_cast<double>(engine.clock->UtcSeconds()), 1);
}

TEST_F(WebRequests, NetworkTimeFallsBackOnTheOwnClock) {
  auto& runner = engine::Object::Create("runner").Add<engine::Component>();
  const auto ask = [&] {
    return Await<std::int64_t, std::int64_t>(
        [&](auto done) { runner.StartRoutine(TimeUtil::GetTimeStampByNet(done)); });
  };
  EXPECT_EQ(ask(), engine.clock->UtcSeconds());
  OverrideSetting("networkTimeUrl", server.Url());
  // The time is the number after the equals sign.
  server.Answer(200, "0=1234567");
  EXPECT_EQ(ask(), 1234567);
}

}  // namespace
}  // namespace varnok
