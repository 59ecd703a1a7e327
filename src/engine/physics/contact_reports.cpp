/*
 * Turns the contacts and overlaps noted during a step into enter, stay and exit calls on
 * components. Deliver sorts the notes by pair, derives the list of touching pairs and compares it
 * with the previous one; Report then handles both sides of a pair, and Tell the objects on one
 * side. Both pair lists must stay sorted, because they are searched by bisection. Hooks may switch
 * off or destroy colliders, so their state is tested again between calls.
 */
#include "engine/physics/contact_reports.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Tell uses the Stage value as an index here and in kTriggerHooks, so both must keep the order
// Enter, Stay, Exit.
constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};
constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                   &Component::OnTriggerExit};

bool IsOn(const Ref<Collider>& collider) { return collider && collider->IsOn(); }

}  // namespace

ContactReports::Pair ContactReports::Pair::Of(Collider& a, Collider& b, bool trigger) {
  // Ids 7 and 3 give the same key as 3 and 7. The trigger flag is part of the key, so a collider
  // that turns from solid to trigger ends one pair and begins another.
  return a.Id() < b.Id() ? Pair{{a.Id(), b.Id(), trigger}, a, b}
                         : Pair{{b.Id(), a.Id(), trigger}, b, a};
}

void ContactReports::NoteContact(Collider& a, Collider& b, ContactPoint contact,
                                 float closingSpeed) {
  // The normal came in pointing towards `b`. If `b` is the older one, it is turned to point
  // towards the newer, as Note requires.
  if (b.Id() < a.Id()) contact.normal = -contact.normal;
  notes_.push_back({Pair::Of(a, b, false), contact, closingSpeed});
}

void ContactReports::NoteOverlap(Collider& a, Collider& b) {
  notes_.push_back({Pair::Of(a, b, true), {}, 0});
}

bool ContactReports::AreTouching(const Collider& a, const Collider& b) const {
  // Only the key is compared, so the references can stay empty.
  const Pair wanted{
      {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id()), a.IsTrigger() || b.IsTrigger()}, {}, {}};
  return std::binary_search(touching_.begin(), touching_.end(), wanted);
}

// Sorts light stand-ins by the same rule, which comes to the same order as sorting the notes
// themselves, ties included, and then puts the notes in that order.
void ContactReports::SortNotes() {
  order_.clear();
  for (std::size_t i = 0; i < notes_.size(); ++i) {
    const auto& [older, newer, trigger] = notes_[i].pair.key;
    order_.push_back(
        {older, newer, notes_[i].closingSpeed, static_cast<std::uint32_t>(i), trigger});
  }
  std::sort(order_.begin(), order_.end(), [](const Place& a, const Place& b) {
    if (a.older != b.older) return a.older < b.older;
    if (a.newer != b.newer) return a.newer < b.newer;
    if (a.trigger != b.trigger) return a.trigger < b.trigger;
    // Puts the most head-on contact of a pair first, an order that Report passes on to the
    // receivers.
    return a.closingSpeed > b.closingSpeed;
  });
  sorted_.clear();
  for (const Place& place : order_) sorted_.push_back(std::move(notes_[place.note]));
  notes_.swap(sorted_);
}

void ContactReports::Deliver() {
  SortNotes();
  touchedBefore_.swap(touching_);
  touching_.clear();
  for (const Note& note : notes_) {
    // The notes of a pair lie together after sorting, so a pair with three contacts is added once
    // and the list comes out sorted.
    if (touching_.empty() || touching_.back() < note.pair) touching_.push_back(note.pair);
  }

  for (const Pair& pair : touchedBefore_) {
    if (!std::binary_search(touching_.begin(), touching_.end(), pair)) {
      Report(pair, Stage::Exit, {});
    }
  }
  for (auto first = notes_.begin(); first != notes_.end();) {
    const Pair& pair = first->pair;
    const auto end =
        std::find_if(first, notes_.end(), [&](const Note& n) { return pair < n.pair; });
    // A lasting pair with a collider switched off gets no stay call but remains in touching_, so
    // that its exit can still follow.
    const bool isNew = !std::binary_search(touchedBefore_.begin(), touchedBefore_.end(), pair);
    // An earlier report may have switched a collider off. What never began must not end either.
    if (IsOn(pair.older) && IsOn(pair.newer)) {
      Report(pair, isNew ? Stage::Enter : Stage::Stay, {first, end});
    } else if (isNew) {
      // Otherwise the next step would take the pair for an old one and send a stay or exit without
      // an enter.
      touching_.erase(std::lower_bound(touching_.begin(), touching_.end(), pair));
    }
    first = end;
  }
  notes_.clear();
}

void ContactReports::Report(const Pair& pair, Stage stage, std::span<const Note> notes) {
  collision_.contacts.clear();
  for (const Note& note : notes) collision_.contacts.push_back(note.contact);
  for (const auto& [receiver, other] :
       {std::tie(pair.older, pair.newer), std::tie(pair.newer, pair.older)}) {
    // Tested for each side, since the first side's hooks may have destroyed either collider.
    if (!receiver || !other) return;
    // Stored normals point towards the newer collider, while the older is told first. A stored (0,
    // 1) reaches the older as (0, -1), and the second flip restores it for the newer.
    for (ContactPoint& contact : collision_.contacts) contact.normal = -contact.normal;
    Tell(*receiver, *other, stage, pair.IsTrigger());
  }
}

void ContactReports::Tell(Collider& receiver, Collider& other, Stage stage, bool trigger) {
  if (!trigger) {
    collision_.collider = other;
    collision_.body = other.GetBody();
    collision_.object = collision_.body ? collision_.body->GetObject() : other.GetObject();
    collision_.ownCollider = receiver;
  }
  const auto notify = [&, hook = static_cast<std::size_t>(stage)](Object& object) {
    if (!object.ActiveInScene() || !other.Alive()) return;
    trigger ? object.Notify(kTriggerHooks.at(hook), other)
            : object.Notify(kCollisionHooks.at(hook), collision_);
  };
  // Looked up before the first call, whose hooks may change the hierarchy, and tested after it. A
  // body on the collider's own object is skipped, or its components would be told twice.
  const Ref<Body> body = receiver.GetBody();
  notify(receiver.GetObject());
  if (body && &body->GetObject() != &receiver.GetObject()) notify(body->GetObject());
}

}  // namespace engine
