#pragma once

#include <map>
#include <string>

#include "tools/uigen/ui_sources.h"

namespace uigen {

// The C++ of a package by file name: a header for each component, and the binder, whose one
// source file also holds the functions of all the classes.
std::map<std::string, std::string> WriteSkins(const UiSources& sources,
                                              const PackageSource& package);

}  // namespace uigen
