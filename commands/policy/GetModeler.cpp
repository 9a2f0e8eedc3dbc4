/*
 * Fetches the modeler name from the option singleton and returns it as wide text, refusing to
 * finish without a name.
 */
#include "commands/policy/GetModeler.h"

#include <stdexcept>

#include "TarvQex/QEXPluginOptions.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(GetModeler, QEX_GET_MODELER_PROPERTIES)

void GetModeler::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetModeler",
                            L"Returns the 3D Solid Modeler used for BREP and semantic PMI (e.g. ORLO, DWK).");
  QEX_REGISTER_PROPERTIES(QEX_GET_MODELER_PROPERTIES);
  RegisterArgumentList(*this, {});
}

void GetModeler::RunImpl() {
  const QEXPluginOptions* options = QEXPluginOptions::Instance();
  if (!options) throw std::runtime_error("Invalid Configuration");
  // A missing singleton and an empty name raise the same error text. Both checks come before the
  // assignment, so a failed run leaves returnValue_ untouched.
  const std::string name = options->GetModelerName();
  if (name.empty()) throw std::runtime_error("Invalid Configuration");
  returnValue_ = WidenBytes(name);
}

}  // namespace Tarv::Qex
