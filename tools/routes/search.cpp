// The search remembers places where the hero had a footing, each with the keys that led there.
// Again and again it goes back to the most promising one and lets a Pilot play on for a few
// seconds. A place loses promise with every try, so an obstacle is soon tried from further back and
// at other times.
#include "tools/routes/search.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/running/game_model.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "tools/playtest/playtest.h"
#include "tools/routes/branches.h"
#include "tools/routes/pilot.h"
#include "tools/routes/survey.h"

namespace routes {
namespace {

using namespace quib;

// A try ends at the first footing after the shorter time, and at the longer one regardless.
constexpr int kShortTryTicks = 45;
constexpr int kLongTryTicks = 160;
constexpr int kLongestRouteTicks = 16000;
// A place further than this from a branch gets one of its own.
constexpr int kBranchGapTicks = 25;
constexpr int kNodesPerPlace = 4;

// All in tiles of distance.
constexpr float kCostOfATry = 0.6f;
constexpr float kCostOfALife = 45;
constexpr float kCostOfBossHitPoint = 25;
constexpr float kCostOfAFight = 1000;
// A fight also advances by being survived, so there a place is a stretch of time as well.
constexpr int kFightRoundTicks = 20;
constexpr float kGainOfAFightRound = 1;

// How things stand after a tick.
struct Sighting {
  int tick = 0;
  Cell cell;
  unsigned done = 0;
  int livesLost = 0;
  int bossHitPoints = 0;
  float distance = 0;
  bool bossIsAhead = false;
  bool won = false;
};

// What passes between the search and its branches.
struct Exchange {
  // In: the keys that lead from the branch to the place, and the seed of a try from there, or 0.
  std::array<Keys, kLongestRouteTicks> lead;
  int leadCount;
  std::uint64_t seed;
  // Out: the try's keys, and its footings.
  std::array<Keys, kLongTryTicks> keys;
  std::array<Sighting, kLongTryTicks> sightings;
  int sightingCount;
};

// The side of the search that runs in a branch.
class Trial {
 public:
  Trial(Player& player, const Chart& chart, const Itinerary& itinerary)
      : player_(player), chart_(chart), itinerary_(itinerary) {}

  Sighting Look(int tick) const {
    Sighting seen{.tick = tick, .cell = HeroCell(chart_), .done = itinerary_.Done()};
    const auto outlook = itinerary_.From(seen.cell, seen.done);
    seen.won = !outlook.next;
    seen.livesLost = livesLost_;
    seen.bossHitPoints = boss_.HitPoints();
    seen.bossIsAhead = boss_.IsAhead();
    seen.distance = outlook.distance;
    return seen;
  }

  void Run(Exchange& exchange) {
    for (int i = 0; i < exchange.leadCount; ++i) Play(exchange.lead[i]);
    exchange.sightingCount = 0;
    if (exchange.seed == 0) return;

    Pilot pilot(chart_, exchange.seed);
    const int livesLostBefore = livesLost_;
    for (int tick = 1; tick <= kLongTryTicks; ++tick) {
      const bool strays = boss_.HitPoints() > 0 && exchange.seed % 2 == 0;
      const Ways* ways = itinerary_.From(HeroCell(chart_), itinerary_.Done()).ways;
      Play(exchange.keys[tick - 1] = pilot.Choose(strays ? nullptr : ways, player_.Held()));

      const Sighting seen = Look(tick);
      if (!seen.won && HasEnded()) return;
      if (!seen.won && !HasFooting()) continue;
      exchange.sightings[exchange.sightingCount++] = seen;
      if (seen.won || tick >= kShortTryTicks || livesLost_ > livesLostBefore) return;
    }
  }

 private:
  void Play(Keys keys) {
    const int lives = GameModel::inst().CurCharLife();
    player_.Play(keys);
    livesLost_ += GameModel::inst().CurCharLife() < lives;
  }

