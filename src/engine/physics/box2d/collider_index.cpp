/*
 * Keeps three views of the placed colliders: a Box2D tree of them all, a grid of upright strips
 * for triggers, and a map by id of those with a body. Placing a collider again refreshes all
 * three, and it must be done when its bounds, body or trigger state change. Searches gather
 * candidates coarsely, then test their current bounds, and return vectors that are reused.
 */
#include "engine/physics/box2d/collider_index.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/box2d/convert.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Keeps what lies exactly on an area's border among the results.
constexpr float kBorderMargin = 1e-3f;
// About three tiles, wider than most triggers and most of what looks for them.
constexpr float kStripWidth = 2;
// Compared with last minus first, so a span of up to 65 strips, about 130 units, still counts as
// narrow.
constexpr std::int64_t kMostStrips = 64;
// Strips are counted only this far out; what lies beyond is wide.
constexpr float kFarthest = 1e7f;

b2AABB ToBox(const Rect& area) { return {ToBox2d(area.Min()), ToBox2d(area.Max())}; }

// The form in which the tree takes a function.
template <class Take>
struct Visitor {
  Take take;

  bool QueryCallback(int proxy) {
    take(proxy);
    // True tells the tree to carry on; false would end the search at the first candidate.
    return true;
  }
};

}  // namespace

void ColliderIndex::Tree::Place(Collider& collider, const b2AABB& box) {
  if (const auto [entry, isNew] = proxies.try_emplace(collider.Id()); isNew) {
    entry->second = tree.CreateProxy(box, &collider);
  } else {
    // The tree stores boxes with some slack, so a small move often changes nothing in it. That
    // slack is why Find tests the real bounds again.
    tree.MoveProxy(entry->second, box, {0, 0});
  }
}

void ColliderIndex::Tree::Remove(const Collider& collider) {
  if (const auto entry = proxies.extract(collider.Id())) tree.DestroyProxy(entry.mapped());
}

void ColliderIndex::Tree::Find(const Rect& area, LayerMask layers, std::vector<Collider*>& found) {
  found.clear();
  const Rect reach = area.Grown(kBorderMargin);
  Visitor visitor{[&](int proxy) {
    auto* collider = static_cast<Collider*>(tree.GetUserData(proxy));
    if (layers.Has(collider->GetObject().GetLayer()) && collider->Bounds().Overlaps(reach)) {
      found.push_back(collider);
    }
  }};
  tree.Query(&visitor, ToBox(reach));
}

// Bounds from x = -3 to x = 5 give floor(-1.5) = -2 and floor(2.5) = 2, so strips -2 to 2.
ColliderIndex::Strips::Span ColliderIndex::Strips::SpanOf(const Rect& area) {
  const auto strip = [](float x) {
    return static_cast<std::int64_t>(
        std::floor(std::clamp(x, -kFarthest, kFarthest) / kStripWidth));
  };
  // Written as a negation so that NaN, which fails every comparison, also counts as far. The span
  // returned for it is one longer than the limit and therefore wide.
  const bool far = !(std::abs(area.Min().x) < kFarthest && std::abs(area.Max().x) < kFarthest);
  return far ? Span{0, kMostStrips + 1} : Span{strip(area.Min().x), strip(area.Max().x)};
}

bool ColliderIndex::Strips::IsWide(const Span& span) {
  return span.last - span.first > kMostStrips;
}

void ColliderIndex::Strips::Place(Collider& collider, const Rect& bounds) {
  const Span span = SpanOf(bounds);
  const auto [entry, isNew] = placed.try_emplace(collider.Id(), &collider, span);
  if (!isNew) {
    // Movement within the same strips needs no update, because Find reads the collider's bounds
    // afresh.
    if (entry->second.second == span) return;
    // The old span must be dropped before it is overwritten, as it alone tells where the entries
    // are.
    Drop(collider, entry->second.second);
    entry->second.second = span;
  }
  if (IsWide(span)) {
    wide.push_back(&collider);
    return;
  }
  for (std::int64_t strip = span.first; strip <= span.last; ++strip) {
    strips[strip].push_back({&collider, span.first});
  }
}

void ColliderIndex::Strips::Remove(const Collider& collider) {
  if (const auto entry = placed.extract(collider.Id())) {
    Drop(*entry.mapped().first, entry.mapped().second);
  }
}

// Takes the span under which the collider was placed: every strip in it must exist, since the
// lookup is not checked. Emptied strips are erased, so the map does not grow as triggers travel.
void ColliderIndex::Strips::Drop(Collider& collider, const Span& span) {
  if (IsWide(span)) {
    std::erase(wide, &collider);
    return;
  }
  for (std::int64_t strip = span.first; strip <= span.last; ++strip) {
    const auto found = strips.find(strip);
    std::erase_if(found->second, [&](const Entry& entry) { return entry.collider == &collider; });
    if (found->second.empty()) strips.erase(found);
  }
}

void ColliderIndex::Strips::Find(const Rect& area, std::vector<Collider*>& found) const {
  found.clear();
  const Rect reach = area.Grown(kBorderMargin);
  const auto take = [&](Collider* collider) {
    if (collider->Bounds().Overlaps(reach)) found.push_back(collider);
  };
  for (Collider* collider : wide) take(collider);
  const Span span = SpanOf(reach);
  if (IsWide(span)) {
    for (const auto& [id, placement] : placed) {
      // Wide ones were taken above and would otherwise appear twice.
      if (!IsWide(placement.second)) take(placement.first);
    }
    return;
  }
  for (std::int64_t strip = span.first; strip <= span.last; ++strip) {
    const auto entries = strips.find(strip);
    if (entries == strips.end()) continue;
    for (const Entry& entry : entries->second) {
      // One that reaches into several strips is taken in the first that both share.
      if (strip == std::max(entry.first, span.first)) take(entry.collider);
    }
  }
}

void ColliderIndex::Place(Collider& collider) {
  const b2AABB box = ToBox(collider.Bounds());
  // Bounds that are inverted or not finite cannot go into the tree, so such a collider leaves
  // every view until it is placed with valid ones.
  if (!box.IsValid()) {
    Remove(collider);
    return;
  }
  all_.Place(collider, box);
  collider.IsTrigger() ? triggers_.Place(collider, collider.Bounds()) : triggers_.Remove(collider);
  if (collider.GetBody()) {
    onBodies_.try_emplace(collider.Id(), &collider);
  } else {
    onBodies_.erase(collider.Id());
  }
}

void ColliderIndex::Remove(const Collider& collider) {
  all_.Remove(collider);
  triggers_.Remove(collider);
  onBodies_.erase(collider.Id());
}

const std::vector<Collider*>& ColliderIndex::Near(const Rect& area, LayerMask layers) {
  all_.Find(area, layers, found_);
  return found_;
}

const std::vector<Collider*>& ColliderIndex::TriggersNear(const Rect& area) {
  triggers_.Find(area, foundTriggers_);
  return foundTriggers_;
}

}  // namespace engine
