/*
 * Runs one engine at a time for a test and keeps what it logs. Restart builds the engine and hooks
 * Record to its log; Record keeps every line and, apart from them, the exceptions. Both lists
 * belong to the fixture, so they outlive a restart, and exceptions that no test took become
 * failures in the destructor.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/object_template.h"

namespace engine {

std::string TestSourcePath(std::string_view relative) {
  return ProgramFolder() + "/../../tests/" + std::string(relative);
}

std::vector<std::string> TestResourceFolders() {
  return {ProgramFolder() + "/test-res", ProgramFolder() + "/res"};
}

TestEngine::TestEngine(std::uint64_t seed) : seed_(seed) { Restart(); }

TestEngine::~TestEngine() {
  // The engine goes first, so that an exception logged while it shuts down can still be counted
  // below.
  engine_.reset();
  for (const std::string& text : exceptions_) ADD_FAILURE() << "logged exception: " << text;
}

void TestEngine::Restart() {
  // emplace destroys the old engine before it builds the next, so two never share the data folder.
  engine_.emplace(EngineSetup{.clock = clock,
                              .seed = seed_,
                              .dataFolder = dataFolder.Path(),
                              .resourceFolders = TestResourceFolders(),
                              .sound = false});
  Singleton<LogStream>().onLine.Add({this, &TestEngine::Record});
}

void TestEngine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(frameSeconds);
}

void TestEngine::Run(float seconds) {
  // Rounds to whole frames: with frames of 0.25 s, 0.6 s is 2.4 and runs 2.
  RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

Object& TestEngine::Make(std::string_view json, Object* parent) {
  const ObjectTemplate original("object", Value::Parse(json, "template"));
  Object& object = Instantiate(original, parent);
  object.name = original.name;
  return object;
}

bool TestEngine::Logged(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  });
}

void TestEngine::Record(LogLevel level, std::string_view text) {
  lines_.emplace_back(text);
  if (level == LogLevel::Exception) exceptions_.emplace_back(text);
}

}  // namespace engine
