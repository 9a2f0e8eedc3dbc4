#pragma once
/// The rows of the product-structure queries (RootCommands.def, QEX_PRODUCT_STRUCTURE_QUERY):
/// commands without arguments that return what the loaded product structure says about its
/// document. The readers that are more than an accessor of the product structure are declared
/// here and in PMIIdListings.h.
#include <functional>
#include <string>
#include <type_traits>

#include "ZOLVizQex/VizProductStructure.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

/// `read` is an accessor of the product structure (its result replaces the command's result)
/// or a function (product structure, result) that writes the result.
template <class Result, class ResultType, auto read>
struct StructureQueryRow {
  using Value = Result;
  using ValueType = ResultType;
  static void Read(Result& result) {
    const VizBridgeZolQex::VizProductStructure& productStructure = RequireProductStructure(RequireQEXContent());
    if constexpr (std::is_member_function_pointer_v<decltype(read)>) {
      result = std::invoke(read, productStructure);
    } else {
      read(productStructure, result);
    }
  }
};

/// The eleven document properties, one labelled line each; the text replaces the result.
void ReadDocumentInfo(const VizBridgeZolQex::VizProductStructure& productStructure, std::wstring& text);

}  // namespace Tarv::Qex
