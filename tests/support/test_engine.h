#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

class Object;

// A path below tests/.
std::string TestSourcePath(std::string_view relative);
// The compiled tests/content, then the game's own resources.
std::vector<std::string> TestResourceFolders();

// A fresh engine without a window, on a virtual clock and an empty data folder. An exception that
// it logs fails the test, unless the test takes it.
class TestEngine : public Tracked {
 public:
  explicit TestEngine(std::uint64_t seed = 1);
  ~TestEngine() override;

  Engine* operator->() { return &*engine_; }

  void RunFrames(int count);
  void Run(float seconds);
  // False when the condition did not come true in time.
  template <class Condition>
  bool RunUntil(Condition condition, float seconds = 10) {
    for (float passed = 0; !condition(); passed += frameSeconds) {
      if (passed > seconds) return false;
      RunFrames(1);
    }
    return true;
  }

  // Ends this engine without quitting, and starts another on the same clock and data folder.
  void Restart();

  // Makes an object from the text of a template.
  static Object& Make(std::string_view json, Object* parent = nullptr);

  std::vector<std::string> TakeExceptions() { return std::exchange(exceptions_, {}); }
  bool Logged(std::string_view fragment) const;

  // One physics step a frame, unless a test says otherwise.
  float frameSeconds = kStepSeconds;
  const std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  const TemporaryFolder dataFolder;

 private:
  void Record(LogLevel level, std::string_view text);

  std::uint64_t seed_;
  std::vector<std::string> lines_;
  std::vector<std::string> exceptions_;
  std::optional<Engine> engine_;
};

}  // namespace engine
