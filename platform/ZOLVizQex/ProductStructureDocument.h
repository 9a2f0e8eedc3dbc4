#pragma once
/// Reading and writing product-structure documents (the JSON format of docs/document-format.md).
#include <cstdint>
#include <memory>
#include <string>

#include "PlatformExport.h"

namespace VizBridgeZolQex {

class VizProductStructure;

/// The largest document file that ReadProductStructureFile reads, in bytes (256 MiB).
inline constexpr std::uintmax_t kMaxDocumentBytes = std::uintmax_t{256} * 1024 * 1024;

/// Reads a document file. Null on failure, with a readable text in `error` that starts with the
/// file name and gives the position (line and column) or the field (a JSON pointer such as
/// /instances/0/name). Refuses, before reading, a name with a NUL character, anything that is
/// not a regular file (directories, pipes, devices) and files larger than kMaxDocumentBytes.
TARV_PLATFORM_API std::unique_ptr<VizProductStructure> ReadProductStructureFile(const std::wstring& path,
                                                                                std::wstring& error);
/// Reads a document from UTF-8 text; `sourceName` stands for the file name in errors.
TARV_PLATFORM_API std::unique_ptr<VizProductStructure> ReadProductStructureText(const std::string& text,
                                                                                const std::wstring& sourceName,
                                                                                std::wstring& error);
/// The whole product structure as document text (UTF-8).
TARV_PLATFORM_API std::string WriteProductStructureText(const VizProductStructure& ps);
/// Writes the document file; false with a readable text in `error` when it cannot be written.
TARV_PLATFORM_API bool WriteProductStructureFile(const VizProductStructure& ps, const std::wstring& path,
                                                 std::wstring& error);

}  // namespace VizBridgeZolQex
