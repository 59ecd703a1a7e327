#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// The language that defines which keys there are.
inline constexpr char kEnglishSource[] = "lang/en_US.lang";

struct LangEntry {
  std::string key;
  std::string text;
  int line = 0;
};

// Whether the text could be a key or the name of a placeholder.
bool IsLangName(std::string_view text);

// The entries of a language file, in order. Throws ContentError for a line that is no entry and for
// a key given twice.
std::vector<LangEntry> ReadLangFile(const std::string& path);

const LangEntry* FindLangEntry(const std::vector<LangEntry>& entries, std::string_view key);

}  // namespace content
