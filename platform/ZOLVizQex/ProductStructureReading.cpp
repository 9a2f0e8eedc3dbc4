#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
#include <utility>

#include "TarvCore/FilePath.h"
#include "TarvCore/Utf.h"
#include "ZOLVizQex/BoundedFileBuffer.h"
#include "ZOLVizQex/DocumentHead.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/DocumentStream.h"
#include "ZOLVizQex/DocumentTreeReader.h"
#include "ZOLVizQex/InstanceReading.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex {

using namespace detail;

namespace {

std::unique_ptr<VizProductStructure> ReadDocument(const Json& document, const std::wstring& sourceName) {
  Path path;
  const ObjectReader top(document, path, {TARV_DOCUMENT_FIELDS});
  DocumentHead head = ReadDocumentHead(top, path, sourceName);
  const Json* instances = top.Array("instances");
  if (instances == nullptr) path.Fail("missing field \"instances\"");
  detail::ReadInstances(*instances, head.references, *head.productStructure);
  return std::move(head.productStructure);
}

// Bytes of the document that are no UTF-8 (a parse error quotes them) show as U+FFFD.
std::wstring Widen(const std::string& text) { return TarvCore::Utf::WideFromUtf8(text); }

/// The error's text; when its message says what was expected, also what the document holds there.
std::string WithWhatWasFound(const DocumentError& fault, const Json& document) {
  std::string text = fault.what();
  if (fault.Message().rfind("expected ", 0) != 0) return text;
  try {
    return text + ", found " + detail::FoundText(document.at(Json::json_pointer(fault.Pointer())));
  } catch (const Json::exception&) {
    return text;  // nothing there: the value is missing, not of another kind
  }
}

/// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string PlainMessage(const std::exception& error) {
  const std::string message = error.what();
  const std::size_t tag = message.find("] ");
  return message.rfind("[json.exception.", 0) == 0 && tag != std::string::npos ? message.substr(tag + 2) : message;
}

}  // namespace

std::unique_ptr<VizProductStructure> detail::ReadProductStructureTree(const std::string& text,
                                                                      const std::wstring& sourceName,
                                                                      std::wstring& error) {
  try {
    const Json document = detail::ParseDocument(text);
    try {
      return ReadDocument(document, sourceName);
    } catch (const DocumentError& fault) {
      error = sourceName + L": " + Widen(WithWhatWasFound(fault, document));
    }
  } catch (const DocumentError& fault) {
    error = sourceName + L": " + Widen(fault.what());  // a duplicate member, met while parsing
  } catch (const Json::exception& fault) {
    error = sourceName + L": " + Widen(PlainMessage(fault));
  } catch (const std::bad_alloc&) {
    error = sourceName + L": not enough memory to read the document";
  }
  return nullptr;
}

std::unique_ptr<VizProductStructure> ReadProductStructureText(const std::string& text, const std::wstring& sourceName,
                                                              std::wstring& error) {
  if (auto ps = detail::StreamProductStructure(text, sourceName)) return ps;
  return detail::ReadProductStructureTree(text, sourceName, error);
}

std::unique_ptr<VizProductStructure> ReadProductStructureFile(const std::wstring& path, std::wstring& error) {
  // A NUL would end the name that the system sees: the file opened would be another one.
  if (path.find(L'\0') != std::wstring::npos) {
    std::wstring shown;
    for (wchar_t c : path) shown += c == L'\0' ? std::wstring(L"\\0") : std::wstring(1, c);
    error = shown + L": the file name holds a NUL character";
    return nullptr;
  }
  const std::filesystem::path file = TarvCore::PathFromWide(path);
  std::error_code status;
  const std::filesystem::file_status kind = std::filesystem::status(file, status);
  if (std::filesystem::is_directory(kind)) {
    error = path + L": is a directory, not a document";
    return nullptr;
  }
  // Checked before opening: opening a pipe waits for a writer, a device may never end.
  if (std::filesystem::exists(kind) && !std::filesystem::is_regular_file(kind)) {
    error = path + L": is not a regular file (a device, a pipe or a socket)";
    return nullptr;
  }
  const auto tooLarge = [&path](std::uintmax_t size) {
    return path + L": holds " + (size > kMaxDocumentBytes ? L"more than " : L"") + std::to_wstring(kMaxDocumentBytes) +
           L" bytes, the most a document may hold";
  };
  const std::uintmax_t size = std::filesystem::file_size(file, status);
  if (!status && size > kMaxDocumentBytes) {
    error = tooLarge(size);
    return nullptr;
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    error = path + L": cannot be opened (missing or unreadable)";
    return nullptr;
  }
  // Straight from the file, without its text in memory; a document that the streaming reader
  // leaves to the tree reader is read again, whole.
  {
    detail::BoundedFileBuffer bounded(*stream.rdbuf(), kMaxDocumentBytes);
    std::istream bytes(&bounded);
    auto ps = detail::StreamProductStructure(bytes, path);
    if (ps && !bounded.Exceeded()) return ps;
  }
  stream.seekg(0);
  // Read at most one byte beyond the limit, so that a file that grows while it is read (or a
  // name that now stands for something endless) cannot exhaust memory.
  std::string text;
  char buffer[65536];
  while (stream && text.size() <= kMaxDocumentBytes) {
    stream.read(buffer, sizeof buffer);
    text.append(buffer, static_cast<std::size_t>(stream.gcount()));
  }
  if (stream.bad()) {
    error = path + L": cannot be read";
    return nullptr;
  }
  if (text.size() > kMaxDocumentBytes) {
    error = tooLarge(text.size());
    return nullptr;
  }
  return detail::ReadProductStructureTree(text, path, error);
}

}  // namespace VizBridgeZolQex
