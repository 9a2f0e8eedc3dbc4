#pragma once
/// The commands that return the loaded product structure's document texts and its missing
/// files.
#include <string>
#include <vector>

#include "commands/document/ProductStructureQuery.h"

namespace Tarv::Qex {

/// The eleven document properties, one labelled line each.
class GetDocumentInfo
    : public ProductStructureQuery<GetDocumentInfo, std::wstring, ZOLCommandsNamespace::WStringType> {
  QEX_PRODUCT_STRUCTURE_QUERY(GetDocumentInfo, std::wstring);
};

class GetFormatType : public ProductStructureQuery<GetFormatType, std::wstring, ZOLCommandsNamespace::WStringType> {
  QEX_PRODUCT_STRUCTURE_QUERY(GetFormatType, std::wstring);
};

class GetProductName
    : public ProductStructureQuery<GetProductName, std::wstring, ZOLCommandsNamespace::WStringType> {
  QEX_PRODUCT_STRUCTURE_QUERY(GetProductName, std::wstring);
};

class ProductStructureToString
    : public ProductStructureQuery<ProductStructureToString, std::wstring, ZOLCommandsNamespace::WStringType> {
  QEX_PRODUCT_STRUCTURE_QUERY(ProductStructureToString, std::wstring);
};

class GetMissingFiles : public ProductStructureQuery<GetMissingFiles, std::vector<std::wstring>,
                                                     ZOLCommandsNamespace::VectorOfWStringType> {
  QEX_PRODUCT_STRUCTURE_QUERY(GetMissingFiles, std::vector<std::wstring>);
};

}  // namespace Tarv::Qex
