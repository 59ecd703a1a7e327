/*
 * Gives each input a new engine on one temporary folder that is emptied first, so nothing a former
 * input left there can affect the next. Files go in and out through the engine's own data paths.
 */
#include "tests/fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace quib::fuzz {
namespace {

// Made on first use and kept until the program ends, so all engines of a run share one path.
const engine::TemporaryFolder& Folder() {
  static const engine::TemporaryFolder folder;
  return folder;
}

// Runs while the constructor's arguments are evaluated, so the folder is empty before the engine
// exists.
std::string EmptiedFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(Folder().Path())) {
    std::filesystem::remove_all(entry.path());
  }
  return Folder().Path();
}

}  // namespace

FreshEngine::FreshEngine()
    : engine_(engine::EngineSetup{.dataFolder = EmptiedFolder(),
                                  .resourceFolders = {engine::ProgramFolder() + "/res"}}) {}

FreshEngine::~FreshEngine() = default;

void FreshEngine::Write(std::string_view name, std::string_view bytes) const {
  engine::ReplaceFile(engine::DataPath(name), bytes);
}

std::optional<std::string> FreshEngine::Read(std::string_view name) const {
  return engine::ReadFile(engine::DataPath(name));
}

const std::string& ShippedTables() {
  static const std::string tables = [] {
    const std::string path = engine::ProgramFolder() + "/res/Data/GameConfig";
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) Broken("the tables are at " + path);
    return *std::move(bytes);
  }();
  return tables;
}

void Broken(std::string_view promise) {
  // A string_view need not end in a zero byte, so the length is passed along.
  std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
  std::abort();
}

}  // namespace quib::fuzz
