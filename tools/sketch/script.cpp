/*
 * Parses the text of a sketch into a Script of sections, rows, legends and placed orders.
 * Script::Parse trims the lines, skips blanks and comments, and hands the rest to ReadLine, which
 * tells a row, a legend entry and a keyword apart in that order. Orders are read by Order::Parse,
 * both for legends and for "at" lines. The origin travels along, so that a ContentError names the
 * line at fault.
 */
#include "tools/sketch/script.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"

namespace sketch {
namespace {

using engine::ContentError;
using engine::Origin;
using engine::Vec2;

// Takes the first word off the text. Blanks between quotes belong to it.
std::string TakeWord(std::string_view& text) {
  // The quotes themselves are dropped and may open in mid-word: from `text="two words" a=b` this
  // takes `text=two words` and leaves `a=b`. An unclosed quote takes in the rest of the line.
  std::string word;
  bool quoted = false;
  for (text = engine::Trim(text); !text.empty() && (quoted || text.front() != ' ');
       text.remove_prefix(1)) {
    if (text.front() == '"') {
      quoted = !quoted;
    } else {
      word += text.front();
    }
  }
  text = engine::Trim(text);
  return word;
}

float Number(std::string_view text, Origin where) {
  const auto number = engine::ParseFloat(text);
  if (!number) throw ContentError(where, fmt::format("\"{}\" is not a number", text));
  return *number;
}

Vec2 Pair(std::string_view text, char separator, Origin where) {
  const auto parts = engine::Split(text, separator);
  if (parts.size() != 2) {
    throw ContentError(where, fmt::format("expected the form 3{}1, not \"{}\"", separator, text));
  }
  return {Number(parts[0], where), Number(parts[1], where)};
}

void ReadLine(Script& script, std::string_view line, Origin where) {
  // Rows and "at" lines may come before the first "section" line; they open a section themselves.
  const auto section = [&]() -> Section& {
    return script.sections.empty() ? script.sections.emplace_back() : script.sections.back();
  };
  if (line.starts_with('|')) {
    line.remove_prefix(1);
    // The closing bar is optional, but without it blanks at the row's end are lost, since Parse
    // has trimmed the line.
    if (line.ends_with('|')) line.remove_suffix(1);
    section().rows.push_back({std::string(line), where});
    return;
  }
  if (line.substr(1).starts_with(" = ")) {
    if (Script::kTerrainCharacters.find(line[0]) != std::string_view::npos) {
      throw ContentError(where, "this character is terrain");
    }
    // Asking section() first would open a section and so hide the script's own legend, which takes
    // the entries written before any section.
    Legend& legend = script.sections.empty() ? script.legend : section().legend;
    legend[line[0]] = Order::Parse(line.substr(4), where);
    return;
  }
  const std::string keyword = TakeWord(line);
  if (keyword == "look") {
    script.look = line;
  } else if (keyword == "idea") {
    script.idea = line;
  } else if (keyword == "rows") {
    // This can only raise the height: "rows 10" leaves the default of 12 as it is.
    script.rows = std::max(script.rows, static_cast<int>(Number(line, where)));
  } else if (keyword == "section") {
    script.sections.emplace_back();
  } else if (keyword == "at") {
    const Vec2 cell = Pair(TakeWord(line), ',', where);
    section().extras.push_back(
        {static_cast<int>(cell.x), static_cast<int>(cell.y), Order::Parse(line, where)});
  } else {
    throw ContentError(where, fmt::format("unknown line \"{}\"; a row begins with |", keyword));
  }
}

}  // namespace

Order Order::Parse(std::string_view text, Origin where) {
  Order order{.type = TakeWord(text), .where = where};
  while (!text.empty()) {
    const std::string word = TakeWord(text);
    // The split is at the first equals sign, so a value may hold more of them.
    const auto equals = word.find('=');
    if (equals == std::string::npos) {
      throw ContentError(where, fmt::format("expected key=value, not \"{}\"", word));
    }
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (key == "name") {
      order.name = value;
    } else if (key == "size") {
      order.size = Pair(value, 'x', where);
    } else if (key == "offset") {
      order.offset = Pair(value, ',', where);
    } else if (key == "angle") {
      order.angle = Number(value, where);
    } else {
      order.properties.push_back({key, value});
    }
  }
  return order;
}

int Section::Width() const {
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.cells.size());
  return static_cast<int>(width);
}

Script Script::Parse(std::string_view text, const std::string& file) {
  Script script{.where = Origin::At(file, 1)};
  Origin where = script.where;
  for (const std::string_view written : engine::Split(text, '\n')) {
    const std::string_view line = engine::Trim(written);
    if (!line.empty() && !line.starts_with('#')) ReadLine(script, line, where);
    // Skipped lines are counted too, or later faults would be told on the wrong line.
    ++where.line;
  }
  // The tallest section raises the height of the whole script, even above what a "rows" line asked
  // for.
  for (const Section& section : script.sections) {
    script.rows = std::max(script.rows, static_cast<int>(section.rows.size()));
  }
  return script;
}

}  // namespace sketch
