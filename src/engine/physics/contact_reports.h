#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/physics/collision.h"

namespace engine {

// Collects what touches during a step and afterwards, by comparing with the step before, tells the
// objects: first what ended, then what began or lasts, each in the order the colliders were
// created.
class ContactReports {
 public:
  // The normal points towards `b`. `closingSpeed` is how fast the two approach along it.
  void NoteContact(Collider& a, Collider& b, ContactPoint contact, float closingSpeed);
  void NoteOverlap(Collider& a, Collider& b);
  void Deliver();

  bool AreTouching(const Collider& a, const Collider& b) const;

 private:
  enum class Stage : std::uint8_t { Enter, Stay, Exit };

  // `older` was created first.
  struct Pair {
    std::tuple<std::int64_t, std::int64_t, bool> key;
    Ref<Collider> older;
    Ref<Collider> newer;

    static Pair Of(Collider& a, Collider& b, bool trigger);
    bool operator<(const Pair& other) const { return key < other.key; }
    bool IsTrigger() const { return std::get<bool>(key); }
  };
  struct Note {
    Pair pair;
    // Its normal points towards the newer collider.
    ContactPoint contact;
    float closingSpeed = 0;
  };

  // Where a note goes in the sorted order: by pair, and the fastest closing first.
  struct Place {
    std::int64_t older = 0;
    std::int64_t newer = 0;
    float closingSpeed = 0;
    std::uint32_t note = 0;
    bool trigger = false;
  };

  void SortNotes();
  void Report(const Pair& pair, Stage stage, std::span<const Note> notes);
  void Tell(Collider& receiver, Collider& other, Stage stage, bool trigger);

  std::vector<Note> notes_;
  // Reused from step to step.
  std::vector<Place> order_;
  std::vector<Note> sorted_;
  // These are sorted.
  std::vector<Pair> touching_;
  std::vector<Pair> touchedBefore_;
  // Reused from report to report.
  Collision collision_;
};

}  // namespace engine
