/*
 * Turns the renderer's visibility callbacks into a stored flag and a notification.
 */
#include "level/behaviours/object_became.h"

#include "engine/scene/fields.h"

namespace quib {

void ObjectBecame::Describe(Fields<ObjectBecame>& fields) {
  fields.Add("isActiveOnAwake", &ObjectBecame::isActiveOnAwake);
}

void ObjectBecame::OnCreate() {
  if (isActiveOnAwake) Report(true);
}

void ObjectBecame::Report(bool visible) {
  // Set before the call, so a listener that reads the flag sees the new value.
  active = visible;
  ActiveChange(visible);
}

REGISTER_COMPONENT(ObjectBecame);

}  // namespace quib
