#include "commands/document/DocumentQueries.h"

#include "ZOLVizQex/VizProductStructure.h"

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

const ResultCommandTexts GetDocumentInfo::kTexts = {
    "GetDocumentInfo", L"Returns the Product Structure Document Information.", L"Document information text."};
void GetDocumentInfo::Query(const VizBridgeZolQex::VizProductStructure& productStructure, std::wstring& result) {
  // The first line replaces the former result, the others are appended to it.
  bool first = true;
  for (const DocumentInfoLine& line : kDocumentInfoLines) {
    std::wstring text = line.label + (productStructure.*line.value)() + L"\n";
    if (first) {
      result = std::move(text);
      first = false;
    } else {
      result += text;
    }
  }
}

const ResultCommandTexts GetFormatType::kTexts = {
    "GetFormatType", L"Returns the source Format type (e.g., VOREL V5, Pro/E, and NX).", L"The format type"};
void GetFormatType::Query(const VizBridgeZolQex::VizProductStructure& productStructure, std::wstring& result) {
  result = productStructure.GetFormatType();
}

const ResultCommandTexts GetProductName::kTexts = {"GetProductName", L"Returns the Product Structure Name.",
                                                   L"The Product Structure Name."};
void GetProductName::Query(const VizBridgeZolQex::VizProductStructure& productStructure, std::wstring& result) {
  result = productStructure.GetProductName();
}

const ResultCommandTexts ProductStructureToString::kTexts = {
    "ProductStructureToString", L"Returns a string representation of the Product Structure.", L"report as text."};
void ProductStructureToString::Query(const VizBridgeZolQex::VizProductStructure& productStructure,
                                     std::wstring& result) {
  result = productStructure.ToString();
}

const ResultCommandTexts GetMissingFiles::kTexts = {"GetMissingFiles",
                                                    L"Returns a list of missing files from the Product Structure.",
                                                    L"A list of the missing files."};
void GetMissingFiles::Query(const VizBridgeZolQex::VizProductStructure& productStructure,
                            std::vector<std::wstring>& result) {
  result = productStructure.GetMissingFiles();
}

}  // namespace Tarv::Qex
