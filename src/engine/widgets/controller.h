#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

// A panel's switch between pages. The package says how its children look on each.
class Controller : public Tracked {
 public:
  // `pages` is their names, separated by blanks, or their number.
  Controller(std::string name, std::string_view pages);

  const std::string& Name() const { return name_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // By name, or else by index as text; -1 when there is no such page.
  int FindPage(std::string_view page) const;

  int SelectedIndex() const { return selected_; }
  const std::string& SelectedPage() const { return pages_[selected_]; }
  // Both throw MissingObject for a page that it lacks.
  void Select(int index);
  void Select(std::string_view page);

  Event<> onChanged;

 private:
  friend class Panel;

  std::string name_;
  std::vector<std::string> pages_;
  int selected_ = 0;
};

}  // namespace engine
