/*
 * Keeps the player's values in one PrefsModel, which Model() reads from the save file on first
 * use. Getters look values up there; setters change it and, with autoSave_ on, write the whole
 * file through Changed and Write. Otherwise ManualySave writes at once, and SaveSoon leaves it to
 * SaveIfAsked at the end of the frame; both saves take their text from TakeContents. The text
 * passes through Scrambled on its way in and out, so the codeword has to be set before the file is
 * first read. Once writesOff_ is set, the values live on in memory alone.
 */
#include "framework/save/prefs_manager.h"

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/host/folders.h"
#include "framework/save/file_utils.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_model.h"
#include "framework/save/save_trouble.h"
#include "framework/save/stored_dictionary.h"

namespace quib {

namespace {

// Values that are JSON texts of their own; one cut short, or of another shape, means that the file
// is not as the game wrote it, and reading it would lose what it holds at the next save.
void CheckJsonTexts(const PrefsModel& model) {
  const auto check = [&](const char* key, auto read) {
    const std::string* text = model.StringData.Find(key);
    // A key never set and an empty text both pass as holding nothing.
    if (!text || text->empty()) return;
    try {
      read(*text);
    } catch (const ContentError& error) {
      throw std::runtime_error(std::string("the value of ") + key +
                               " is not as the game writes it: " + error.what());
    }
  };
  // The game never holds less than nothing of an item.
  check(PrefsKey::CHAR_ITEM, [](std::string_view text) {
    for (const auto& [type, count] : JsonUtlis::ReadDic<int, int>(text)) {
      if (count < 0) {
        throw std::runtime_error("the count of item " + std::to_string(type) + " is below 0");
      }
    }
  });
  check(PrefsKey::CHAR_ITEM_SALE_TIME, JsonUtlis::ReadDic<int, std::uint32_t>);
  check(PrefsKey::ACHIEVEMENT_JSON, [](std::string_view text) { Value::Parse(text); });
}

}  // namespace

PrefsManager::PrefsManager() {
  Engine::Current().Schedule(Phase::EndOfFrameRoutines, {this, &PrefsManager::SaveIfAsked});
}

// Defined here, where PrefsModel is complete, because the header only declares it and
// std::unique_ptr must delete it.
PrefsManager::~PrefsManager() = default;

PrefsManager& PrefsManager::inst() { return Singleton<PrefsManager>(); }

void PrefsManager::Initialize(bool autoSave, std::string codeword) {
  hasInit_ = true;
  autoSave_ = autoSave;
  codeword_ = std::move(codeword);
  // The game plays on from a folder that is only read; the player hears why at the start, rather
  // than at the first save.
  const std::string& folder = Engine::Current().Setup().dataFolder;
  if (const std::optional<std::error_code> why =
          folder.empty() ? std::nullopt : engine::ReadOnlyReason(folder)) {
    SaveTroubles::inst().ReportWrite(SaveFileName,
                                     std::system_error(*why, "the data folder " + folder));
  }
  // Reads the file now, with the codeword just set, so that damage shows at the start. A model
  // that is already loaded is not read again.
  Model();
}

void PrefsManager::ManualySave() {
  if (const std::optional<std::string> contents = TakeContents()) {
    FileUtils::SaveTogether({{SaveFileName, *contents}});
  }
}

std::optional<std::string> PrefsManager::TakeContents() {
  saveAsked_ = false;
  // A start that failed leaves the player's file as it found it.
  if (Engine::Current().AbortReason()) return std::nullopt;
  // Raised before the model is turned into text, so that what the handlers store goes into this
  // save.
  Guarded(beforeSave);
  PrefsModel& model = Model();
  // Tested only after Model(), since the first read is what decides writesOff_.
  if (writesOff_) return std::nullopt;
  return Scrambled(model.ToJson());
}

void PrefsManager::SaveSoon() { saveAsked_ = true; }

void PrefsManager::SaveIfAsked() {
  if (!saveAsked_) return;
  std::vector<FileUtils::Contents> files;
  if (!hasInit_) {
    // Before Initialize the request is dropped for this file, yet gatherAtFrameEnd is still
    // raised, so that other files can be saved.
    saveAsked_ = false;
  } else if (std::optional<std::string> contents = TakeContents()) {
    files.push_back({SaveFileName, std::move(*contents)});
  }
  Guarded([&] { gatherAtFrameEnd(files); });
  FileUtils::SaveTogether(files);
}

PrefsModel& PrefsManager::Model() {
  if (model_) return *model_;
  std::string fault;
  try {
    if (const std::optional<std::string> stored = FileUtils::ReadDataFile(SaveFileName)) {
      PrefsModel read = PrefsModel::FromJson(Scrambled(*stored));
      // Checked while still a local, so that a model that fails is never kept in model_.
      CheckJsonTexts(read);
      model_ = std::make_unique<PrefsModel>(std::move(read));
      return *model_;
    }
  } catch (const std::runtime_error& error) {
    fault = error.what();
  }
  model_ = std::make_unique<PrefsModel>();
  // A missing file leaves fault empty, and writes stay on. With a fault, SetAside has to run
  // before the Write below, which would otherwise replace the damaged file; only if it fails do
  // writes go off.
  writesOff_ = !fault.empty() && !FileUtils::SetAside(SaveFileName, fault);
  Write(*model_);
  return *model_;
}

void PrefsManager::Write(const PrefsModel& model) const {
  if (!writesOff_) FileUtils::SaveTogether({{SaveFileName, Scrambled(model.ToJson())}});
}

void PrefsManager::Changed() {
  if (autoSave_) Write(Model());
}

// Its own inverse.
std::string PrefsManager::Scrambled(std::string text) const {
  if (codeword_.empty()) return text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // With the codeword "k", 'A' becomes 0x41 ^ 0x6B = 0x2A, and 0x2A ^ 0x6B gives 0x41 again. A
    // short codeword repeats: with two characters, byte 2 meets the first one again.
    text[i] = static_cast<char>(text[i] ^ codeword_[i % codeword_.size()]);
  }
  return text;
}

