#include "level/hero/hide_cave.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace quib {
namespace {

// The cover's states: faded out, and fading back in.
constexpr std::string_view kOpened = "hide";
constexpr std::string_view kClosing = "show";

// Null for a collider that is no cave's area.
Object* CaveOf(const Collider& area) {
  Object* group = &area.GetObject();
  if (group->name.find("hideCave") == std::string::npos) return nullptr;
  for (int up = 0; up < 3 && group; ++up) group = group->Parent();
  return group;
}

}  // namespace

// The fade starts at once, so that of two calls within one frame the later wins, and a cover
// that is already as asked does not fade again from the other end.
void ShowCaveCover(const Object& group, bool show) {
  for (const Object* brick : group.Children()) {
    if (brick->ChildCount() == 0) continue;
    const auto cover = brick->ChildAt(0).Get<Animator>();
    if (!cover || (cover->State() == kOpened) != show) continue;
    cover->Play(show ? kClosing : kOpened);
  }
}

void hideCave::OnTriggerEnter(Collider& other) {
  Object* cave = CaveOf(other);
  if (!cave) return;
  if (grandpa_ != cave) SetCount(0);
  SetCount(count_ + 1);
  if (grandpa_) return;
  grandpa_ = cave;
  ShowCaveCover(*cave, false);
}

void hideCave::OnTriggerExit(Collider& other) {
  const Object* cave = CaveOf(other);
  if (!cave) return;
  if (grandpa_ == cave) {
    SetCount(count_ - 1);
  } else {
    ShowCaveCover(*cave, true);
  }
}

void hideCave::SetCount(int count) {
  count_ = std::max(count, 0);
  LogInfo(std::to_string(count));
  if (count_ == 0 && grandpa_) ShowCaveCover(*std::exchange(grandpa_, nullptr), true);
}

REGISTER_COMPONENT(hideCave);

}  // namespace quib
