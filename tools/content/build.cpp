/*
 * Keeps the books of one run: which outputs were written or kept, which slow work is still fresh,
 * and what failed. The constructor loads the last run's ledger, steps then go through Write, Try
 * and Derive, and Finish writes the new ledger and deletes the outputs that nobody claimed. Finish
 * reads the shared records without the lock, so it must come after all steps on all threads. Write
 * learns which Derive it serves through a thread-local pointer, so a work's outputs count as its
 * own only when written on the thread that called Derive.
 */
#include "tools/content/build.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// One line for each piece of derived work: its name, its fingerprint and its outputs, between tabs.
constexpr const char* kLedger = ".derived";

// The outputs of the Derive that this thread is inside.
thread_local std::vector<std::string>* tOutputs = nullptr;

// `root` must not end in a slash, as one character after it is cut off. A missing folder gives an
// empty list, and sorting makes the order the same on every run.
std::vector<std::string> FilesBelow(const std::string& root, std::string_view folder) {
  std::vector<std::string> files;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string().substr(root.size() + 1));
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Build::Build(std::string sourceFolder, std::string outputFolder)
    : sourceFolder_(std::move(sourceFolder)), outputFolder_(std::move(outputFolder)) {
  const std::string ledger = engine::ReadFile(OutputPath(kLedger)).value_or("");
  for (const std::string_view line : engine::Split(ledger, '\n')) {
    const auto cells = engine::Split(line, '\t');
    if (cells.size() < 2) continue;
    derivedBefore_[std::string(cells[0])] = {std::string(cells[1]),
                                             {cells.begin() + 2, cells.end()}};
  }
  // A run that is cut short may leave outputs that the ledger no longer describes.
  fs::remove(OutputPath(kLedger));
}

std::vector<std::string> Build::Sources(std::string_view folder, std::string_view ending) const {
  auto files = FilesBelow(sourceFolder_, folder);
  std::erase_if(files, [&](const std::string& file) { return !file.ends_with(ending); });
  return files;
}

std::string Build::SourcePath(std::string_view source) const {
  return fmt::format("{}/{}", sourceFolder_, source);
}

std::string Build::OutputPath(std::string_view output) const {
  return fmt::format("{}/{}", outputFolder_, output);
}

engine::Origin Build::At(std::string_view source, int line) const {
  return engine::Origin::At(SourcePath(source), line);
}

std::string Build::Read(std::string_view source) const {
  auto bytes = engine::ReadFile(SourcePath(source));
  if (!bytes) throw std::runtime_error("cannot read " + SourcePath(source));
  return std::move(*bytes);
}

engine::Value Build::ReadJson(std::string_view source) const {
  return engine::Value::Parse(Read(source), SourcePath(source));
}

void Build::Write(const std::string& output, std::string_view bytes) {
  const std::string path = OutputPath(output);
  // A file that already holds these bytes is left alone and keeps its modification time.
  if (engine::ReadFile(path) != bytes) {
    fs::create_directories(fs::path(path).parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
      throw std::runtime_error("cannot write " + path);
    }
  }
  // Noted even when the file was unchanged, since the ledger needs every output of the work.
  if (tOutputs) tOutputs->push_back(output);
  const std::scoped_lock lock(guard_);
  written_.insert(output);
}

std::set<std::string> Build::Outputs(std::string_view beginning) {
  const std::scoped_lock lock(guard_);
  std::set<std::string> outputs = written_;
  std::erase_if(outputs, [&](const std::string& output) { return !output.starts_with(beginning); });
  return outputs;
}

bool Build::Try(std::string_view source, const std::function<void()>& work) {
  std::string failure;
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // A message that begins with the source folder already tells its place.
  if (!failure.starts_with(sourceFolder_ + "/")) {
    failure = engine::ContentError(At(source, 1), failure).what();
  }
  const std::scoped_lock lock(guard_);
  if (std::find(failures_.begin(), failures_.end(), failure) == failures_.end()) {
    failures_.push_back(std::move(failure));
  }
  return false;
}

// The work must let its failures out: one caught by a Try inside it looks like success here and
// enters the ledger. One Derive must not run inside another, because the inner one clears tOutputs
// for both.
void Build::Derive(const std::vector<std::string>& inputs, std::string_view recipe,
                   const std::function<void()>& work) {
  const std::string& name = inputs.at(0);
  Derived derived;
  Try(name, [&] {
    std::string everything(recipe);
    // Names count as well as bytes, so a renamed or reordered input also makes the work run again.
    for (const std::string& input : inputs) everything += input + Read(input);
    derived.fingerprint = std::to_string(std::hash<std::string>{}(everything));
    if (KeepIfFresh(name, derived.fingerprint)) return;

    tOutputs = &derived.outputs;
    work();
    // Locked only after the work, whose calls to Write take the same mutex. Work that throws does
    // not get here, so the next run repeats it.
    const std::scoped_lock lock(guard_);
    derivedNow_[name] = derived;
  });
  tOutputs = nullptr;
}

bool Build::KeepIfFresh(const std::string& name, const std::string& fingerprint) {
  const std::scoped_lock lock(guard_);
  const auto before = derivedBefore_.find(name);
  if (before == derivedBefore_.end() || before->second.fingerprint != fingerprint) return false;
  const auto& outputs = before->second.outputs;
  const auto exists = [&](const std::string& output) { return fs::exists(OutputPath(output)); };
  if (!std::all_of(outputs.begin(), outputs.end(), exists)) return false;
  // Claims the old outputs, or Finish would delete them, and carries the entry over to the new
  // ledger.
  written_.insert(outputs.begin(), outputs.end());
  derivedNow_.insert(*before);
  return true;
}

std::vector<std::string> Build::Finish() {
  std::string ledger;
  for (const auto& [name, derived] : derivedNow_) {
    ledger += name + '\t' + derived.fingerprint;
    for (const std::string& output : derived.outputs) ledger += '\t' + output;
    ledger += '\n';
  }
  // Goes through Write so that the ledger is itself claimed before the sweep below.
  Write(kLedger, ledger);
  for (const std::string& file : FilesBelow(outputFolder_, "")) {
    if (!written_.contains(file)) fs::remove(OutputPath(file));
  }
  return failures_;
}

std::string ResourcePath(std::string_view source) {
  // Without a slash, find gives npos, and npos + 1 is 0, so the whole name is kept. Only the last
  // extension goes: "art/a.b.svg" gives "a.b".
  return fs::path(source.substr(source.find('/') + 1)).replace_extension();
}

}  // namespace content
