/*
 * Checks format and version before anything else, then fills a new product structure with
 * properties, missing files and containers, and finally reads the reference rows. A failure on the
 * way leaves by exception, and the unfinished structure is freed with head.
 */
#include "ZOLVizQex/DocumentHead.h"

#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex::detail {

DocumentHead ReadDocumentHead(const ObjectReader& top, Path& path, const std::wstring& sourceName) {
  if (top.Get("format") == nullptr || top.String("format") != L"qexps")
    path.FailAt("format", "expected \"qexps\" (not a product-structure document)");
  if (top.RequiredInt("formatVersion") != kFormatVersion)
    path.FailAt("formatVersion", "unsupported version (expected 1)");

  DocumentHead head{std::make_unique<VizProductStructure>(), {}};
  VizProductStructure& ps = *head.productStructure;
  // Set before the properties are read, so a file name given in the document replaces the source
  // name.
  ps.SetProperty(DocumentProperty::FileName, sourceName);
  if (const Json* properties = top.Get("properties")) {
    PathScope inProperties(path, std::string("properties"));
    const ObjectReader r(*properties, path,
                         {"productName", "formatType", "author", "organization", "version", "documentUnits",
                          "sourceSystem", "comment", "fileName", "units", "configurationName"});
    // Relies on the enumerators running from 0 to Count without gaps; a new one also needs its key
    // in the list above.
    for (int i = 0; i < static_cast<int>(DocumentProperty::Count); ++i) {
      const auto property = static_cast<DocumentProperty>(i);
      const char* key = VizProductStructure::PropertyKey(property);
      if (r.Get(key) != nullptr) ps.SetProperty(property, r.String(key));
    }
  }
  for (const std::wstring& file : top.Strings("missingFiles")) ps.AddMissingFile(file);
  if (const Json* containers = top.Get("containers")) {
    PathScope inContainers(path, std::string("containers"));
    ReadContainers(*containers, ps, path);
  }
  head.references = ReadReferences(top, path);
  return head;
}

}  // namespace VizBridgeZolQex::detail
