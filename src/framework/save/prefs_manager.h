#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/engine_names.h"

namespace quib {

struct PrefsModel;

// The player's state as keys and values: held in memory, read on first use and written whole. Each
// type has its own keys. Failures of the file system are thrown, and leave the old file whole.
class PrefsManager {
 public:
  static constexpr char SaveFileName[] = "prefsData.txt";

  PrefsManager();
  ~PrefsManager();
  static PrefsManager& inst();

  // With `autoSave`, as before this call, every setter writes the file. A codeword scrambles it.
  void Initialize(bool autoSave, std::string codeword = "");
  bool hasInit() const { return hasInit_; }
  void ManualySave();

  // Raised as ManualySave begins, for whoever stores its state only now and then.
  Event<> beforeSave;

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
  // A file that cannot be read is set aside, as if there were none.
  static std::optional<std::string> ReadStored();
  void Write(const PrefsModel& model) const;
  void Changed();
  std::string Scrambled(std::string text) const;

  bool hasInit_ = false;
  bool autoSave_ = true;
  std::string codeword_;
  std::unique_ptr<PrefsModel> model_;
};

}  // namespace quib
