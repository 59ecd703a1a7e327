/*
 * Finds files in the configured resource folders and reads them as text or JSON. Every read goes
 * through one lookup, which refuses names that climb out and tries the folders in order, so a file
 * in an earlier folder hides its namesake in a later one. Listing merges all the folders.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view name) {
  const auto steps = Split(name, '/');
  // Whole steps are compared, so a name such as "a..b" is allowed.
  return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

}  // namespace

Asset<TextAsset> TextAsset::Load(const std::string& path) {
  auto text = Singleton<Resources>().Read(path);
  return text ? std::make_shared<TextAsset>(TextAsset{std::move(*text)}) : nullptr;
}

Resources::Resources() : folders_(Engine::Current().Setup().resourceFolders) {}

// A count of one means that only the cache holds the asset. Provided assets have a second holder
// in `provided_` and so stay. The passes repeat until one drops nothing.
void Resources::ReleaseUnused() {
  // Dropping one asset may leave those it held unused.
  while (std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
}

std::optional<std::string> Resources::Locate(std::string_view file) const {
  if (!StaysInside(file)) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::string path = folder + "/" + std::string(file);
    // With an error code the check doesn't throw; a path that can't be examined counts as absent.
    if (std::error_code unreadable; fs::is_regular_file(path, unreadable)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view file) const {
  const auto path = Locate(file);
  return path ? ReadFile(*path) : std::nullopt;
}

std::optional<Value> Resources::ReadJson(std::string_view file) const {
  const auto text = Read(file);
  if (!text) return std::nullopt;
  return Value::Parse(*text, file);
}

std::optional<std::string> Resources::FileOfAnyKind(std::string_view path) const {
  for (const std::string& file : List(fs::path(path).parent_path().string())) {
    // Only the last extension is taken off: "a/b.json" answers to "a/b". Of several matches the
    // first in sorted order wins.
    if (file == path || fs::path(file).replace_extension() == path) return file;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  if (!StaysInside(folder)) return {};
  // The set sorts the names and keeps one of each when several folders hold the same file.
  std::set<std::string> names;
  for (const std::string& root : folders_) {
    std::error_code missing;
    for (const auto& entry :
         fs::recursive_directory_iterator(root + "/" + std::string(folder), missing)) {
      // Names are relative to the resource folder, not to the folder listed, so they can be passed
      // straight to the reading methods.
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace engine
