#pragma once
/// The setter of the value types' read-only integer properties.

namespace Tarv::Qex {

/// Ignores its arguments: assigning an integer to such a property succeeds and changes nothing.
template <class Holder>
void SetIntPropertyNoOp(Holder&, int) {}

}  // namespace Tarv::Qex
