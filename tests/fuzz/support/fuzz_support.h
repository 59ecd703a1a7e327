// What every reader's fuzz target shares: a fresh engine for each input, on one data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace quib::fuzz {

// The bytes as a string.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An engine without a window on an emptied data folder, and the player's files in it.
class FreshEngine {
 public:
  FreshEngine();
  ~FreshEngine();
  FreshEngine(const FreshEngine&) = delete;
  FreshEngine& operator=(const FreshEngine&) = delete;

  engine::Engine& operator*() { return engine_; }
  engine::Engine* operator->() { return &engine_; }

  void Write(std::string_view name, std::string_view bytes) const;
  std::optional<std::string> Read(std::string_view name) const;

 private:
  engine::Engine engine_;
};

// The compiled tables that the build ships beside the program.
const std::string& ShippedTables();

// Stops the run, so that the fuzzer keeps the input, when a promise of the reader is broken.
[[noreturn]] void Broken(std::string_view promise);

}  // namespace quib::fuzz
