#pragma once
/// How the script engine passes a member of type T: bool, int and double by value; every other
/// type by constant reference in and as a new object, which the caller owns, out. The member's
/// type alone decides it, so each property has one form, fixed when it is compiled.
#include <memory>
#include <type_traits>

#include "ZOLCommandsInfra/CommandBase.h"

namespace Tarv::Qex::detail {

template <class T>
inline constexpr bool kIsESPrimitive = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double>;

/// What the setter and the ES set thunk take, and what the ES get thunk returns.
template <class T>
using ESSetArg = std::conditional_t<kIsESPrimitive<T>, T, const T&>;
template <class T>
using ESGetResult = std::conditional_t<kIsESPrimitive<T>, T, T*>;

/// The ES thunks of a member of type T.
template <class T>
using ESSetFunction = void (*)(std::shared_ptr<CommandBase>*, ESSetArg<T>);
template <class T>
using ESGetFunction = ESGetResult<T> (*)(const std::shared_ptr<CommandBase>*);

/// A member type with its form, for a registration to branch on when it is compiled.
template <class T>
struct MemberForm {
  using Member = T;
  static constexpr bool kPrimitive = kIsESPrimitive<T>;
};

}  // namespace Tarv::Qex::detail