  static bool HasEnded() {
    return !GameController::GetSingleton().isGameRunning() ||
           HeroData::This()->heroState() == HeroState::GAMEOVER;
  }

  static bool HasFooting() {
    const HeroData& hero = *HeroData::This();
    const HeroState state = hero.heroState();
    if (GameController::GetSingleton().isTransfer || state == HeroState::TRANSFER) return false;
    return HeroMovementControllor::This()->isGround() || hero.springType == SpringType::getOn ||
           state == HeroState::RATTAN || state == HeroState::ROPE || state == HeroState::ONWALL;
  }

  Player& player_;
  const Chart& chart_;
  const Itinerary& itinerary_;
  Boss boss_;
  int livesLost_ = 0;
};

class Explorer {
 public:
  Explorer(Trial& trial, std::uint64_t seed)
      : random_(seed), branches_([&trial, this] { trial.Run(exchange_); }) {
    nodes_.push_back({.seen = trial.Look(0), .branch = Branches::kRoot});
    holders_[Branches::kRoot] = 0;
    Remember(0);
  }

  // One try. Gives the winning node once there is one.
  std::optional<int> Try() {
    Place& place = *promising_.extract(promising_.begin()).value().second;
    place.cost += kCostOfATry;
    promising_.emplace(std::pair(place.cost, place.nodes[0]), &place);
    const int start = place.nodes[random_.Int(0, static_cast<int>(place.nodes.size()))];
    if (nodes_[start].seen.tick + kLongTryTicks > kLongestRouteTicks) return std::nullopt;

    int branch = PrepareLead(start);
    if (exchange_.leadCount > kBranchGapTicks) branch = BranchAt(start, branch);
    exchange_.seed = random_.Bits() | 2;
    branches_.Work(branch);

    int parent = start;
    int ticksTaken = 0;
    for (Sighting seen : std::span(exchange_.sightings).first(exchange_.sightingCount)) {
      Route keys(exchange_.keys.begin() + ticksTaken, exchange_.keys.begin() + seen.tick);
      ticksTaken = seen.tick;
      seen.tick += nodes_[start].seen.tick;
      nodes_.push_back({parent, std::move(keys), seen});
      parent = static_cast<int>(nodes_.size()) - 1;
      if (seen.won) return parent;
      Remember(parent);
    }
    return std::nullopt;
  }

  Route KeysBetween(int ancestor, int node) const {
    Route keys;
    for (; node != ancestor; node = nodes_[node].parent) {
      keys.insert(keys.end(), nodes_[node].keys.rbegin(), nodes_[node].keys.rend());
    }
    return {keys.rbegin(), keys.rend()};
  }

  // Where lives were lost on the way to a node.
  std::string Hits(int node) const {
    std::string hits;
    for (; node != 0; node = nodes_[node].parent) {
      const Sighting& seen = nodes_[node].seen;
      if (seen.livesLost == nodes_[nodes_[node].parent].seen.livesLost) continue;
      hits = fmt::format(", hit at {},{}", seen.cell.x, seen.cell.y) + hits;
    }
    return hits;
  }

  const Sighting& Furthest() const {
    const auto byCost = [](const Node& a, const Node& b) { return Cost(a.seen) < Cost(b.seen); };
    return std::min_element(nodes_.begin(), nodes_.end(), byCost)->seen;
  }

 private:
  struct Node {
    int parent = 0;
    Route keys;  // since the parent
    Sighting seen;
    int branch = Branches::kNone;
  };
  struct Place {
    float cost = 0;
    std::vector<int> nodes;
  };

  static int FightRound(const Sighting& seen) {
    return seen.bossHitPoints > 0 ? seen.tick / kFightRoundTicks : 0;
  }

