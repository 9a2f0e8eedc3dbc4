#pragma once
/// The rows of the instance queries (RootCommands.def, QEX_INSTANCE_QUERY): commands that take
/// one VizInstance and return one property of it, after the instance check. The readers that
/// are more than an accessor of the entry are declared here.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ZOLCommands/Color24Type.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "commands/document/InstanceCheck.h"
#include "framework/ContentAccess.h"
#include "framework/FamilyArgument.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

QEX_FAMILY_ARGUMENT(InstanceArgument, VizInstanceHolder, VizInstanceType, Instance, instance_)

/// `read` is an accessor of the entry (its result is assigned to the command's result) or a
/// function (entry, holder, result) that writes the result only once nothing can fail any more.
template <class Result, class ResultType, auto read>
struct InstanceQueryRow {
  using Value = Result;
  using ValueType = ResultType;
  using Argument = InstanceArgument;
  static void Read(const VizInstanceHolder& instance, Result& result) {
    const VizBridgeZolQex::VizPSEntry& entry = RequireInstance(instance, RequireProductStructure(RequireQEXContent()));
    if constexpr (std::is_member_function_pointer_v<decltype(read)>) {
      result = std::invoke(read, entry);
    } else {
      read(entry, instance, result);
    }
  }
};

/// The holder's own path, joined.
void ReadInstanceID(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder& instance, std::wstring& id);
/// The alpha value; a plain exception "Instance has no alpha value" when the entry has none.
void ReadInstanceAlpha(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder& instance, int& alpha);
/// The colour; a plain exception "Instance has no color value" when the element has none.
void ReadInstanceColor(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder& instance,
                       ZOLCommandsNamespace::Color24& color);
/// The reference ID of the visualization container, else of the part container; a plain
/// exception "No Reference associated with Instance" when the entry has neither.
void ReadInstanceReference(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder& instance,
                           int& referenceId);
/// Appends the four rows of the transformation; the list is not emptied first.
void AppendInstanceTransform(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder& instance,
                             std::vector<std::vector<double>>& rows);

}  // namespace Tarv::Qex
