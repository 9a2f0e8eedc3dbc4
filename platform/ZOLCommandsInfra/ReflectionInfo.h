#pragma once
/// What a command declares about itself: script name, description, properties (the result
/// "returnValue" among them, in registration order) and its positional argument lists.
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ArgumentList.h"
#include "ZOLCommandsInfra/PropertyManager.h"

class TARV_PLATFORM_API ReflectionInfo {
 public:
  using ConversionFunction = void (*)(CommandBase*);
  struct RegisteredArgList {
    std::vector<std::string> names;
    ConversionFunction conversion = nullptr;
  };

  void SetCommandInfo(const std::string& scriptName, const std::wstring& description);
  const std::string& GetScriptName() const { return scriptName_; }
  const std::wstring& GetDescription() const { return description_; }

  void RegisterProperty(const PropertyBase& property);
  void RegisterReturnValue(const PropertyBase& property);
  void RegisterArgList(const ArgumentList& list, ConversionFunction conversion);

  PropertyManager& GetProperties() { return properties_; }
  const PropertyManager& GetProperties() const { return properties_; }
  const std::vector<RegisteredArgList>& GetArgLists() const { return argLists_; }
  /// The result property, or null before it is registered.
  const PropertyBase* GetReturnValue() const;
  bool ContainsOptionalProperties() const;

 private:
  std::string scriptName_;
  std::wstring description_;
  PropertyManager properties_;
  std::vector<RegisteredArgList> argLists_;
};
