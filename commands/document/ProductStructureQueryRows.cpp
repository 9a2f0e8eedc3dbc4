#include "commands/document/ProductStructureQueryRows.h"

#include <utility>

namespace Tarv::Qex {

namespace {

using ProductStructureText = std::wstring (VizBridgeZolQex::VizProductStructure::*)() const;

// The lines of the document information, in order: each label is the property's name padded
// to 13 characters and followed by " : ", so that the values start in one column.
struct DocumentInfoLine {
  const wchar_t* label;
  ProductStructureText value;
};
constexpr DocumentInfoLine kDocumentInfoLines[] = {
    {L"Product Name  : ", &VizBridgeZolQex::VizProductStructure::GetProductName},
    {L"Format Type   : ", &VizBridgeZolQex::VizProductStructure::GetFormatType},
    {L"Author        : ", &VizBridgeZolQex::VizProductStructure::GetAuthor},
    {L"Organization  : ", &VizBridgeZolQex::VizProductStructure::GetOrganization},
    {L"Version       : ", &VizBridgeZolQex::VizProductStructure::GetVersion},
    {L"Units         : ", &VizBridgeZolQex::VizProductStructure::GetDocumentUnits},
    {L"Source System : ", &VizBridgeZolQex::VizProductStructure::GetSourceSystem},
    {L"Comment       : ", &VizBridgeZolQex::VizProductStructure::GetComment},
    {L"File Name     : ", &VizBridgeZolQex::VizProductStructure::GetFileName},
    {L"Modeler Units : ", &VizBridgeZolQex::VizProductStructure::GetUnits},
    {L"Configuration : ", &VizBridgeZolQex::VizProductStructure::GetConfigurationName},
};

}  // namespace

void ReadDocumentInfo(const VizBridgeZolQex::VizProductStructure& productStructure, std::wstring& text) {
  // The first line replaces the former result, the others are appended to it.
  bool first = true;
  for (const DocumentInfoLine& line : kDocumentInfoLines) {
    std::wstring labelled = line.label + (productStructure.*line.value)() + L"\n";
    if (first) {
      text = std::move(labelled);
      first = false;
    } else {
      text += labelled;
    }
  }
}

}  // namespace Tarv::Qex
