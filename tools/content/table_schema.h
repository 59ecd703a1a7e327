#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"

namespace content {

// Takes the game's tables from their text form to the wire format. In between they are a Value: a
// table by field name, with lists for repeated fields and enumerators by name, that remembers where
// each part was written. Every failure is a ContentError.
class TableSchema {
 public:
  TableSchema();
  ~TableSchema();

  engine::Value Parse(const std::string& text, const std::string& file) const;
  std::string Encode(const engine::Value& tables) const;
  engine::Value Decode(const std::string& message) const;

 private:
  struct Loaded;
  std::unique_ptr<Loaded> loaded_;
};

// A level's row as the game reads it: what was written, what follows from its id, and what its map
// says (null without a map).
engine::Value CompleteLevelRow(const engine::Value& row, const engine::Value& mapRecord);

// The resource in which the map step leaves a level's values.
std::string MapRecordPath(int levelId);

}  // namespace content
