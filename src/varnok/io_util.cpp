#include "varnok/io_util.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "varnok/string_utils.h"

namespace varnok {

std::string IOUtil::GetRegularPath(std::string_view path) {
  return StringUtils::ReplaceAll(path, "\\", "/");
}

std::optional<std::string> IOUtil::GetCombinePath(const std::vector<std::string>& path) {
  if (path.empty()) return std::nullopt;
  std::filesystem::path combined;
  for (const std::string& part : path) {
    if (!part.empty()) combined /= part;
  }
  return GetRegularPath(combined.string());
}

void IOUtil::CheckFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

void IOUtil::WriteAllBytes(const std::string& path, std::string_view bytes) {
  CheckFolder(path);
  engine::ReplaceFile(path, bytes);
}

std::string PathUtil::ToAssetPath(std::string_view path) {
  std::string result = GetRegularPath(path);
  for (const std::string& folder : engine::Engine::Current().Setup().resourceFolders) {
    result = StringUtils::ReplaceAll(result, GetRegularPath(folder), "Assets");
  }
  return result;
}

}  // namespace varnok
