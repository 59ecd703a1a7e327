/*
 * Reads and writes files of the data folder by name, turning each name into a path with DataPath.
 * Reading tells a missing file, which gives nothing, from one that cannot be read, which throws.
 * SaveTogether writes several files in two passes and hands the disk sync to BackgroundSync, while
 * SetAside moves a damaged file away. Those two report a std::system_error to SaveTroubles instead
 * of passing it on.
 */
#include "framework/save/file_utils.h"

#include <deque>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/engine_names.h"
#include "framework/save/save_trouble.h"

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
  std::string fault;
  std::optional<std::string> bytes = ReadFile(path, &fault);
  // An empty fault is taken to mean that the file does not exist.
  if (!bytes && !fault.empty()) throw std::runtime_error("cannot read " + path + ": " + fault);
  return bytes;
}

void SaveTogether(const std::vector<Contents>& files) {
  std::deque<Replacement> replacements;
  std::string_view current;
  try {
    for (const Contents& file : files) {
      current = file.fileName;
      // A kill leaves the old file or the new; the disk is left to a thread of its own.
      replacements.emplace_back(DataPath(file.fileName), file.bytes, false);
    }
    // With files A and B, both replacements exist before A is committed. If B's commit then fails,
    // A is already new, and current names B in the report.
    for (std::size_t i = 0; i < replacements.size(); ++i) {
      current = files[i].fileName;
      replacements[i].Commit();
    }
  } catch (const std::system_error& error) {
    SaveTroubles::inst().ReportWrite(std::string(current), error);
  }
  for (const Replacement& replacement : replacements) {
    Singleton<BackgroundSync>().Sync(replacement.Path());
  }
}

bool SetAside(std::string_view fileName, std::string_view reason) {
  try {
    const std::string copy = SetAsideDamaged(DataPath(fileName));
    LogError(std::string(fileName) + " is damaged (" + std::string(reason) + "); it is kept as " +
             fs::path(copy).filename().string() + " and the game starts it afresh");
    return true;
  } catch (const std::system_error& error) {
    LogError(std::string(fileName) + " is damaged: " + std::string(reason));
    SaveTroubles::inst().ReportDamaged(std::string(fileName), error);
    return false;
  }
}

bool IsExist(const std::string& fileName) {
  // Taking the error code keeps is_regular_file from throwing, so a path that cannot be examined
  // reads as false, as a folder does.
  std::error_code unreachable;
  return fs::is_regular_file(fileName, unreachable);
}

void DeleteFilesInPath(const std::string& strPath) {
  // Subfolders go with all they hold; a missing strPath makes the iterator throw.
  for (const fs::directory_entry& entry : fs::directory_iterator(strPath)) fs::remove_all(entry);
}

}  // namespace quib::FileUtils