  static float Cost(const Sighting& seen) {
    const float lives = kCostOfALife * static_cast<float>(seen.livesLost);
    if (seen.bossHitPoints > 0) {
      return lives + kCostOfBossHitPoint * static_cast<float>(seen.bossHitPoints) -
             kGainOfAFightRound * static_cast<float>(FightRound(seen)) + kCostOfAFight;
    }
    return lives + seen.distance + (seen.bossIsAhead ? 2 * kCostOfAFight : 0);
  }

  void Remember(int node) {
    const Sighting& seen = nodes_[node].seen;
    const bool fights = seen.bossHitPoints > 0;
    const auto [entry, isNew] = places_.try_emplace(
        {fights ? seen.cell.x / 4 : seen.cell.x, seen.cell.y, static_cast<int>(seen.done),
         seen.livesLost, seen.bossHitPoints, FightRound(seen)});
    Place& place = entry->second;
    if (isNew) {
      place.cost = Cost(seen);
      promising_.emplace(std::pair(place.cost, node), &place);
    }
    // The first to get here stays; the others come and go, so that other timings are tried.
    if (place.nodes.size() < kNodesPerPlace) {
      place.nodes.push_back(node);
    } else if (random_.Int(0, 8) == 0) {
      place.nodes[random_.Int(1, kNodesPerPlace)] = node;
    }
  }

  // Puts the keys from the nearest branch to the node into the exchange, and gives that branch.
  int PrepareLead(int node) {
    int holder = node;
    while (nodes_[holder].branch == Branches::kNone) holder = nodes_[holder].parent;
    const Route lead = KeysBetween(holder, node);
    std::copy(lead.begin(), lead.end(), exchange_.lead.begin());
    exchange_.leadCount = static_cast<int>(lead.size());
    lastUse_[nodes_[holder].branch] = ++uses_;
    return nodes_[holder].branch;
  }

  // Plays the prepared lead, and keeps the result in place of the branch that was used least
  // lately.
  int BranchAt(int node, int from) {
    const auto stalest = std::min_element(lastUse_.begin() + 1, lastUse_.end());
    const int branch = static_cast<int>(stalest - lastUse_.begin());
    if (*stalest != 0) nodes_[holders_[branch]].branch = Branches::kNone;
    *stalest = ++uses_;
    exchange_.seed = 0;
    branches_.Work(from, branch);
    exchange_.leadCount = 0;
    holders_[branch] = node;
    return nodes_[node].branch = branch;
  }

  engine::Random random_;
  SharedBytes shared_{sizeof(Exchange)};
  Exchange& exchange_ = shared_.As<Exchange>().front();
  Branches branches_;
  std::array<int, Branches::kCount> holders_{};
  std::array<int, Branches::kCount> lastUse_{};
  int uses_ = 0;
  std::vector<Node> nodes_;
  std::map<std::array<int, 6>, Place> places_;
  // By cost, and then by age.
  std::set<std::pair<std::pair<float, int>, Place*>> promising_;
};

}  // namespace

SearchResult Search(int levelId, int mostTries, std::uint64_t seed) {
  playtest::Playtest game;
  game.Run(fmt::format("level {}", levelId));
  Player player(game);
  const Chart chart = Survey(player);
  const Itinerary itinerary(chart, FindErrands(chart));
  Trial trial(player, chart, itinerary);
  Explorer explorer(trial, seed);

  for (int tries = 1; tries <= mostTries; ++tries) {
    if (const std::optional<int> win = explorer.Try()) {
      Route route = explorer.KeysBetween(0, *win);
      const float seconds = static_cast<float>(route.size()) * kTickSeconds;
      return {std::move(route),
              fmt::format("{:.0f} s, {} tries{}", seconds, tries, explorer.Hits(*win))};
    }
  }
  const Sighting& furthest = explorer.Furthest();
  const Errand& next = *itinerary.From(furthest.cell, furthest.done).next;
  return {std::nullopt, fmt::format("stuck at {},{} on the way to {} at {},{}", furthest.cell.x,
                                    furthest.cell.y, next.name, next.place.x, next.place.y)};
}

}  // namespace routes
