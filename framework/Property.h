#pragma once
/// Typed command properties: Property<T,TypeT> binds one command member of type T to the
/// strong type TypeT through the member's four accessor thunks. The property is a handle; its
/// state is the shared PropertyImpl.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/PropertyBase.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/ScriptEngineForm.h"
#include "framework/StrongTypeOptionsProperty.h"

namespace Tarv::Qex::detail {

/// Whether TypeT, one of the module's own value types, makes a value from a moved copy; the
/// framework's types are handed a constant one, as their interface takes it.
template <class TypeT, class = void>
struct TakesMovedValues : std::false_type {};
template <class TypeT>
struct TakesMovedValues<TypeT, std::void_t<typename TypeT::TakesMovedValues>> : TypeT::TakesMovedValues {};

}  // namespace Tarv::Qex::detail

template <class T, class TypeT>
class PropertyImpl : public PropertyImplBase {
 public:
  /// Whether the script engine passes T by value (ScriptEngineForm.h): fixed by T, so that the
  /// property holds the accessor pair of that form and no other.
  static constexpr bool kIsESPrimitive = Tarv::Qex::detail::kIsESPrimitive<T>;

  using SetFunction = void (*)(CommandBase*, const T&);
  using GetFunction = T (*)(const CommandBase*);
  using PrimitiveSetESFunction = void (*)(std::shared_ptr<CommandBase>*, T);
  using PrimitiveGetESFunction = T (*)(const std::shared_ptr<CommandBase>*);
  using NonPrimitiveSetESFunction = void (*)(std::shared_ptr<CommandBase>*, const T&);
  using NonPrimitiveGetESFunction = T* (*)(const std::shared_ptr<CommandBase>*);
  /// The script-engine pair of T's form: by value for a primitive T; in by constant reference
  /// and out as a new object the caller owns for any other.
  using SetESFunction = std::conditional_t<kIsESPrimitive, PrimitiveSetESFunction, NonPrimitiveSetESFunction>;
  using GetESFunction = std::conditional_t<kIsESPrimitive, PrimitiveGetESFunction, NonPrimitiveGetESFunction>;

  PropertyImpl(const std::string& name, const std::wstring& description, const std::wstring& detailedDescription,
               PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement, CommandBase* command,
               SetFunction set, GetFunction get, SetESFunction setES, GetESFunction getES)
      : PropertyImplBase(name, description, detailedDescription, direction, requirement),
        command_(command),
        setFunction_(set),
        getFunction_(get),
        setESFunction_(setES),
        getESFunction_(getES) {}

  ~PropertyImpl() override = default;

  T Get() const { return getFunction_(command_); }
  void Set(const T& value) { setFunction_(command_, value); }

  bool CanExtract(const std::shared_ptr<const WeakValue>& value) const override {
    T converted{};
    return value && TypeT::Extract(*value, converted);
  }

  void CopyValueFrom(const PropertyBase& other) override;

  bool SetFromWeakValue(const std::shared_ptr<const WeakValue>& value) override {
    if (!value) return false;
    T converted{};
    if (!TypeT::Extract(*value, converted)) return false;
    Set(converted);
    return true;
  }

  void GetWeakValue(std::shared_ptr<WeakValue>& out) const override {
    if constexpr (Tarv::Qex::detail::TakesMovedValues<TypeT>::value) {
      out = TypeT::CreateWeakValue(Get());
    } else {
      const T value = Get();
      out = TypeT::CreateWeakValue(value);
    }
  }

  const ZOLCommandsNamespace::StrongTypeBase& GetStrongType() const override { return TypeT::GetInstance(); }

  // Untyped for the host, which reads IsESPrimitive to know the signature.
  ZOLGenericFunction GetESGetFunction() const override { return reinterpret_cast<ZOLGenericFunction>(getESFunction_); }
  ZOLGenericFunction GetESSetFunction() const override { return reinterpret_cast<ZOLGenericFunction>(setESFunction_); }
  bool IsESPrimitive() const override { return kIsESPrimitive; }

  ZOLCommandsNamespace::StrongTypePropertyBase CreateStrongTypeProperty() const override {
    auto* impl = new ZOLCommandsNamespace::StrongTypeOptionsPropertyImpl<T>(GetName(), GetDescription());
    ZOLCommandsNamespace::StrongTypePropertyBase base(impl);
    return ZOLCommandsNamespace::StrongTypeProperty<std::shared_ptr<CommandBase>, T>(base);
  }

 private:
  CommandBase* command_;  // not owned: the command owns the property
  SetFunction setFunction_;
  GetFunction getFunction_;
  SetESFunction setESFunction_;
  GetESFunction getESFunction_;
};

template <class T, class TypeT>
class Property : public PropertyBase {
 public:
  using Impl = PropertyImpl<T, TypeT>;

  explicit Property(std::shared_ptr<PropertyImplBase> impl) : PropertyBase(std::move(impl)) {}
  Property(const Property& other) = default;
  Property(Property&& other) noexcept = default;

  Property(const std::string& name, const std::wstring& description, const std::wstring& detailedDescription,
           PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement, CommandBase* command,
           typename Impl::SetFunction set, typename Impl::GetFunction get, typename Impl::SetESFunction setES,
           typename Impl::GetESFunction getES)
      : PropertyBase(new Impl(name, description, detailedDescription, direction, requirement, command, set, get, setES,
                              getES)) {}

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
    throw std::logic_error("CopyValueFrom: property \"" + PropertyBase::GetImplsPtr(other)->GetName() +
                           "\" holds another member type.");
  T value = source.Get();
  Set(value);
}
