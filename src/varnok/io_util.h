#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths leave these functions with slashes as separators.
namespace varnok::IOUtil {

std::string GetRegularPath(std::string_view path);
// A rooted part discards what came before it. None without parts.
std::optional<std::string> GetCombinePath(const std::vector<std::string>& path);

// Creates the folder that the file at `path` would lie in.
void CheckFolder(const std::string& path);
// Creates the folder and replaces an older file. Throws std::system_error.
void WriteAllBytes(const std::string& path, std::string_view bytes);

}  // namespace varnok::IOUtil

namespace varnok::PathUtil {

using IOUtil::GetCombinePath;
using IOUtil::GetRegularPath;

// Writes "Assets" for the folder of the application's resources.
std::string ToAssetPath(std::string_view path);

}  // namespace varnok::PathUtil
