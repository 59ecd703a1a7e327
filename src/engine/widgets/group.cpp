/*
 * Membership lives in each sibling's group_, so Members filters the parent's children afresh on
 * every call, and the hooks pass moves and resizes on to what it finds.
 */
#include "engine/widgets/group.h"

#include "engine/widgets/panel.h"

namespace engine {

std::vector<Widget*> Group::Members() const {
  if (!Parent()) return {};
  // This is a copy: filtering it leaves the parent's list whole.
  std::vector<Widget*> members = Parent()->Children();
  std::erase_if(members, [this](const Widget* sibling) { return sibling->group_ != this; });
  return members;
}

Ref<Widget> Group::FindMember(std::string_view memberName) const {
  for (Widget* member : Members()) {
    if (member->name == memberName) return member;
  }
  return nullptr;
}

void Group::OnMoved(Vec2 by) {
  for (Widget* member : Members()) member->SetPosition(member->Position() + by);
}

void Group::OnResized(Vec2 by) {
  for (Widget* member : Members()) member->FollowFrame(by);
}

}  // namespace engine
