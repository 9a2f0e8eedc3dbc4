#pragma once
/// A script module: a named node of the command tree that holds value types, commands and
/// sub-modules. Its init function fills it when the host initialises it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/CommandBase.h"

class TARV_PLATFORM_API ZOLStrongModule {
 public:
  using InitFunction = void (*)(ZOLStrongModule&);
  using TextFunction = std::wstring (*)();
  using CommandFactory = std::shared_ptr<CommandBase> (*)();

  /// What registration keeps of a command property; the prototype dies right after.
  struct PropertyInfo {
    std::string name;
    std::string typeName;
    std::string typeDocName;
    std::wstring description;
    std::wstring detailedDescription;
    PropertyBase::InOutType direction;
    PropertyBase::ArgRequirement requirement;
  };
  struct ArgListInfo {
    std::vector<std::string> names;
    bool hasConversion = false;
  };
  struct CommandInfo {
    std::string scriptName;
    std::wstring description;
    CommandFactory factory = nullptr;
    /// Makes the command's options constructor; null for a command without optional properties.
    CommandFactory optionsFactory = nullptr;
    std::vector<PropertyInfo> properties;  ///< registration order, "returnValue" included
    std::vector<ArgListInfo> argLists;
  };

  ZOLStrongModule(const std::string& name, const std::wstring& description, const std::string& shortName,
                  InitFunction init, TextFunction text);
  ~ZOLStrongModule();
  ZOLStrongModule(const ZOLStrongModule&) = delete;
  ZOLStrongModule& operator=(const ZOLStrongModule&) = delete;

  /// Runs the init function, once.
  void Initialize();
  /// Attaches `child` below this module and initialises it.
  void AddAndInitialize(const std::shared_ptr<ZOLStrongModule>& child);

  void Register(const ZOLCommandsNamespace::StrongTypeBase& type);
  /// Registers a command (or, for an options constructor, the options factory of the command
  /// of the same script name registered before). Copies what it needs from `prototype`.
  void Register(const CommandBase& prototype, CommandFactory factory);

  const std::string& GetName() const { return name_; }
  const std::wstring& GetDescription() const { return description_; }
  const std::string& GetShortName() const { return shortName_; }
  TextFunction GetTextFunction() const { return text_; }
  const ZOLStrongModule* GetParent() const { return parent_; }
  const std::vector<std::shared_ptr<ZOLStrongModule>>& GetChildren() const { return children_; }
  const std::vector<const ZOLCommandsNamespace::StrongTypeBase*>& GetTypes() const { return types_; }
  const std::vector<CommandInfo>& GetCommands() const { return commands_; }
  /// How many command registrations this module received (options constructors included).
  std::size_t GetCommandRegistrationCount() const { return commandRegistrations_; }

  const ZOLStrongModule* FindChild(const std::string& shortName) const;
  const CommandInfo* FindCommand(const std::string& scriptName) const;

 private:
  std::string name_;
  std::wstring description_;
  std::string shortName_;
  InitFunction init_;
  TextFunction text_;
  bool initialized_ = false;
  const ZOLStrongModule* parent_ = nullptr;
  std::vector<std::shared_ptr<ZOLStrongModule>> children_;
  std::vector<const ZOLCommandsNamespace::StrongTypeBase*> types_;
  std::vector<CommandInfo> commands_;
  std::size_t commandRegistrations_ = 0;
};
