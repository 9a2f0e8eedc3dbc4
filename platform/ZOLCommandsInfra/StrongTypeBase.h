/*
 * Lets code that knows a value only by its type name, as WeakValue does, free, copy, describe and
 * inspect it. Constructing a type enters it in a name registry, Find looks it up there, and calls
 * on the type pass straight to its virtual Impl operations. Some of those have defaults; the pure
 * ones must come from the concrete type.
 */
#pragma once
/// The framework's view of a script value type. Public operations are non-virtual and forward
/// to the protected virtual *Impl operations that each type provides.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/FunctionInterfaces.h"
#include "ZOLCommandsInfra/StrongTypeProperty.h"
#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

namespace ZOLCommandsNamespace {

// A type object carries behaviour and no script value: data comes in as an untyped pointer or a
// WeakValue. Registering a name again replaces the earlier entry, so Find returns the latest type
// of that name.
class TARV_PLATFORM_API StrongTypeBase {
 public:
  /// Registers the type under `name` so that values of it can be freed and copied by name.
  explicit StrongTypeBase(const std::string& name);
  // Removes the registry entry only if it still points to this object, so a type whose name has
  // since been taken over leaves the newer entry alone.
  virtual ~StrongTypeBase();
  // The registry holds the object's address, which a copy would not share.
  StrongTypeBase(const StrongTypeBase&) = delete;
  StrongTypeBase& operator=(const StrongTypeBase&) = delete;

  const std::string& GetName() const { return name_; }

  // The pointer comes by reference, so the implementation can change the caller's variable.
  void Delete(void*& data) const { DeleteImpl(data); }
  // WeakValue::Clone hands the result to a new owning value, which later frees it through Delete;
  // the two must therefore agree on how data is allocated.
  void* Duplicate(void* data) const { return DuplicateImpl(data); }
  // By default, with nested true, a type named "Array of Int" gives "(Array of Int)", while "Int"
  // stays as it is.
  std::string GetDocName(bool nested = false) const { return GetDocNameImpl(nested); }
  const std::string& GetRootName() const { return GetRootNameImpl(); }
  std::wstring GetDescription() const { return GetDescriptionImpl(); }
  std::size_t SizeOf() const { return SizeOfImpl(); }
  bool IsBoundByES() const { return IsBoundByESImpl(); }
  bool IsESPrimitive() const { return IsESPrimitiveImpl(); }
  /// The dump text of a value of this type.
  std::wstring DumpUsingWeakValue(std::shared_ptr<WeakValue>& value) const { return DumpUsingWeakValueImpl(value); }
  // Null unless the type overrides the Impl, so check the result before use; the same holds for
  // the nullable methods.
  const VectorMethodsInterface* GetVectorMethodsInterface() const { return GetVectorMethodsInterfaceImpl(); }
  const NullableMethodsInterface* GetNullableMethodsInterface() const { return GetNullableMethodsInterfaceImpl(); }
  const InitializeFromUndefinedFunctionInterface* GetInitializeFromUndefinedFunctionInterface() const {
    return GetInitializeFromUndefinedFunctionInterfaceImpl();
  }
  const IsNullFunctionInterface* GetIsNullFunctionInterface() const { return GetIsNullFunctionInterfaceImpl(); }
  const StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterface() const {
    return GetStrongTypeFunctionsInterfaceImpl();
  }
  const StrongTypePropertyManager* GetPropertyManagerPointer() const { return GetPropertyManagerPointerImpl(); }
  const StrongTypeMethodManager* GetMethodManager() const { return GetMethodManagerImpl(); }
  void RegisterPropertiesWith(const IPropertyRegisterHelper& helper,
                              const std::shared_ptr<const WeakValue>& value) const {
    RegisterPropertiesWithImpl(helper, value);
  }
  void GetPropertyNamesAndDescription(const std::shared_ptr<const WeakValue>& value, std::vector<std::string>& names,
                                      std::vector<std::wstring>& descriptions) const {
    GetPropertyNamesAndDescriptionImpl(value, names, descriptions);
  }
  StrongTypePropertyBase GetStrongTypeProperty(const std::string& name, const void* object) const {
    return GetStrongTypePropertyImpl(name, object);
  }
  std::shared_ptr<WeakValue> RunMethod(void* data, const std::string& method,
                                       const std::vector<std::shared_ptr<WeakValue>>& arguments) const {
    return RunMethodImpl(data, method, arguments);
  }

  /// The documentation name of a type inside another's ("Array of X"): nested names are
  /// put in parentheses when they hold a blank.
  static std::string AddNameNesting(const std::string& name, bool nested);

  /// The registered type of that name, or null.
  static const StrongTypeBase* Find(const std::string& name);

 protected:
  virtual void DeleteImpl(void*& data) const = 0;
  virtual void* DuplicateImpl(void* data) const = 0;
  virtual std::string GetDocNameImpl(bool nested) const;
  // Returned by reference, so an override needs a string that outlives the call; the default gives
  // name_.
  virtual const std::string& GetRootNameImpl() const;
  virtual std::wstring GetDescriptionImpl() const = 0;
  virtual std::size_t SizeOfImpl() const = 0;
  // This and the primitive flag below default to false, so a type has to opt in.
  virtual bool IsBoundByESImpl() const;
  virtual bool IsESPrimitiveImpl() const;
  virtual std::wstring DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& value) const = 0;
  virtual const VectorMethodsInterface* GetVectorMethodsInterfaceImpl() const;
  virtual const NullableMethodsInterface* GetNullableMethodsInterfaceImpl() const;
  virtual const InitializeFromUndefinedFunctionInterface* GetInitializeFromUndefinedFunctionInterfaceImpl() const = 0;
  virtual const IsNullFunctionInterface* GetIsNullFunctionInterfaceImpl() const = 0;
  virtual const StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterfaceImpl() const = 0;
  virtual const StrongTypePropertyManager* GetPropertyManagerPointerImpl() const = 0;
  virtual const StrongTypeMethodManager* GetMethodManagerImpl() const = 0;
  virtual void RegisterPropertiesWithImpl(const IPropertyRegisterHelper& helper,
                                          const std::shared_ptr<const WeakValue>& value) const = 0;
  virtual void GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>& value,
                                                  std::vector<std::string>& names,
                                                  std::vector<std::wstring>& descriptions) const = 0;
  virtual StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string& name, const void* object) const = 0;
  virtual std::shared_ptr<WeakValue> RunMethodImpl(void* data, const std::string& method,
                                                   const std::vector<std::shared_ptr<WeakValue>>& arguments) const = 0;

 private:
  // Serves as the registry key at construction and again at destruction, so it must not change in
  // between.
  std::string name_;
};

}  // namespace ZOLCommandsNamespace
