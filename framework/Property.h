#pragma once
/// Typed command properties: Property<T,TypeT> binds one command member of type T to the
/// strong type TypeT through the member's four accessor thunks. The property is a handle; its
/// state is the shared PropertyImpl.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/PropertyBase.h"
#include "ZOLCommandsInfra/ReflectionStorage.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/StrongTypeOptionsProperty.h"

namespace Tarv::Qex::detail {

/// Whether TypeT reads the held values of its own values in place: a static
/// `const T* FindHeld(const WeakValue&)`, null when the read needs a copy or a conversion.
template <class TypeT, class T, class = void>
struct ReadsHeldInPlace : std::false_type {};
template <class TypeT, class T>
struct ReadsHeldInPlace<TypeT, T, std::void_t<decltype(TypeT::FindHeld(std::declval<const WeakValue&>()))>>
    : std::is_same<decltype(TypeT::FindHeld(std::declval<const WeakValue&>())), const T*> {};

}  // namespace Tarv::Qex::detail

template <class T, class TypeT>
class PropertyImpl : public PropertyImplBase {
 public:
  using SetFunction = void (*)(CommandBase*, const T&);
  using GetFunction = T (*)(const CommandBase*);
  using PrimitiveSetESFunction = void (*)(std::shared_ptr<CommandBase>*, T);
  using PrimitiveGetESFunction = T (*)(const std::shared_ptr<CommandBase>*);
  using NonPrimitiveSetESFunction = void (*)(std::shared_ptr<CommandBase>*, const T&);
  using NonPrimitiveGetESFunction = T* (*)(const std::shared_ptr<CommandBase>*);
  /// Moves the member's value out, for TakeWeakValue.
  using TakeFunction = T (*)(CommandBase*);

  /// The primitive form: the script engine passes the value by value.
  PropertyImpl(const std::string& name, const std::wstring& description, const std::wstring& detailedDescription,
               PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement, CommandBase* command,
               SetFunction set, GetFunction get, PrimitiveSetESFunction setES, PrimitiveGetESFunction getES)
      : PropertyImplBase(name, description, detailedDescription, direction, requirement),
        command_(command),
        setFunction_(set),
        getFunction_(get) {
    BindES(setES, getES);
  }

  /// The non-primitive form: in by constant reference, out as a new object the caller owns.
  PropertyImpl(const std::string& name, const std::wstring& description, const std::wstring& detailedDescription,
               PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement, CommandBase* command,
               SetFunction set, GetFunction get, NonPrimitiveSetESFunction setES, NonPrimitiveGetESFunction getES)
      : PropertyImplBase(name, description, detailedDescription, direction, requirement),
        command_(command),
        setFunction_(set),
        getFunction_(get) {
    BindES(setES, getES);
  }

  /// Either form over texts that outlive the implementation (the command's reflection storage).
  template <class SetES, class GetES>
  PropertyImpl(const StoredTexts& texts, PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement,
               CommandBase* command, SetFunction set, GetFunction get, SetES setES, GetES getES)
      : PropertyImplBase(texts, direction, requirement), command_(command), setFunction_(set), getFunction_(get) {
    BindES(setES, getES);
  }

  ~PropertyImpl() override = default;

  T Get() const { return getFunction_(command_); }
  void Set(const T& value) { setFunction_(command_, value); }

  bool CanExtract(const std::shared_ptr<const WeakValue>& value) const override {
    T converted{};
    return value && TypeT::Extract(*value, converted);
  }

  void CopyValueFrom(const PropertyBase& other) override;

  /// A value of exactly the type is handed to the setter in place, without a copy of its own.
  bool SetFromWeakValue(const std::shared_ptr<const WeakValue>& value) override {
    if (!value) return false;
    if constexpr (Tarv::Qex::detail::ReadsHeldInPlace<TypeT, T>::value) {
      if (const T* held = TypeT::FindHeld(*value)) {
        Set(*held);
        return true;
      }
    }
    T converted{};
    if (!TypeT::Extract(*value, converted)) return false;
    Set(converted);
    return true;
  }

  void GetWeakValue(std::shared_ptr<WeakValue>& out) const override { out = TypeT::CreateWeakValue(Get()); }

  /// The member's value moved into the new value, when the command said how to move it out.
  void TakeWeakValue(std::shared_ptr<WeakValue>& out) override { out = TypeT::CreateWeakValue(TakeValue()); }
  /// The text of a wide-text property, moved out as TakeWeakValue moves it into a value.
  bool TakeWideText(std::wstring& out) override {
    if constexpr (std::is_same_v<T, std::wstring> && std::is_same_v<TypeT, ZOLCommandsNamespace::WStringType>) {
      out = TakeValue();
      return true;
    } else {
      return PropertyImplBase::TakeWideText(out);
    }
  }
  void SetTakeFunction(TakeFunction take) { takeFunction_ = take; }

  const ZOLCommandsNamespace::StrongTypeBase& GetStrongType() const override { return TypeT::GetInstance(); }

  ZOLGenericFunction GetESGetFunction() const override { return getESFunction_; }
  ZOLGenericFunction GetESSetFunction() const override { return setESFunction_; }
  bool IsESPrimitive() const override { return isESPrimitive_; }

