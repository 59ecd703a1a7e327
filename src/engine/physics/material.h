#pragma once

namespace engine {

template <class T>
class Fields;

// Between two surfaces the friction is the geometric mean and the bounciness the larger one.
struct PhysicsMaterial {
  float friction = 0.4f;
  // The share of its speed that a body keeps when it bounces off.
  float bounciness = 0;

  static void Describe(Fields<PhysicsMaterial>& fields);
};

}  // namespace engine
