// Files of the player's data folder. Failures of the file system are thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/nrbf/graph.h"

namespace quib::FileUtils {

// Whatever happens meanwhile, the file is afterwards the old one or the new one.
void SaveProtoFile(std::string_view fileName, const nrbf::Graph& protoData);
// Nothing when there is no such file; throws nrbf::FormatError when it is damaged.
std::optional<nrbf::Graph> LoadProtoFile(std::string_view fileName);

// Nothing only when there is no such file: one that cannot be read must not pass for a fresh start.
std::optional<std::string> ReadDataFile(std::string_view fileName);
// Copies a file that is about to be started afresh to its name with ".damaged" added.
void KeepDamagedCopy(std::string_view fileName);
// Renames one that cannot be read so, and leaves it as it is, so that a fresh one can take its
// place.
void SetAside(std::string_view fileName);

// These two take whole paths.
bool IsExist(const std::string& fileName);
// Empties a folder and leaves it in place.
void DeleteFilesInPath(const std::string& strPath);

}  // namespace quib::FileUtils
