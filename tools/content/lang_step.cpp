/*
 * Turns the language files into one compressed table of texts by language, then writes an empty
 * package for each code in LangList. The English file is read first, because the keys and
 * placeholders of the others are measured against it. Each source is read, checked and appended in
 * that order inside its own build.Try, so a file that cannot be read adds nothing to the table.
 */
#include <fmt/core.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "data/lang/langue_def.h"
#include "engine/core/text.h"
#include "tools/content/lang_table.h"
#include "tools/content/steps.h"
#include "varnok/crypto/zip_utils.h"

namespace content {
namespace {

using Entries = std::vector<LangEntry>;

// "Hi %name%, 5% off" splits into "Hi ", "name", ", 5" and " off", which gives just "name". The
// last piece is never tried, as no percent sign closes it. The set holds views, so the text must
// outlive it.
std::set<std::string_view> Placeholders(std::string_view text) {
  const auto pieces = engine::Split(text, '%');
  std::set<std::string_view> names;
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    if (!IsLangName(pieces[i])) continue;  // A plain percent sign, as in "10% off".
    names.insert(pieces[i]);
    // Skips the piece after the closing sign: in "%a%b%c%" the names are a and c, while b is plain
    // text.
    ++i;
  }
  return names;
}

void CheckTranslation(Build& build, const std::string& source, const Entries& entries,
                      const Entries& english) {
  const auto report = [&](int line, const std::string& reason) {
    build.Try(source, [&] { throw engine::ContentError(build.At(source, line), reason); });
  };
  for (const LangEntry& original : english) {
    if (!FindLangEntry(entries, original.key)) report(1, "the key " + original.key + " is missing");
  }
  for (const LangEntry& entry : entries) {
    const LangEntry* original = FindLangEntry(english, entry.key);
    if (!original) {
      report(entry.line, "English has no key " + entry.key);
    } else if (Placeholders(entry.text) != Placeholders(original->text)) {
      report(entry.line, "the placeholders differ from those of: " + original->text);
    }
  }
}

// A plist dict pairs each key with the element right after it, so the two must be appended
// together and in this order.
void AppendLanguage(pugi::xml_node languages, std::string_view name, const Entries& entries) {
  languages.append_child("key").text() = std::string(name).c_str();
  pugi::xml_node texts = languages.append_child("dict");
  for (const LangEntry& entry : entries) {
    texts.append_child("key").text() = entry.key.c_str();
    texts.append_child("string").text() = entry.text.c_str();
  }
}

}  // namespace

void CompileLanguages(Build& build) {
  const auto sources = build.Sources("lang", ".lang");
  if (sources.empty()) return;

  Entries english;
  if (!build.Try(kEnglishSource,
                 [&] { english = ReadLangFile(build.SourcePath(kEnglishSource)); })) {
    return;
  }
  pugi::xml_document table;
  const pugi::xml_node languages = table.append_child("plist").append_child("dict");
  for (const std::string& source : sources) {
    build.Try(source, [&] {
      const std::string_view name = quib::LangueDef::GetLangueName(ResourcePath(source));
      if (name.empty()) throw std::runtime_error("the file's name is no language code");
      const Entries entries = ReadLangFile(build.SourcePath(source));
      CheckTranslation(build, source, entries, english);
      AppendLanguage(languages, name, entries);
    });
  }
  std::ostringstream xml;
  table.save(xml);
  build.Write("Data/Lang", varnok::ZipUtils::Deflate(xml.str()));

  // Start-up loads a package for the language. Every text is in the table, so these are empty.
  for (const std::string_view code : quib::LangueCode::LangList) {
    // The codes come from LangList, not from the sources, so a code without a language file gets
    // its package too.
    build.Write(fmt::format("UI/TransSrc/{}/TransSrc.xml", code), "<package name=\"TransSrc\"/>\n");
  }
}

}  // namespace content
