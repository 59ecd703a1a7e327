#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/lang/langue_def.h"
#include "engine/core/engine.h"

namespace quib {

class PList;

// The player's language: the stored choice, or else the system's.
class LangueModel {
 public:
  static constexpr char PREFS_KEY_LANGUE[] = "langue_code";

  static LangueModel& inst() { return engine::Singleton<LangueModel>(); }
  LangueModel();

  // Switches the texts and stores the choice at once.
  void ChangeLangue(std::string_view code);

  std::string langueCode;
};

// Translates text keys. It loads "Data/Lang" when it is first used.
class LangProxy {
 public:
  // Placeholder names and their values.
  using Replaces = std::vector<std::pair<std::string, std::string>>;

  static constexpr char DefaultLang[] = "ENGLISH";

  static LangProxy& inst() { return engine::Singleton<LangProxy>(); }
  LangProxy();
  ~LangProxy();

  // Replaces the table with that of a compressed property list; a damaged one counts as empty.
  void LoadText(std::string_view resource);
  // Takes up the code of the LangueModel.
  void ChangeLanguage();

  // A key without a text gives itself. Each "%name%" is replaced, in order.
  std::string getText(std::string_view key, const Replaces& replaces = {}) const;

  // The same with names and values in turn, where a value is itself translated:
  //   getText(TXT_LB_World_Lock, "w", world.sWorldName)
  template <typename... Texts>
    requires(sizeof...(Texts) > 0 && sizeof...(Texts) % 2 == 0)
  std::string getText(std::string_view key, const Texts&... replaceParams) const {
    return getText(key, TranslatePairs({replaceParams...}));
  }

  // The texts whose keys contain `key`.
  std::vector<std::string> getTexts(std::string_view key) const;
  // The names of the table's languages.
  std::vector<std::string> getAllKey() const;
  bool IsLangKey(std::string_view key) const { return getText(key) != key; }
  bool IsChinese() const;

 private:
  Replaces TranslatePairs(std::initializer_list<std::string_view> pairs) const;
  void MatchCurrentLang();
  const PList* Dictionary() const;

  std::unique_ptr<PList> texts_;
  std::string currentLang_;
};

}  // namespace quib
