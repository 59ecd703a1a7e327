#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace quib {

// An index by nId over a list of records, which must outlive it. Iterates in table order.
template <typename Record>
class KeyedTable {
 public:
  // Throws std::invalid_argument for a negative or repeated id.
  explicit KeyedTable(const std::vector<Record>& rows) : rows_(&rows) {
    for (const Record& row : rows) {
      if (row.nId < 0 || !by_id_.emplace(row.nId, &row).second) {
        throw std::invalid_argument("Negative or repeated table id " + std::to_string(row.nId));
      }
    }
  }

  const Record* Find(int nId) const {
    const auto found = by_id_.find(nId);
    return found == by_id_.end() ? nullptr : found->second;
  }
  const std::vector<Record>& rows() const { return *rows_; }

 private:
  const std::vector<Record>* rows_;
  std::unordered_map<int, const Record*> by_id_;
};

}  // namespace quib
