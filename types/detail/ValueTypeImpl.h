#pragma once
/// The members of the value-type pattern, for the one source per type that instantiates it:
///   template class detail::ValueType<XType, Base>;
#include <stdexcept>
#include <utility>

#include "framework/ExceptionTranslation.h"
#include "types/detail/ValueType.h"

namespace Tarv::Qex::detail {

template <class XType, class Base>
std::shared_ptr<XType> ValueType<XType, Base>::instance_;

template <class XType, class Base>
const XType& ValueType<XType, Base>::GetInstance() {
  if (!instance_) {
    instance_.reset(new XType());
    CheckElementFunction<H>(*instance_, XType::kBaseName);
  }
  return *instance_;
}

// The instance calls are qualified where these statics hide the members of the same name.
template <class XType, class Base>
const std::string& ValueType<XType, Base>::GetName() {
  return GetInstance().ZOLCommandsNamespace::StrongTypeBase::GetName();
}

template <class XType, class Base>
bool ValueType<XType, Base>::Get(const WeakValue& value, H& out) {
  return GetInstance().GetBase(value, out);
}

template <class XType, class Base>
bool ValueType<XType, Base>::Extract(const WeakValue& value, H& out) {
  return GetInstance().Strong::Extract(value, out);
}

template <class XType, class Base>
const typename ValueType<XType, Base>::H* ValueType<XType, Base>::FindHeld(const WeakValue& value) {
  return GetInstance().FindHeldBase(value);
}

template <class XType, class Base>
std::shared_ptr<WeakValue> ValueType<XType, Base>::CreateWeakValue(const H& value) {
  return GetInstance().CreateWeakValueBase(value);
}

template <class XType, class Base>
std::shared_ptr<WeakValue> ValueType<XType, Base>::CreateWeakValue(H&& value) {
  return GetInstance().CreateWeakValueMoved(std::move(value));
}

template <class XType, class Base>
typename ValueType<XType, Base>::H* ValueType<XType, Base>::GetNullPointer() {
  return nullptr;
}

template <class XType, class Base>
bool ValueType<XType, Base>::CanGetFromUndefined() {
  H value{};
  return GetInstance().GetFromUndefinedBase(value);
}

template <class XType, class Base>
typename ValueType<XType, Base>::H ValueType<XType, Base>::GetFromUndefinedPrimitive() {
  return TranslateExceptions([] {
    H value{};
    if (!GetInstance().GetFromUndefinedBase(value))
      throw std::logic_error("Called GetFromUndefined without checking CanGet");
    return value;
  });
}

template <class XType, class Base>
typename ValueType<XType, Base>::H* ValueType<XType, Base>::GetFromUndefinedNonPrimitive() {
  return TranslateExceptions([] { return new H(GetFromUndefinedPrimitive()); });
}

template <class XType, class Base>
bool ValueType<XType, Base>::IsNullPrimitive(H value) {
  return TranslateExceptions([&] { return GetInstance().IsNull(value); });
}

template <class XType, class Base>
bool ValueType<XType, Base>::IsNullNonPrimitive(const H& value) {
  return TranslateExceptions([&] { return GetInstance().IsNull(value); });
}

template <class XType, class Base>
std::wstring* ValueType<XType, Base>::DumpESPrimitive(H value) {
  return TranslateExceptions([&] { return new std::wstring(GetInstance().Dump(value, "").GetDumpString()); });
}

template <class XType, class Base>
std::wstring* ValueType<XType, Base>::DumpESNonPrimitive(const H& value) {
  return TranslateExceptions([&] { return new std::wstring(GetInstance().Dump(value, "").GetDumpString()); });
}

template <class XType, class Base>
void ValueType<XType, Base>::DestructorFunction(H* value) {
  TranslateExceptions([&] { GetInstance().DestructObject(value); });
}

template <class XType, class Base>
const ZOLCommandsNamespace::InitializeFromUndefinedFunctionInterface*
ValueType<XType, Base>::GetInitializeFromUndefinedFunctionInterfaceImpl() const {
  if (!CanGetFromUndefined()) return nullptr;
  if (!undefinedInterface_.function)
    undefinedInterface_.function =
        this->IsESPrimitive() ? Generic(&GetFromUndefinedPrimitive) : Generic(&GetFromUndefinedNonPrimitive);
  return &undefinedInterface_;
}

template <class XType, class Base>
const ZOLCommandsNamespace::IsNullFunctionInterface* ValueType<XType, Base>::GetIsNullFunctionInterfaceImpl() const {
  if (!isNullInterface_.function)
    isNullInterface_.function = this->IsESPrimitive() ? Generic(&IsNullPrimitive) : Generic(&IsNullNonPrimitive);
  return &isNullInterface_;
}

template <class XType, class Base>
const ZOLCommandsNamespace::StrongTypeFunctionsInterface* ValueType<XType, Base>::GetStrongTypeFunctionsInterfaceImpl()
    const {
  if (!functionsInterface_.dumpFunction) {
    if (this->IsESPrimitive()) {
      functionsInterface_.dumpFunction = Generic(&DumpESPrimitive);
      functionsInterface_.destructorFunction = nullptr;
    } else {
      functionsInterface_.dumpFunction = Generic(&DumpESNonPrimitive);
      functionsInterface_.destructorFunction = Generic(&DestructorFunction);
    }
  }
  return &functionsInterface_;
}

}  // namespace Tarv::Qex::detail
