#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/routes/chart.h"

namespace routes {

// Something that has to be done at a place: take a star, beat the boss, reach the door.
struct Errand {
  std::string name;
  Cell place;
  std::function<bool()> isDone;
  // The errands that come first, as bits by index.
  unsigned after = 0;
};

// The best order of a level's errands from wherever the hero is.
class Itinerary {
 public:
  struct Outlook {
    // Null when all is done.
    const Errand* next = nullptr;
    const Ways* ways = nullptr;
    // Through all that remains.
    float distance = 0;
  };

  Itinerary(const Chart& chart, std::vector<Errand> errands);

  // As bits by index.
  unsigned Done() const;
  Outlook From(Cell cell, unsigned done) const;

 private:
  std::vector<Errand> errands_;
  std::vector<Ways> ways_;
  // By errand and by the errands done with it: the distance from there through the rest.
  std::vector<std::vector<float>> onward_;
};

}  // namespace routes
