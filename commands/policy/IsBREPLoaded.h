#pragma once
/// "IsBREPLoaded": whether the product structure holds any part container. Unlike the other
/// commands, its constructors, its assignment and its size are public.
#include <cstdint>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_IS_BREP_LOADED_PROPERTIES(ARGUMENT, RESULT) RESULT(ZOLCommandsNamespace::BoolType, L"True or false.");

class QEX_EXPORT IsBREPLoaded : public QEXCommandBase {
 public:
  static CommandBase* CreateCommandObject();
  IsBREPLoaded();
  /// Copies the base part, then the result flag.
  IsBREPLoaded(const IsBREPLoaded& other);
  IsBREPLoaded& operator=(const IsBREPLoaded& other);
  ~IsBREPLoaded() override;
  std::uint64_t SizeOfImpl() const override;

  QEX_EXPORTED_PROPERTIES(IsBREPLoaded, QEX_IS_BREP_LOADED_PROPERTIES)

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

}  // namespace Tarv::Qex
