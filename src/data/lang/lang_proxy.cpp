/*
 * Keeps the chosen language code and serves texts from a property list with one dictionary per
 * language. LangueModel holds and saves the code; LangProxy turns it into a language name, matches
 * that name against the loaded table and looks keys up there, then in DefaultLang.
 */
#include "data/lang/lang_proxy.h"

#include "data/lang/plist.h"
#include "engine/core/text.h"
#include "engine/host/preferences.h"
#include "engine/resources/resources.h"
#include "framework/engine_names.h"
#include "framework/util/langue_tool.h"
#include "varnok/crypto/zip_utils.h"
#include "varnok/string_utils.h"

namespace quib {
namespace {

std::string TextOf(const PList::Item& item) { return item.Text() ? *item.Text() : ""; }

}  // namespace

LangueModel::LangueModel() : langueCode(Singleton<Preferences>().GetString(PREFS_KEY_LANGUE, "")) {
  // The code becomes part of a resource path, so only the known ones are believed.
  if (LangueDef::GetLangueName(langueCode).empty())
    langueCode = LangueTool::GetSystemDefaultLangue();
}

void LangueModel::ChangeLangue(std::string_view code) {
  if (code == langueCode) return;
  // Set before the proxy is told, because ChangeLanguage reads the code back from
  // LangueModel::inst().
  langueCode = code;
  LangProxy::inst().ChangeLanguage();
  Singleton<Preferences>().SetString(PREFS_KEY_LANGUE, langueCode);
}

LangProxy::LangProxy() : texts_(std::make_unique<PList>()) {
  // Sets currentLang_ before the table is there; LoadText then matches that name against the
  // loaded languages.
  ChangeLanguage();
  LoadText(Singleton<Resources>().Read("Data/Lang").value_or(""));
}

LangProxy::~LangProxy() = default;

void LangProxy::LoadText(std::string_view resource) {
  constexpr std::string_view kEnding = "plist>";
  std::string xml = varnok::ZipUtils::Inflate(resource).value_or("");
  const std::size_t ending = xml.rfind(kEnding);
  // Drops whatever follows the last closing tag. In "<plist></plist>" plus stray bytes the ending
  // is found at 9, so 15 characters stay.
  xml.resize(ending == std::string::npos ? 0 : ending + kEnding.size());
  *texts_ = PList::Parse(xml);
  MatchCurrentLang();
}

void LangProxy::ChangeLanguage() {
  currentLang_ = LangueDef::GetLangueName(LangueModel::inst().langueCode);
  MatchCurrentLang();
}

// A language that the table lacks is served by one whose name is part of its own, as CHINESE is of
// CHINESESIMPLIFIED.
void LangProxy::MatchCurrentLang() {
  if (texts_->Find(currentLang_)) return;
  // The first fitting language in table order wins. Without one the name stays as it is, and
  // Dictionary falls back to DefaultLang.
  for (const PList::Entry& language : texts_->Entries()) {
    if (currentLang_.find(language.key) == std::string::npos) continue;
    currentLang_ = language.key;
    return;
  }
}

const PList* LangProxy::Dictionary() const {
  for (const std::string_view name :
       {std::string_view(currentLang_), std::string_view(DefaultLang)}) {
    const PList::Item* language = texts_->Find(name);
    if (language && language->Dict()) return language->Dict();
  }
  return nullptr;
}

std::string LangProxy::getText(std::string_view key, const Replaces& replaces) const {
  const PList* dictionary = Dictionary();
  const PList::Item* item = dictionary ? dictionary->Find(key) : nullptr;
  // A missing key is returned as its own text, so a gap shows on screen by name.
  std::string text = item ? TextOf(*item) : std::string(key);
  // The pairs apply in turn, so a value that contains a later pair's %name% has it replaced too.
  for (const auto& [name, value] : replaces) {
    text = varnok::StringUtils::ReplaceAll(text, "%" + name + "%", value);
  }
  return text;
}

LangProxy::Replaces LangProxy::TranslatePairs(std::initializer_list<std::string_view> pairs) const {
  Replaces replaces;
  // Names and text keys alternate, so the count must be even; only the second of each two is
  // translated.
  for (const auto* pair = pairs.begin(); pair != pairs.end(); pair += 2) {
    replaces.emplace_back(pair[0], getText(pair[1]));
  }
  return replaces;
}

std::vector<std::string> LangProxy::getTexts(std::string_view key) const {
  std::vector<std::string> texts;
  const PList* dictionary = Dictionary();
  if (!dictionary) return texts;
  for (const PList::Entry& entry : dictionary->Entries()) {
    // Matches part of a key: "tip" collects both "tip_1" and "old_tip".
    if (entry.key.find(Trim(key)) != std::string::npos) texts.push_back(TextOf(entry.item));
  }
  return texts;
}

std::vector<std::string> LangProxy::getAllKey() const {
  std::vector<std::string> names;
  for (const PList::Entry& language : texts_->Entries()) names.push_back(language.key);
  return names;
}

bool LangProxy::IsChinese() const {
  // Plain CHINESE counts as well, since MatchCurrentLang may have shortened the name to it.
  return currentLang_ == "CHINESE" || currentLang_ == "CHINESESIMPLIFIED" ||
         currentLang_ == "CHINESETRADITIONAL";
}

}  // namespace quib
