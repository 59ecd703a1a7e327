// Files of the player's data folder. Failures of the file system are thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/nrbf/graph.h"

namespace quib::FileUtils {

// Whatever happens meanwhile, the file is afterwards the old one or the new one.
void SaveProtoFile(std::string_view fileName, const nrbf::Graph& protoData);
// Nothing when there is no such file; throws nrbf::FormatError when it is damaged.
std::optional<nrbf::Graph> LoadProtoFile(std::string_view fileName);

struct Contents {
  std::string fileName;
  std::string bytes;
};
// Saves the files as one change: all are written beside their old ones before the first replaces
// its own, so that a kill leaves a mix of old and new only in the moment between two renames. The
// frame does not wait for the disk: a BackgroundSync does. A failure is reported to SaveTroubles,
// and comes before any file was replaced unless a rename failed.
void SaveTogether(const std::vector<Contents>& files);

// Nothing only when there is no such file: one that cannot be read, or that is no plain file or too
// large, must not pass for a fresh start, so it throws std::runtime_error with the reason.
std::optional<std::string> ReadDataFile(std::string_view fileName);
// Renames a damaged file out of the way as it is (engine::SetAsideDamaged), so that a fresh one can
// take its place, and logs why. False when it cannot be: the trouble is reported, and the file must
// then not be written over.
bool SetAside(std::string_view fileName, std::string_view reason);

// These two take whole paths.
bool IsExist(const std::string& fileName);
// Empties a folder and leaves it in place.
void DeleteFilesInPath(const std::string& strPath);

}  // namespace quib::FileUtils
