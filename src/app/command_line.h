#pragma once

// For a program's main.cpp only: CLI11 is slow to compile.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/host/display.h"
#include "engine/host/folders.h"

namespace quib {

inline void AddSizeOption(CLI::App& command, engine::PixelSize& size) {
  const auto read = [&size](const std::string& text) {
    const auto parsed = engine::PixelSize::Parse(text);
    if (!parsed) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    size = *parsed;
  };
  command.add_option_function<std::string>("--size", read, "The picture's size in pixels")
      ->type_name("WxH");
}

// Reads the options and runs the program. Returns its exit status: after one line on the standard
// error stream, 2 for bad usage and 1 for any other failure, such as a data folder in use.
template <class Program>
int RunProgram(CLI::App& command, int argc, char** argv, Program program) {
  const auto fail = [&](const std::exception& error, int status) {
    std::fprintf(stderr, "%s: %s\n", command.get_name().c_str(), error.what());
    return status;
  };
  try {
    command.parse(argc, argv);
    program();
  } catch (const CLI::Success& help) {
    return command.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, 2);
  } catch (const engine::DataFolderInUse& error) {
    std::fprintf(stderr, "Quib is already running with this data folder: %s\n",
                 error.Folder().c_str());
    return 1;
  } catch (const std::exception& error) {
    return fail(error, 1);
  }
  return 0;
}

}  // namespace quib
