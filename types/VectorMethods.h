#pragma once
/// The list methods through which the host builds and reads a held std::vector item by item.
/// All are translated.
#include <vector>

#include "framework/ExceptionTranslation.h"
#include "framework/MessageException.h"

namespace Tarv::Qex {

/// The number of items. Throws "NULL pointer in GetSizeFromSTDVector" for a null list.
template <class E>
int GetSizeFromSTDVector(std::vector<E>* list) {
  return detail::TranslateExceptions([&] {
    if (!list) throw MessageException("NULL pointer in GetSizeFromSTDVector");
    return static_cast<int>(list->size());
  });
}

/// A new empty list, owned by the caller.
template <class E>
std::vector<E>* CreateSTDVector() {
  return detail::TranslateExceptions([] { return new std::vector<E>(); });
}

/// Deletes the list; null is ignored.
template <class E>
void DestructSTDVector(std::vector<E>* list) {
  detail::TranslateExceptions([&] { delete list; });
}

/// Appends a copy of `*item`. Throws "NULL pointer in PushBackElementReferenceToSTDVector" for
/// a null list (and, rather than reading through it, for a null item).
template <class E>
void PushBackElementReferenceToSTDVector(std::vector<E>* list, E* item) {
  detail::TranslateExceptions([&] {
    if (!list || !item) throw MessageException("NULL pointer in PushBackElementReferenceToSTDVector");
    list->push_back(*item);
  });
}

/// Appends `item`. Throws "NULL pointer in PushBackElementToSTDVector" for a null list.
template <class E>
void PushBackElementToSTDVector(std::vector<E>* list, E item) {
  detail::TranslateExceptions([&] {
    if (!list) throw MessageException("NULL pointer in PushBackElementToSTDVector");
    list->push_back(item);
  });
}

}  // namespace Tarv::Qex
