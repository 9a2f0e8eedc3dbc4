#pragma once
/// What a command declares about itself: script name, description, properties (the result
/// "returnValue" among them, in registration order) and its positional argument lists. The
/// property implementations and texts live in the command's reflection storage.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZOLCommandsInfra/ArgumentList.h"
#include "ZOLCommandsInfra/PropertyManager.h"
#include "ZOLCommandsInfra/ReflectionStorage.h"

class TARV_PLATFORM_API ReflectionInfo {
 public:
  using ConversionFunction = void (*)(CommandBase*);
  /// The names of one argument list, in order; the texts and the list live in the reflection
  /// storage.
  class ArgNames {
   public:
    using const_iterator = const std::string_view*;
    ArgNames() = default;
    ArgNames(const std::string_view* names, std::size_t count) : names_(names), count_(count) {}
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const std::string_view& operator[](std::size_t index) const { return names_[index]; }
    const_iterator begin() const { return names_; }
    const_iterator end() const { return names_ + count_; }

   private:
    const std::string_view* names_ = nullptr;
    std::size_t count_ = 0;
  };
  struct RegisteredArgList {
    ArgNames names;
    ConversionFunction conversion = nullptr;
  };

  ReflectionInfo();
  ~ReflectionInfo();
  /// A copy shares the storage, so that its texts and implementations stay valid.
  ReflectionInfo(const ReflectionInfo&);
  ReflectionInfo& operator=(const ReflectionInfo&);

  /// Copies both texts.
  void SetCommandInfo(std::string_view scriptName, std::wstring_view description);
  const std::string& GetScriptName() const { return scriptName_; }
  /// The description as a string, made on first request (a command serves one thread).
  const std::wstring& GetDescription() const;
  /// The same text without making a string.
  std::wstring_view GetDescriptionText() const { return descriptionText_; }

  void RegisterProperty(const PropertyBase& property);
  void RegisterProperty(PropertyBase&& property);
  void RegisterReturnValue(const PropertyBase& property);
  void RegisterReturnValue(PropertyBase&& property);
  void RegisterArgList(const ArgumentList& list, ConversionFunction conversion);
  /// Takes the names over from `list`, which is left empty.
  void RegisterArgList(ArgumentList&& list, ConversionFunction conversion);

  PropertyManager& GetProperties() { return properties_; }
  const PropertyManager& GetProperties() const { return properties_; }
  using ArgLists = std::vector<RegisteredArgList, ReflectionStorage::Allocator<RegisteredArgList>>;
  const ArgLists& GetArgLists() const { return argLists_; }
  /// The result property, or null before it is registered.
  const PropertyBase* GetReturnValue() const;
  bool ContainsOptionalProperties() const;

 private:
  void CheckUnique(const PropertyBase& property) const;
  /// Copies the names of `list` into the storage and appends them as one form.
  void AddArgList(const ArgumentList& list, ConversionFunction conversion);

  std::shared_ptr<ReflectionStorage> storage_;
  std::string scriptName_;
  std::wstring_view descriptionText_;
  mutable std::wstring description_;
  mutable bool descriptionMade_ = false;
  PropertyManager properties_;
  ArgLists argLists_;
};
