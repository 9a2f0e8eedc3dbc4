#pragma once
/// The root of every script command. A command declares its reflection information from its
/// constructor and does its work in RunImpl; the framework reaches its members only through the
/// typed properties it registers.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ZOLCommandsInfra/ReflectionInfo.h"

class TARV_PLATFORM_API CommandBase {
 public:
  static constexpr PropertyBase::InOutType In = PropertyBase::In;
  static constexpr PropertyBase::InOutType Out = PropertyBase::Out;
  static constexpr PropertyBase::ArgRequirement Required = PropertyBase::Required;
  static constexpr PropertyBase::ArgRequirement Optional = PropertyBase::Optional;
  /// The detailed description of a property that has none of its own.
  static const std::wstring EMPTY_DETAILED_DESCRIPTION;

  using ConversionFunction = ReflectionInfo::ConversionFunction;

  CommandBase();
  /// A copy carries the script name and description but no properties: those are bound to the
  /// object that registered them.
  CommandBase(const CommandBase& other);
  CommandBase& operator=(const CommandBase& other);
  virtual ~CommandBase();

  virtual bool IsAConstructor() const;
  /// The current value of "returnValue", or the undefined value when there is none.
  virtual std::shared_ptr<WeakValue> GetWeakReturnValue() const;

  /// Runs the command.
  void Run() { RunImpl(); }
  ReflectionInfo& GetReflectionInfo() { return reflectionInfo_; }
  const ReflectionInfo& GetReflectionInfo() const { return reflectionInfo_; }
  /// The command's script name.
  std::string GetName() const { return GetCommandName(); }
  std::uint64_t SizeOf() const { return SizeOfImpl(); }

 protected:
  void RegisterCommandInfo(const std::string& scriptName, const std::wstring& description);
  /// Copies the names of `list`, which stays as it is.
  void RegisterArgList(ArgumentList& list, ConversionFunction conversion);
  /// Takes the names over from a list that is done with.
  void RegisterArgList(ArgumentList&& list, ConversionFunction conversion);
  /// Logs a warning through the framework; the command carries on.
  void LogWarningMessage(const std::wstring& text, int level) const;

  // Property registration. T is the member type, TypeT its strong type; the primitive forms
  // serve bool, int and double. Defined in the module's framework/PropertyRegistration.h.
  template <class T, class TypeT>
  void RegisterPrimitiveProperty(const std::string& name, const std::wstring& description,
                                 const std::wstring& detailedDescription, PropertyBase::InOutType direction,
                                 PropertyBase::ArgRequirement requirement, void (*set)(CommandBase*, const T&),
                                 T (*get)(const CommandBase*), void (*setES)(std::shared_ptr<CommandBase>*, T),
                                 T (*getES)(const std::shared_ptr<CommandBase>*));
  template <class T, class TypeT>
  void RegisterNonPrimitiveProperty(const std::string& name, const std::wstring& description,
                                    const std::wstring& detailedDescription, PropertyBase::InOutType direction,
                                    PropertyBase::ArgRequirement requirement, void (*set)(CommandBase*, const T&),
                                    T (*get)(const CommandBase*),
                                    void (*setES)(std::shared_ptr<CommandBase>*, const T&),
                                    T* (*getES)(const std::shared_ptr<CommandBase>*));
  template <class T, class TypeT>
  void RegisterPrimitiveReturnValue(const std::wstring& description, const std::wstring& detailedDescription,
                                    void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                    void (*setES)(std::shared_ptr<CommandBase>*, T),
                                    T (*getES)(const std::shared_ptr<CommandBase>*));
  template <class T, class TypeT>
  void RegisterNonPrimitiveReturnValue(const std::wstring& description, const std::wstring& detailedDescription,
                                       void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                       void (*setES)(std::shared_ptr<CommandBase>*, const T&),
                                       T* (*getES)(const std::shared_ptr<CommandBase>*));

 private:
  void Register(const PropertyBase& property);
  void Register(PropertyBase&& property);
  virtual void RunImpl() = 0;
  virtual std::string GetCommandName() const;
  virtual std::uint64_t SizeOfImpl() const = 0;

  ReflectionInfo reflectionInfo_;
};
