#pragma once

#include <map>
#include <string>

#include "engine/core/value.h"

namespace content {

// Fills in the "$" forms of a type's `object` and `record`: see levels/README.md.
class Variables {
 public:
  // `word` is the value as the map has it. A null value is a property that was not given.
  void Set(const std::string& name, engine::Value value, std::string word);
  void Set(const std::string& name, engine::Value value);

  engine::Value Fill(const engine::Value& pattern) const;

 private:
  struct Variable {
    engine::Value value;
    std::string word;
  };

  const Variable& Find(std::string_view name, const engine::Value& usedBy) const;
  engine::Value FillText(const engine::Value& pattern) const;
  engine::Value FillTable(const engine::Value& pattern) const;
  std::string Interpolate(std::string text, const engine::Value& usedBy) const;

  std::map<std::string, Variable, std::less<>> variables_;
};

}  // namespace content
