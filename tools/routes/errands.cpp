/*
 * Orders errands by working out beforehand, for each errand and each set of errands done, the
 * distance through the rest. From then only weighs the next step, and its Outlook points into the
 * Itinerary.
 */
#include "tools/routes/errands.h"

namespace routes {

Itinerary::Itinerary(const Chart& chart, std::vector<Errand> errands)
    : errands_(std::move(errands)),
      onward_(errands_.size(), std::vector<float>(1u << errands_.size())) {
  for (const Errand& errand : errands_) ways_.emplace_back(chart, errand.place);
  // Each entry needs only those with more errands done.
  for (unsigned done = 1u << errands_.size(); done-- > 0;) {
    for (std::size_t i = 0; i < errands_.size(); ++i) {
      const Cell place = errands_[i].place;
      // The hero also arrives when only its head reaches the place, so the nearer of both cells
      // counts.
      onward_[i][done] =
          std::min(From(place, done).distance, From({place.x, place.y - 1}, done).distance);
    }
  }
}

unsigned Itinerary::Done() const {
  unsigned done = 0;
  for (std::size_t i = 0; i < errands_.size(); ++i) done |= errands_[i].isDone() ? 1u << i : 0;
  return done;
}

Itinerary::Outlook Itinerary::From(Cell cell, unsigned done) const {
  Outlook best;
  for (std::size_t i = 0; i < errands_.size(); ++i) {
    // `after & ~done` leaves the errands that must come first and are still open.
    if (done >> i & 1 || errands_[i].after & ~done) continue;
    const float distance = ways_[i].Distance({cell}) + onward_[i][done | 1u << i];
    if (!best.next || distance < best.distance) best = {&errands_[i], &ways_[i], distance};
  }
  return best;
}

}  // namespace routes