  ZOLCommandsNamespace::StrongTypePropertyBase CreateStrongTypeProperty() const override {
    auto* impl =
        new ZOLCommandsNamespace::StrongTypeOptionsPropertyImpl<T>(GetName(), std::wstring(GetDescriptionText()));
    ZOLCommandsNamespace::StrongTypePropertyBase base(impl);
    return ZOLCommandsNamespace::StrongTypeProperty<std::shared_ptr<CommandBase>, T>(base);
  }

 private:
  /// The member's value, moved out when the command said how, read through the getter otherwise.
  T TakeValue() { return takeFunction_ ? takeFunction_(command_) : Get(); }
  void BindES(PrimitiveSetESFunction setES, PrimitiveGetESFunction getES) {
    setESFunction_ = reinterpret_cast<ZOLGenericFunction>(setES);
    getESFunction_ = reinterpret_cast<ZOLGenericFunction>(getES);
    isESPrimitive_ = true;
  }
  void BindES(NonPrimitiveSetESFunction setES, NonPrimitiveGetESFunction getES) {
    setESFunction_ = reinterpret_cast<ZOLGenericFunction>(setES);
    getESFunction_ = reinterpret_cast<ZOLGenericFunction>(getES);
    isESPrimitive_ = false;
  }

  CommandBase* command_;  // not owned: the command owns the property
  SetFunction setFunction_;
  GetFunction getFunction_;
  TakeFunction takeFunction_ = nullptr;
  // The script-engine pair, kept untyped: the host reads them knowing the form.
  ZOLGenericFunction setESFunction_ = nullptr;
  ZOLGenericFunction getESFunction_ = nullptr;
  bool isESPrimitive_ = false;
};

/// Selects the constructor of Property that refers to its descriptions instead of copying them.
struct ReferTexts {};

template <class T, class TypeT>
class Property : public PropertyBase {
 public:
  using Impl = PropertyImpl<T, TypeT>;

  explicit Property(std::shared_ptr<PropertyImplBase> impl) : PropertyBase(std::move(impl)) {}
  Property(const Property& other) = default;
  Property(Property&& other) noexcept = default;

  template <class SetES, class GetES>
  Property(const std::string& name, const std::wstring& description, const std::wstring& detailedDescription,
           PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement, CommandBase* command,
           typename Impl::SetFunction set, typename Impl::GetFunction get, SetES setES, GetES getES)
      : PropertyBase(new Impl(name, description, detailedDescription, direction, requirement, command, set, get, setES,
                              getES)) {}

  /// The implementation made in the command's reflection storage, with the descriptions
  /// copied there.
  template <class SetES, class GetES>
  Property(const std::shared_ptr<ReflectionStorage>& storage, std::string_view name, std::wstring_view description,
           std::wstring_view detailedDescription, PropertyBase::InOutType direction,
           PropertyBase::ArgRequirement requirement, CommandBase* command, typename Impl::SetFunction set,
           typename Impl::GetFunction get, SetES setES, GetES getES)
      : PropertyBase(ReflectionStorage::MakeShared<Impl>(
            storage,
            PropertyImplBase::StoredTexts{name, storage->CopyText(description), storage->CopyText(detailedDescription)},
            direction, requirement, command, set, get, setES, getES)) {}

  /// The implementation made in the command's reflection storage, referring to descriptions
  /// that outlive it: the literals of a command's declaration are not copied.
  template <class SetES, class GetES>
  Property(ReferTexts, const std::shared_ptr<ReflectionStorage>& storage, std::string_view name,
           std::wstring_view description, std::wstring_view detailedDescription, PropertyBase::InOutType direction,
           PropertyBase::ArgRequirement requirement, CommandBase* command, typename Impl::SetFunction set,
           typename Impl::GetFunction get, SetES setES, GetES getES)
      : PropertyBase(ReflectionStorage::MakeShared<Impl>(
            storage, PropertyImplBase::StoredTexts{name, description, detailedDescription}, direction, requirement,
            command, set, get, setES, getES)) {}

  ~Property() override = default;

  /// A property sharing the implementation of `other`, which must be of the same T and TypeT.
  static Property DownCast(const PropertyBase& other) {
    std::shared_ptr<PropertyImplBase> impl = PropertyBase::GetImplsPtr(other);
    if (!impl) throw std::logic_error("Unset Impl while attempting to down-cast.");
    return Property(impl);
  }

  Impl* GetImpl() const {
    std::shared_ptr<PropertyImplBase> impl = PropertyBase::GetImplsPtr(*this);
    if (!impl) throw std::logic_error("Null impl pointer.");
    return static_cast<Impl*>(impl.get());
  }

  T Get() const { return GetImpl()->Get(); }
};

template <class T, class TypeT>
void PropertyImpl<T, TypeT>::CopyValueFrom(const PropertyBase& other) {
  Property<T, TypeT> source = Property<T, TypeT>::DownCast(other);
  // Reading another member type's implementation as this one would be undefined.
  if (!dynamic_cast<PropertyImpl*>(PropertyBase::GetImplsPtr(source).get()))
    throw std::logic_error("CopyValueFrom: property \"" + other.GetName() + "\" holds another member type.");
  T value = source.Get();
  Set(value);
}
