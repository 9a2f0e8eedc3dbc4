/*
 * Declares five commands that differ only in their texts and in the flag they read. Each derives
 * from InstanceQuery with itself as the first argument, so the template reaches its static texts
 * and query without a virtual call.
 */
#pragma once
/// The instance queries that return one flag of the instance.
#include "commands/document/InstanceQuery.h"

namespace Tarv::Qex {

class GetInstanceHasAlpha : public InstanceQuery<GetInstanceHasAlpha, bool, ZOLCommandsNamespace::BoolType> {
  // The macro ends in the declaration of Query without a semicolon; the one written here completes
  // it.
  QEX_INSTANCE_QUERY(GetInstanceHasAlpha, bool);
};

class GetInstanceHasColor : public InstanceQuery<GetInstanceHasColor, bool, ZOLCommandsNamespace::BoolType> {
  QEX_INSTANCE_QUERY(GetInstanceHasColor, bool);
};

class GetInstanceIsHidden : public InstanceQuery<GetInstanceIsHidden, bool, ZOLCommandsNamespace::BoolType> {
  QEX_INSTANCE_QUERY(GetInstanceIsHidden, bool);
};

class GetInstanceIsPart : public InstanceQuery<GetInstanceIsPart, bool, ZOLCommandsNamespace::BoolType> {
  QEX_INSTANCE_QUERY(GetInstanceIsPart, bool);
};

class GetInstanceIsSuppressed
    : public InstanceQuery<GetInstanceIsSuppressed, bool, ZOLCommandsNamespace::BoolType> {
  QEX_INSTANCE_QUERY(GetInstanceIsSuppressed, bool);
};

}  // namespace Tarv::Qex
