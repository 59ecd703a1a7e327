/*
 * Keeps a list of page names that is never empty, so that the initial index 0 is valid, and
 * reports real changes of page through onChanged.
 */
#include "engine/widgets/controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"

namespace engine {

Controller::Controller(std::string name, std::string_view pages) : name_(std::move(name)) {
  // A number gives pages named by index: "3" makes "0", "1" and "2". Zero or less makes none and
  // throws below.
  if (const std::optional<int> count = ParseInt(pages)) {
    for (int i = 0; i < *count; ++i) pages_.push_back(std::to_string(i));
  } else {
    for (const std::string_view page : Words(pages)) pages_.emplace_back(page);
  }
  if (pages_.empty()) throw std::invalid_argument(fmt::format("'{}' has no pages", name_));
}

// Names win over indices: with the pages "one 0", "0" finds page 1.
int Controller::FindPage(std::string_view page) const {
  const auto named = std::find(pages_.begin(), pages_.end(), page);
  if (named != pages_.end()) return static_cast<int>(named - pages_.begin());
  const int index = ParseInt(page).value_or(-1);
  return index >= 0 && index < PageCount() ? index : -1;
}

void Controller::Select(int index) {
  if (index < 0 || index >= PageCount()) {
    throw MissingObject(fmt::format("page {} of \"{}\"", index, name_));
  }
  // The new index is stored before listeners run, so they read the new page.
  if (std::exchange(selected_, index) != index) onChanged();
}

void Controller::Select(std::string_view page) {
  const int index = FindPage(page);
  if (index < 0) throw MissingObject(fmt::format(R"(page "{}" of "{}")", page, name_));
  Select(index);
}

}  // namespace engine
