/*
 * Reads a file of KEY = text lines into entries that keep their order and line numbers, and stops
 * with a ContentError at the first bad line.
 */
#include "tools/content/lang_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/value.h"

namespace content {

// The lambda takes an unsigned char because std::isalnum is undefined for negative values, which
// bytes beyond ASCII can be.
bool IsLangName(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::vector<LangEntry> ReadLangFile(const std::string& path) {
  const auto file = engine::ReadFile(path);
  if (!file) throw std::runtime_error("cannot read " + path);

  std::vector<LangEntry> entries;
  int number = 0;
  const auto fail = [&](std::string_view reason) {
    throw engine::ContentError(engine::Origin::At(path, number), reason);
  };
  for (const std::string_view raw : engine::Split(*file, '\n')) {
    ++number;
    const std::string_view line = engine::Trim(raw);
    if (line.empty() || line.starts_with('#')) continue;

    const std::size_t equals = line.find('=');
    // Without an equals sign this takes the whole line, and the next check rejects it. Only the
    // first sign splits: "A = b=c" gives the key A and the text "b=c".
    const std::string_view key = engine::Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || !IsLangName(key)) fail("expected KEY = text");
    if (const LangEntry* first = FindLangEntry(entries, key)) {
      fail(fmt::format("the key {} is already on line {}", key, first->line));
    }
    entries.push_back(
        {std::string(key), std::string(engine::Trim(line.substr(equals + 1))), number});
  }
  return entries;
}

// The pointer leads into the vector, so it is good only until the vector grows.
const LangEntry* FindLangEntry(const std::vector<LangEntry>& entries, std::string_view key) {
  const auto found = std::ranges::find(entries, key, &LangEntry::key);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace content
