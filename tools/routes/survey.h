#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "tools/routes/chart.h"
#include "tools/routes/errands.h"
#include "tools/routes/route.h"

// What the search needs to know of the running level's objects.
namespace routes {

// Watches a copy of the level for a while, to see where its platforms go.
Chart Survey(Player& player);

std::vector<Errand> FindErrands(const Chart& chart);

// The level's boss, if it has one.
class Boss {
 public:
  Boss();

  bool IsAhead() const;
  // 0 before the fight and after it.
  int HitPoints() const;
  bool IsBeaten() const { return !IsAhead() && HitPoints() == 0; }

  engine::Ref<engine::Object> object;
};

}  // namespace routes
