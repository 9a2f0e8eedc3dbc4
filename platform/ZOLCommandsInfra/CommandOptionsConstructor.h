#pragma once
/// Wraps a command and offers its optional properties as options properties, through which
/// a host writes named values into any command object of that class.
#include <memory>
#include <vector>

#include "ZOLCommandsInfra/CommandBase.h"

class TARV_PLATFORM_API CommandOptionsConstructor : public CommandBase {
 public:
  explicit CommandOptionsConstructor(const std::shared_ptr<CommandBase>& command);
  ~CommandOptionsConstructor() override;

  bool IsAConstructor() const override;
  const std::shared_ptr<CommandBase>& GetCommand() const { return command_; }
  /// One options property per optional property of the command, in registration order.
  const std::vector<ZOLCommandsNamespace::StrongTypePropertyBase>& GetOptionsProperties() const { return options_; }
  /// The options property of that name, or null.
  const ZOLCommandsNamespace::StrongTypePropertyBase* FindOption(const std::string& name) const;

 private:
  void RunImpl() override;
  std::uint64_t SizeOfImpl() const override;

  std::shared_ptr<CommandBase> command_;
  std::vector<ZOLCommandsNamespace::StrongTypePropertyBase> options_;
};
