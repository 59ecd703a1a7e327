/*
 * Compiles a source folder into an output folder; exits with 0 on success, 1 after printing
 * failures, 2 for missing arguments.
 */
#include <cstdio>

#include "tools/content/steps.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: quib-content SOURCE_FOLDER OUTPUT_FOLDER [OTHER_RESOURCES...]\n", stderr);
    return 2;
  }
  const auto failures = content::Compile(argv[1], argv[2], {argv + 3, argv + argc});
  for (const std::string& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}
