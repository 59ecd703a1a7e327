#include "framework/save/file_utils.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "framework/engine_names.h"

namespace quib::FileUtils {

namespace fs = std::filesystem;

void SaveProtoFile(std::string_view fileName, const nrbf::Graph& protoData) {
  ReplaceFile(DataPath(fileName), nrbf::Write(protoData));
}

std::optional<nrbf::Graph> LoadProtoFile(std::string_view fileName) {
  const std::optional<std::string> bytes = ReadDataFile(fileName);
  if (!bytes) return std::nullopt;
  return nrbf::Read(*bytes);
}

std::optional<std::string> ReadDataFile(std::string_view fileName) {
  const std::string path = DataPath(fileName);
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes && fs::exists(path)) throw std::runtime_error("cannot read " + path);
  return bytes;
}

void KeepDamagedCopy(std::string_view fileName) {
  if (const auto bytes = ReadDataFile(fileName))
    ReplaceFile(DataPath(fileName) + ".damaged", *bytes);
}

void SetAside(std::string_view fileName) {
  const std::string path = DataPath(fileName);
  fs::rename(path, path + ".damaged");
}

bool IsExist(const std::string& fileName) {
  std::error_code unreachable;
  return fs::is_regular_file(fileName, unreachable);
}

void DeleteFilesInPath(const std::string& strPath) {
  for (const fs::directory_entry& entry : fs::directory_iterator(strPath)) fs::remove_all(entry);
}

}  // namespace quib::FileUtils