std::string PrefsManager::GetString(std::string_view key, std::string_view fallback) {
  return Model().StringData.Get(key, std::string(fallback));
}

int PrefsManager::GetInt(std::string_view key, int fallback) {
  return Model().IntData.Get(key, fallback);
}

std::uint32_t PrefsManager::GetUint(std::string_view key, std::uint32_t fallback) {
  return Model().UintData.Get(key, fallback);
}

bool PrefsManager::GetBool(std::string_view key, bool fallback) {
  return Model().BoolData.Get(key, fallback);
}

void PrefsManager::SetString(std::string_view key, std::string_view value) {
  Model().StringData.Set(key, std::string(value));
  Changed();
}

void PrefsManager::SetInt(std::string_view key, int value) {
  Model().IntData.Set(key, value);
  Changed();
}

void PrefsManager::SetUint(std::string_view key, std::uint32_t value) {
  Model().UintData.Set(key, value);
  Changed();
}

void PrefsManager::SetBool(std::string_view key, bool value) {
  Model().BoolData.Set(key, value);
  Changed();
}

bool PrefsManager::HasKeyForInt(std::string_view key) {
  // Looks only among the integers; a key set with SetBool or SetUint is not found here.
  return Model().IntData.Find(key) != nullptr;
}

bool PrefsManager::HasKeyForString(std::string_view key) {
  return Model().StringData.Find(key) != nullptr;
}

std::vector<std::string> PrefsManager::GetStringArray(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return {};
  const std::vector<std::string_view> pieces = Split(text, ',');
  return {pieces.begin(), pieces.end()};
}

std::vector<int> PrefsManager::GetIntArray(std::string_view key) {
  std::vector<int> numbers;
  for (const std::string& piece : GetStringArray(key)) {
    const std::optional<int> number = ParseInt(piece);
    // One bad piece empties the whole list: "3,x,5" gives nothing, not 3 and 5.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

void PrefsManager::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text.append(value).push_back(',');
  // The values "a" and "b" are "a,b," here and become "a,b". A value holding a comma comes back as
  // several, and a list of one empty string comes back empty.
  if (!text.empty()) text.pop_back();
  SetString(key, text);
}

void PrefsManager::SetIntArray(std::string_view key, const std::vector<int>& values) {
  std::vector<std::string> pieces;
  pieces.reserve(values.size());
  for (const int value : values) pieces.push_back(std::to_string(value));
  SetStringArray(key, pieces);
}

}  // namespace quib
