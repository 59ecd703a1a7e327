#pragma once

#include <string>

#include "tools/content/maps/level_rules.h"

namespace content {

// A project of the Tiled editor that knows every type a map can hold, so that placing an object
// offers its properties with their kinds, defaults and, where a property takes one of a few
// words, a list of them. The editor has spoken two dialects: the project's classes serve the
// newer, the separate file of object types the older.
struct EditorProject {
  // JSON, for `*.tiled-project`.
  std::string project;
  // XML, for the file that the project's `objectTypesFile` names.
  std::string objectTypes;
};

// `levelsFolder` is where the maps are, as seen from the project; `objectTypesFile` likewise.
EditorProject MakeEditorProject(const LevelRules& rules, const std::string& levelsFolder,
                                const std::string& objectTypesFile);

}  // namespace content
