#pragma once
/// The member type that a strong type converts: the T of its static
/// `bool Extract(const WeakValue&, T&)`. A property's member takes it from its strong type, so
/// that the two cannot disagree.
#include <type_traits>

#include "ZOLCommandsInfra/WeakValue.h"

namespace Tarv::Qex {
namespace detail {

/// Stands for the held type of a type that is no strong type, so that the declaration still
/// compiles and the check of its row (QEX_CHECK_STRONG_TYPE), which names the property, is the
/// one error.
struct NoHeldType {
  template <class... Any>
  NoHeldType(Any&&...) {}
};

template <class Extract>
struct HeldOfExtract {
  using type = NoHeldType;
  static constexpr bool kFound = false;
};
template <class T>
struct HeldOfExtract<bool (*)(const WeakValue&, T&)> {
  using type = T;
  static constexpr bool kFound = true;
};

template <class TypeT, class = void>
struct HeldOf : HeldOfExtract<void> {};
template <class TypeT>
struct HeldOf<TypeT, std::void_t<decltype(&TypeT::Extract)>> : HeldOfExtract<decltype(&TypeT::Extract)> {};

/// Whether TypeT is a strong type: it has the static Extract above.
template <class TypeT>
inline constexpr bool kIsStrongType = HeldOf<TypeT>::kFound;

}  // namespace detail

template <class TypeT>
using HeldTypeOf = typename detail::HeldOf<TypeT>::type;

}  // namespace Tarv::Qex
