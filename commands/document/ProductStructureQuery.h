#pragma once
/// The family of commands without arguments that return what the loaded product structure says
/// about its document. Each member is a class of a few lines (its texts and its one query); the
/// template holds the result, the reflection information and the run.
#include <cstdint>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// The script name and the two descriptions of a command without arguments.
struct ResultCommandTexts {
  const char* scriptName;
  const wchar_t* description;
  const wchar_t* resultDescription;
};

/// Base of the product-structure queries. Derived provides `static const ResultCommandTexts
/// kTexts` and `static void Query(const VizProductStructure&, Result&)`, which replaces the
/// result.
template <class Derived, class Result, class ResultType>
class ProductStructureQuery : public QEXCommandBase {
  QEX_PROPERTY(ProductStructureQuery, Result, ReturnValue, returnValue_){};

 public:
  ~ProductStructureQuery() override = default;

 protected:
  ProductStructureQuery() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo(Derived::kTexts.scriptName, Derived::kTexts.description);
    QEX_REGISTER_RESULT(NonPrimitive, ResultType, Derived::kTexts.resultDescription,
                        CommandBase::EMPTY_DETAILED_DESCRIPTION);
    RegisterArgumentList(*this, {});
  }

  void RunImpl() override { Derived::Query(*GetVizProductStructure(), returnValue_); }

  std::uint64_t SizeOfImpl() const override { return sizeof(Derived); }
};

}  // namespace Tarv::Qex

/// The boilerplate of one product-structure query class: its factory, its private constructor
/// and the two statics that the template reads.
#define QEX_PRODUCT_STRUCTURE_QUERY(Class, Result)                                 \
  friend ProductStructureQuery;                                                    \
  QEX_COMMAND_ALLOCATION(Class)                                                    \
                                                                                   \
 public:                                                                           \
  static CommandBase* CreateCommandObject() { return new Class(); }                \
  ~Class() override = default;                                                     \
                                                                                   \
 private:                                                                          \
  Class() = default;                                                               \
  static const ResultCommandTexts kTexts;                                          \
  static void Query(const VizBridgeZolQex::VizProductStructure& productStructure, \
                    Result& result)
