#pragma once
/// The family of commands that take one `VizInstance` and return one property of it. Each
/// member is a class of a few lines (its texts and its one query); the template holds the
/// members, the reflection information and the run, which starts with the instance check.
#include <cstdint>

#include "ZOLCommands/Color24Type.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/document/InstanceCheck.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

/// The script name and the three descriptions of a command with one argument.
struct CommandTexts {
  const char* scriptName;
  const wchar_t* description;
  const wchar_t* argumentDescription;
  const wchar_t* resultDescription;
};

/// Base of the instance queries. Derived provides `static const CommandTexts kTexts` and
/// `static void Query(const VizPSEntry&, const VizInstanceHolder&, Result&)`, which writes the
/// result only once nothing can fail any more.
template <class Derived, class Result, class ResultType>
class InstanceQuery : public QEXCommandBase {
  QEX_PROPERTY(InstanceQuery, VizInstanceHolder, Instance, instance_);
  QEX_PROPERTY(InstanceQuery, Result, ReturnValue, returnValue_){};

 public:
  ~InstanceQuery() override = default;

 protected:
  InstanceQuery() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo(Derived::kTexts.scriptName, Derived::kTexts.description);
    QEX_REGISTER_ARGUMENT(NonPrimitive, VizInstanceType, Instance, "instance", Derived::kTexts.argumentDescription,
                          CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
    if constexpr (detail::kIsESPrimitive<Result>) {
      QEX_REGISTER_RESULT(Primitive, ResultType, Derived::kTexts.resultDescription,
                          CommandBase::EMPTY_DETAILED_DESCRIPTION);
    } else {
      QEX_REGISTER_RESULT(NonPrimitive, ResultType, Derived::kTexts.resultDescription,
                          CommandBase::EMPTY_DETAILED_DESCRIPTION);
    }
    RegisterArgumentList(*this, {"instance"});
  }

  void RunImpl() override {
    const VizBridgeZolQex::VizPSEntry& entry = RequireInstance(instance_, *GetVizProductStructure());
    Derived::Query(entry, instance_, returnValue_);
  }

  std::uint64_t SizeOfImpl() const override { return sizeof(Derived); }
};

}  // namespace Tarv::Qex

/// The boilerplate of one instance query class: its factory, its private constructor and the
/// two statics that the template reads.
#define QEX_INSTANCE_QUERY(Class, Result)                                                        \
  friend InstanceQuery;                                                                          \
  QEX_COMMAND_ALLOCATION(Class)                                                                  \
                                                                                                 \
 public:                                                                                         \
  static CommandBase* CreateCommandObject() { return new Class(); }                              \
  ~Class() override = default;                                                                   \
                                                                                                 \
 private:                                                                                        \
  Class() = default;                                                                             \
  static const CommandTexts kTexts;                                                              \
  static void Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder& instance, \
                    Result& result)
