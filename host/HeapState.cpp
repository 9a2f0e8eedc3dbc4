/*
 * Recovers the host's state from the user data pointer that Duktape keeps with a heap's memory
 * functions, so every context of one heap yields the same state.
 */
#include "HeapState.h"

#include <stdexcept>

namespace qexhost {

HeapState& HeapStateOf(duk_context* ctx) {
  duk_memory_functions functions{};
  duk_get_memory_functions(ctx, &functions);
  if (!functions.udata) throw std::logic_error("a script engine heap without the host's state");
  return *static_cast<HeapState*>(functions.udata);
}

}  // namespace qexhost
