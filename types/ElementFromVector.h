#pragma once
/// The element-from-vector function that every value type registers: how the host reads one
/// item of a held std::vector as a new, caller-owned object.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "framework/ExceptionTranslation.h"
#include "framework/MessageException.h"

namespace Tarv::Qex {

/// A new copy of item `index`; translated. Throws "NULL pointer in
/// GetNonPrimitiveElementFromSTDVector" for a null list and "invalid vector<T> subscript" for an
/// index outside the list.
template <class T>
T* GetNonPrimitiveElementFromSTDVector(std::vector<T>* list, int index) {
  return detail::TranslateExceptions([&]() -> T* {
    if (!list) throw MessageException("NULL pointer in GetNonPrimitiveElementFromSTDVector");
    if (index < 0 || static_cast<std::size_t>(index) >= list->size())
      throw std::out_of_range("invalid vector<T> subscript");
    T* copy = new (std::nothrow) T((*list)[static_cast<std::size_t>(index)]);
    if (!copy) throw MessageException("Could not extract element from std::vector");
    return copy;
  });
}

}  // namespace Tarv::Qex
