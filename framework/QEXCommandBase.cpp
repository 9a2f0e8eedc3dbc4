/*
 * Gives commands their way into the document's data in two styles: a lookup that may yield null,
 * and Require calls for callers that cannot go on without a result. The index walk builds on the
 * second style and descends one level of the structure per index.
 */
#include "framework/QEXCommandBase.h"

#include <cstdio>
#include <stdexcept>

#include "TarvQex/QEXContent.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

QEXCommandBase::QEXCommandBase() = default;
QEXCommandBase::QEXCommandBase(const QEXCommandBase& other) = default;
QEXCommandBase& QEXCommandBase::operator=(const QEXCommandBase& other) = default;
QEXCommandBase::~QEXCommandBase() = default;

QEXContent* QEXCommandBase::GetQEXContent() { return FindQEXContent(); }

// The content is resolved first, as the argument of the outer call, so its absence is reported
// before that of the structure.
VizBridgeZolQex::VizProductStructure* QEXCommandBase::GetVizProductStructure() {
  return &RequireProductStructure(RequireQEXContent());
}

namespace {
// Cuts the text to 255 characters. A pattern with fewer than four conversions ignores the surplus
// zeros.
std::string Format(const char* pattern, int a, int b = 0, int c = 0, int d = 0) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
  return buffer;
}
}  // namespace

// Indices {2, 0} lead to the first child of the third top-level entry. When it throws, entry keeps
// its former value.
void QEXCommandBase::GetInstanceByIndex(std::vector<int> indices, VizBridgeZolQex::VizPSEntry*& entry) {
  VizBridgeZolQex::VizProductStructure* productStructure = RequireQEXContent().GetProductStructure();
  if (!productStructure)
    throw std::runtime_error("QEXContent does not have a valid product structure.  Open a file first.");
  if (indices.empty()) throw std::runtime_error("No index given.");

  const std::vector<VizBridgeZolQex::VizPSEntry*> topLevel = productStructure->GetChildren();
  // Taken unsigned, so that a negative first index counts as too large.
  const auto first = static_cast<std::uint32_t>(indices[0]);
  if (first >= topLevel.size()) throw std::runtime_error("Specified index does not exist.");

  VizBridgeZolQex::VizPSEntry* current = topLevel[first];
  // A null entry ends the walk with a null result, even when more indices follow.
  if (!current) {
    entry = nullptr;
    return;
  }
  for (std::size_t i = 1; i < indices.size(); ++i) {
    if (current->IsPart())
      throw std::runtime_error(Format("Cannot find sub-instance of %d because it is a part!", indices[0]));
    const int k = indices[i];
    const auto& children = current->GetChildren();
    const int m = static_cast<int>(children.size());
    if (k < 0 || k >= m)
      throw std::runtime_error(
          Format("Argument %d is %d, but should be between %d and %d", static_cast<int>(i), k, 0, m));
    current = children[static_cast<std::size_t>(k)];
    if (!current) {
      entry = nullptr;
      return;
    }
  }
  entry = current;
}

}  // namespace Tarv::Qex
