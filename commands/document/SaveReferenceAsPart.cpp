#include "commands/document/SaveReferenceAsPart.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "TarvCore/SessionMgr.h"
#include "TarvQex/HowTo.h"
#include "TarvQex/QEXContent.h"
#include "TarvQex/QEXPluginOptions.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLQex/ZOLQexPolicy.h"
#include "framework/ContentAccess.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

namespace {

// A drive letter's colon, a UNC prefix or a leading "//" make a name absolute; any other name
// goes into the session manager's default input directory, joined with "/" as the directory
// comes. Every backslash of the result becomes "/".
std::wstring PartPath(const std::wstring& fileName) {
  const bool absolute =
      fileName.find(L':') == 1 || fileName.compare(0, 2, L"\\\\") == 0 || fileName.compare(0, 2, L"//") == 0;
  std::wstring path =
      absolute ? fileName : TarvCore::SessionMgr::Instance().GetDefaultInputDirectory() + L"/" + fileName;
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return path;
}

}  // namespace

QEX_DEFINE_EXPORTED_COMMAND(SaveReferenceAsPart, QEX_SAVE_REFERENCE_AS_PART_PROPERTIES)

void SaveReferenceAsPart::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SaveReferenceAsPart", L"Saves the reference as a part.");
  QEX_REGISTER_PROPERTIES(QEX_SAVE_REFERENCE_AS_PART_PROPERTIES);
  RegisterArgumentList(*this, {"refid", "filename"});
}

// Without modeler services the library is not called and the run fails with the prefix
// alone. The policy lives for the one library call; the reference ID goes to the library as
// it comes, unchecked.
void SaveReferenceAsPart::RunImpl() {
  QEXContent& content = RequireQEXContent();
  std::wstring error;
  bool saved = false;
  const std::wstring path = PartPath(fileName_);
  if (VizBridgeZolQex::VizModelerServices* services = content.GetModelerServices()) {
    VizBridgeZolQex::VizProductStructure& ps = RequireProductStructure(content);
    QEXPluginOptions* options = QEXPluginOptions::Instance();
    std::unique_ptr<ZOLQexPolicy> policy(options ? options->GetPolicy().MakePolicy() : nullptr);
    std::vector<std::wstring> written;
    saved = HowToSaveVizReferenceAsPart(refid_, ps, *services, policy.get(), path, error, written);
  }
  if (!saved) {
    error = L"Error: \"save of reference\" has failed :\n" + error;
    throw std::runtime_error(NarrowLowByte(error));
  }
  returnValue_ = L"Saved!";
}

}  // namespace Tarv::Qex
