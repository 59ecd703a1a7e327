#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/engine_names.h"
#include "framework/save/file_utils.h"

namespace quib {

struct PrefsModel;

// The player's state as keys and values: held in memory, read on first use and written whole. Each
// type has its own keys. A file that the game did not write as it stands is set aside untouched and
// started afresh. A write that fails leaves the old file whole and is reported to SaveTroubles.
class PrefsManager : public engine::Tracked {
 public:
  static constexpr char SaveFileName[] = "prefsData.txt";

  PrefsManager();
  ~PrefsManager() override;
  static PrefsManager& inst();

  // With `autoSave`, as before this call, every setter writes the file. A codeword scrambles it.
  void Initialize(bool autoSave, std::string codeword = "");
  bool hasInit() const { return hasInit_; }
  void ManualySave();
  // Writes the file at the end of this frame, once however often it is asked.
  void SaveSoon();
  // What ManualySave would write, for one who saves it together with a file of its own; nothing
  // when the file must be left as it is. Either way no save is still asked for.
  std::optional<std::string> TakeContents();

  // Raised as ManualySave begins, for whoever stores its state only now and then.
  Event<> beforeSave;
  // Raised at the end of a frame that asked for a save, for other files to be saved in the same
  // change as this one (FileUtils::SaveTogether).
  Event<std::vector<FileUtils::Contents>&> gatherAtFrameEnd;

  std::string GetString(std::string_view key, std::string_view fallback = "");
  int GetInt(std::string_view key, int fallback = 0);
  std::uint32_t GetUint(std::string_view key, std::uint32_t fallback = 0);
  bool GetBool(std::string_view key, bool fallback = false);
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetUint(std::string_view key, std::uint32_t value);
  void SetBool(std::string_view key, bool value);
  bool HasKeyForInt(std::string_view key);
  bool HasKeyForString(std::string_view key);

  // Lists are texts, joined with commas. An integer list that does not parse reads as empty.
  std::vector<std::string> GetStringArray(std::string_view key);
  std::vector<int> GetIntArray(std::string_view key);
  void SetStringArray(std::string_view key, const std::vector<std::string>& values);
  void SetIntArray(std::string_view key, const std::vector<int>& values);

 private:
  PrefsModel& Model();
  void SaveIfAsked();
  void Write(const PrefsModel& model) const;
  void Changed();
  std::string Scrambled(std::string text) const;

  bool hasInit_ = false;
  bool autoSave_ = true;
  std::string codeword_;
  bool saveAsked_ = false;
  // The damaged file could not be set aside, so it must not be written over.
  bool writesOff_ = false;
  std::unique_ptr<PrefsModel> model_;
};

}  // namespace quib
