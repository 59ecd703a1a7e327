#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace content {

// One run of the compiler over a source folder. Sources are named from that folder
// ("art/hero.svg"), outputs from the resource folder. While it runs there is an engine whose
// resources are the outputs, so a step can load what earlier steps wrote. All of this may be used
// from several threads.
class Build {
 public:
  Build(std::string sourceFolder, std::string outputFolder);

  // The sources below a folder that end so, sorted.
  std::vector<std::string> Sources(std::string_view folder, std::string_view ending = "") const;
  std::string SourcePath(std::string_view source) const;
  std::string OutputPath(std::string_view output) const;
  std::string Read(std::string_view source) const;
  engine::Value ReadJson(std::string_view source) const;
  // For a ContentError.
  engine::Origin At(std::string_view source, int line) const;

  // An output that no step writes in a run is deleted at its end.
  void Write(const std::string& output, std::string_view bytes);
  // The outputs that begin so and that this run has written or kept so far.
  std::set<std::string> Outputs(std::string_view beginning);

  // Runs the work and records a failure instead of throwing it, so one run reports every fault.
  // A failure that names no place is put at the top of `source`.
  bool Try(std::string_view source, const std::function<void()>& work);
  // Try, for slow work: when `recipe` and the inputs' bytes are as they were the last time it
  // succeeded, it is skipped and the outputs it wrote then are kept. The first input names the
  // work. `recipe` stands for whatever else shapes the result, such as a format's version.
  void Derive(const std::vector<std::string>& inputs, std::string_view recipe,
              const std::function<void()>& work);

  // Tidies the output folder and returns the failures.
  std::vector<std::string> Finish();

 private:
  struct Derived {
    std::string fingerprint;
    std::vector<std::string> outputs;
  };

  bool KeepIfFresh(const std::string& name, const std::string& fingerprint);

  std::string sourceFolder_;
  std::string outputFolder_;
  std::mutex guard_;
  std::map<std::string, Derived> derivedBefore_;
  std::map<std::string, Derived> derivedNow_;
  std::set<std::string> written_;
  std::vector<std::string> failures_;
};

// "art/a/b.svg" gives "a/b": a source without its top folder and its extension.
std::string ResourcePath(std::string_view source);

}  // namespace content
