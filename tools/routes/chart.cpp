/*
 * Finds the cheapest way to a goal from every spot of a chart, where a spot is a cell together
 * with the flight used up. ForEachMove defines what the hero can do and at what cost. The
 * constructor of Ways follows those moves backwards from the goal, by Dijkstra's search, and
 * stores a distance for each spot; Next tries them forwards and takes the least total. The chart
 * is held by reference, so it must outlive the Ways and stay unchanged.
 */
#include "tools/routes/chart.h"

#include <algorithm>
#include <queue>

#include "framework/defs/game_define.h"

namespace routes {
namespace {

using quib::GameDefine::TileBite;

// The range of Spot::air. A spring starts the flight in credit.
constexpr int kAirOfSpring = -12;
constexpr int kAirSpent = 14;
constexpr int kAirValues = kAirSpent - kAirOfSpring + 1;

constexpr float kAirCost = 1.2f;
constexpr float kDangerCost = 6;
constexpr float kBrickCost = 10;
// A move that the hero cannot make by itself. Something the chart lacks may still carry it.
constexpr float kDoubtfulDriftCost = 8;
constexpr float kDoubtfulRiseCost = 40;
constexpr float kLinkCost = 4;

}  // namespace

Cell Chart::CellAt(engine::Vec2 world) const {
  const engine::Vec2 tiles = (world - origin) / TileBite;
  // A plain cast would round -0.5 to 0 and put a place left of the map in its first column.
  return {static_cast<int>(std::floor(tiles.x)), static_cast<int>(std::floor(tiles.y))};
}

engine::Vec2 Chart::CornerOf(Cell c) const {
  return origin + engine::Vec2{static_cast<float>(c.x), static_cast<float>(c.y)} * TileBite;
}

// Air from -12 to 14 makes 27 values, so cell 5 with air 0 is 5 * 27 + 12 = 147, which SpotAt
// takes apart again.
int Ways::IndexOf(Spot spot) const {
  const int air = std::clamp(spot.air, kAirOfSpring, kAirSpent);
  return chart_.IndexOf(spot.cell) * kAirValues + air - kAirOfSpring;
}

Ways::Spot Ways::SpotAt(int index) const {
  const int cell = index / kAirValues;
  return {{cell % chart_.columns, cell / chart_.columns}, index % kAirValues + kAirOfSpring};
}

// Calls `visit` with each spot one move away, and the move's cost.
template <class Visit>
void Ways::ForEachMove(Spot from, Visit visit) const {
  const auto bodyHas = [&](Cell c, int mark) {
    return chart_.Has(c, mark) || chart_.Has({c.x, c.y + 1}, mark);
  };
  const auto isOpen = [&](Cell c) { return chart_.Contains(c) && !bodyHas(c, Chart::kSolid); };
  const auto move = [&](Cell to, int air, float cost) {
    if (!isOpen(to)) return;
    if (chart_.Has(to, Chart::kFooting)) {
      air = chart_.Has(to, Chart::kSpring) ? kAirOfSpring : 0;
    } else {
      cost += kAirCost - 1;
    }
    if (bodyHas(to, Chart::kDanger)) cost += kDangerCost;
    if (bodyHas(to, Chart::kBrick)) cost += kBrickCost;
    visit(Spot{to, air}, cost);
  };

  const auto [x, y] = from.cell;
  // A link takes the place of all other moves from its cell, and the hero comes out with no cheap
  // rise left.
  for (const Chart::Link& link : chart_.links) {
    if (link.from != from.cell) continue;
    visit(Spot{link.to, kAirAtTop}, kLinkCost);
    return;
  }
  // Each tile up or sideways uses two half tiles. From the ground, five tiles up through open air
  // bring this to 10 at a cost of 1.2 each; the sixth costs 40.2. From a spring, at -12, eleven
  // tiles are cheap.
  const int air = std::min(from.air + 2, kAirSpent);
  const float rise = air <= kAirAtTop ? 1 : kDoubtfulRiseCost;
  move({x, y + 1}, air, rise);
  for (const int side : {x - 1, x + 1}) {
    move({side, y}, air, from.air + 2 <= kAirSpent ? 1 : kDoubtfulDriftCost);
    // The tile overhead must be open too, or the leap would cut through a corner.
    if (isOpen({x, y + 1})) move({side, y + 1}, air, rise + 0.3f);
  }
  // Falling two tiles pays for one tile sideways.
  if (!chart_.Has(from.cell, Chart::kFloor)) {
    move({x, y - 1}, from.air > kAirAtTop ? from.air - 1 : std::min(air, kAirAtTop), 0.6f);
  }
}

Ways::Ways(const Chart& chart, Cell goal)
    : chart_(chart), distances_(chart.marks.size() * kAirValues, kUnreachable) {
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto reach = [&](int index, float distance) {
    if (distance >= distances_[index]) return;
    distances_[index] = distance;
    open.emplace(distance, index);
  };

  // The moves turned round, as lists threaded through one array.
  struct Arrival {
    int from;
    float cost;
    int next;
  };
  std::vector<Arrival> arrivals;
  std::vector<int> firstArrival(distances_.size(), -1);
  for (int index = 0; index < std::ssize(distances_); ++index) {
    const Spot spot = SpotAt(index);
    if (chart.Has(spot.cell, Chart::kSolid)) continue;
    // The hero is two tiles tall, so its head counts.
    if (spot.cell == goal || spot.cell == Cell{goal.x, goal.y - 1}) reach(index, 0);
    ForEachMove(spot, [&](Spot to, float cost) {
      const int at = static_cast<int>(arrivals.size());
      arrivals.push_back({index, cost, std::exchange(firstArrival[IndexOf(to)], at)});
    });
  }

  while (!open.empty()) {
    const auto [distance, index] = open.top();
    open.pop();
    // A shorter way was found after this entry was queued.
    if (distance > distances_[index]) continue;
    for (int at = firstArrival[index]; at >= 0; at = arrivals[at].next) {
      reach(arrivals[at].from, distance + arrivals[at].cost);
    }
  }
}

float Ways::Distance(Spot spot) const {
  return chart_.Contains(spot.cell) ? distances_[IndexOf(spot)] : kUnreachable;
}

Ways::Spot Ways::Next(Spot spot) const {
  Spot best = spot;
  // At the goal no total is less than 0, and elsewhere only one under kUnreachable counts; failing
  // that, the spot itself comes back.
  float least = Distance(spot) == 0 ? 0 : kUnreachable;
  ForEachMove(spot, [&](Spot to, float cost) {
    if (cost + Distance(to) >= least) return;
    least = cost + Distance(to);
    best = to;
  });
  return best;
}

}  // namespace routes
