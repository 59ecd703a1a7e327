#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "framework/engine_names.h"

namespace quib {

// A payload or an argument is not of the type that its reader asked for: the sender's mistake.
class PayloadError : public std::runtime_error {
 public:
  explicit PayloadError(std::string_view wanted);
};

// The base of the payloads that travel by reference, so that all listeners read one object.
struct SharedPayload {};

// One value of any type, or none, with checked reads. A value is read as the type it was given as,
// and also:
//   - an integer as a float or an enum, and an enum as an integer;
//   - any text as a std::string;
//   - a tracked object, held weakly, as a Ref or a pointer to any class it has;
//   - nothing as a null Ref, pointer or Delegate;
//   - anything as a std::optional, which is empty where the plain read would throw.
class Payload {
 public:
  Payload() = default;
  Payload(std::nullptr_t) {}
  template <class T>
    requires(!std::is_same_v<T, Payload> && !std::is_null_pointer_v<T>)
  Payload(const T& value) : value_(Stored(value)) {}

  bool Empty() const { return !value_.has_value(); }

  // Throws PayloadError.
  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_same_v<T, Payload>) {
      return *this;
    } else if constexpr (std::is_base_of_v<SharedPayload, T>) {
      return *As<const T*>();
    } else if constexpr (kIs<std::optional, T>) {
      return TryAs<typename T::value_type>();
    } else {
      std::optional<T> value = TryAs<T>();
      if (!value) throw PayloadError(TypeName<T>());
      return T(*std::move(value));
    }
  }

  template <class T>
  std::optional<T> TryAs() const {
    if constexpr (std::is_constructible_v<T, std::nullptr_t> && std::is_constructible_v<bool, T> &&
                  !std::is_same_v<T, bool>) {
      if (Empty()) return T(nullptr);
    }
    if constexpr (kIsWhole<T> || std::is_floating_point_v<T>) {
      const auto* whole = std::any_cast<Whole>(&value_);
      const bool otherEnum =
          std::is_enum_v<T> && whole && whole->enumType && *whole->enumType != typeid(T);
      if (whole && !otherEnum) return static_cast<T>(whole->number);
    } else if constexpr (kIs<Ref, T>) {
      if (auto target = TryAs<decltype(T().Get())>()) return T(*target);
    } else if constexpr (std::is_pointer_v<T>) {
      return TryPointer<std::remove_pointer_t<T>>();
    }
    const auto* exact =
        std::any_cast<std::conditional_t<std::is_same_v<T, double>, float, T>>(&value_);
    return exact ? std::optional<T>(*exact) : std::nullopt;
  }

 private:
  struct Whole {
    std::int64_t number;
    const std::type_info* enumType;
  };

  template <class T>
  static constexpr bool kIsWhole =
      std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);
  template <template <class> class Family, class T>
  static constexpr bool kIs = requires(T* value) { []<class U>(Family<U>*) {}(value); };

  template <class T>
  static auto Stored(const T& value) {
    if constexpr (kIsWhole<T>) {
      return Whole{static_cast<std::int64_t>(value), std::is_enum_v<T> ? &typeid(T) : nullptr};
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<float>(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_base_of_v<SharedPayload, T>) {
      return &value;
    } else if constexpr (std::is_convertible_v<const T&, Ref<Tracked>>) {
      return Ref<Tracked>(value);
    } else {
      return value;
    }
  }

  template <class T>
  std::optional<T*> TryPointer() const {
    if (const auto* same = std::any_cast<T*>(&value_)) return *same;
    if (const auto* mutableOne = std::any_cast<std::remove_const_t<T>*>(&value_))
      return *mutableOne;
    if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* tracked = std::any_cast<Ref<Tracked>>(&value_)) {
        T* target = dynamic_cast<T*>(tracked->Get());
        if (target || !*tracked) return target;
      }
    }
    return std::nullopt;
  }

  std::any value_;
};

// The arguments of a window or of a camera action: `{level, true}`, then `args.Get<bool>(1)`.
class Arguments {
 public:
  Arguments() = default;
  Arguments(std::initializer_list<Payload> values) : values_(values) {}

  std::size_t Count() const { return values_.size(); }
  bool Empty() const { return values_.empty(); }

  // Throws PayloadError for an argument that is missing or of another type.
  template <class T>
  T Get(std::size_t index) const {
    return At(index).As<T>();
  }
  // For an argument that may be left out.
  template <class T>
  T GetOr(std::size_t index, T fallback) const {
    return index < Count() ? Get<T>(index) : fallback;
  }

 private:
  const Payload& At(std::size_t index) const;

  std::vector<Payload> values_;
};

}  // namespace quib
