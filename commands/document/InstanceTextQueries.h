/*
 * Declares three commands that share std::wstring as result and WStringType as its registered
 * type; InstanceQuery does the registration and the run, and each class adds its texts and its
 * query.
 */
#pragma once
/// The instance queries that return one text of the instance.
#include <string>

#include "commands/document/InstanceQuery.h"

namespace Tarv::Qex {

class GetInstanceID : public InstanceQuery<GetInstanceID, std::wstring, ZOLCommandsNamespace::WStringType> {
  // The result type must match the one given to the base, whose result member is passed to Query
  // by reference.
  QEX_INSTANCE_QUERY(GetInstanceID, std::wstring);
};

class GetInstanceName : public InstanceQuery<GetInstanceName, std::wstring, ZOLCommandsNamespace::WStringType> {
  QEX_INSTANCE_QUERY(GetInstanceName, std::wstring);
};

class GetInstanceReferenceName
    : public InstanceQuery<GetInstanceReferenceName, std::wstring, ZOLCommandsNamespace::WStringType> {
  QEX_INSTANCE_QUERY(GetInstanceReferenceName, std::wstring);
};

}  // namespace Tarv::Qex
