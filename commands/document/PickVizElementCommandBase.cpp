/*
 * Carries a pick from its arguments to the session's selection. A static selector stores a
 * member-function pointer in the command, and the run later calls it to build the pick ray. The
 * run then passes the ray to the subclass's pick, the hit to the subclass's result step, and the
 * hit's entity ID to the session. A miss is not an error: it logs a warning and the remaining
 * steps still run.
 */
#include "commands/document/PickVizElementCommandBase.h"

#include <stdexcept>

#include "TarvCore/ASession.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/Ray.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "framework/ContentAccess.h"
#include "types/QEXPickRayType.h"

namespace Tarv::Qex {

namespace {

// The selectors' check of the command they are given.
PickVizElementCommandBase& PickCommand(CommandBase* command) {
  // A dynamic_cast of null yields null too, so this earlier test is what gives a null command its
  // own message.
  if (!command) throw std::invalid_argument("null command pointer in argument conversion static method");
  auto* pick = dynamic_cast<PickVizElementCommandBase*>(command);
  if (!pick) throw std::invalid_argument("invalid command type pointer in argument conversion method");
  return *pick;
}

// Named like every other argument error: the command, then the argument.
void RequireThreeNumbers(const CommandBase& command, const std::vector<double>& numbers, const char* property) {
  // The ray constructor receives bare pointers without a length, so the size has to be checked
  // here. A fourth number and those after it are accepted.
  if (numbers.size() >= 3) return;
  throw std::invalid_argument(command.GetName() + ": argument \"" + property +
                              "\" must hold three numbers (x, y, z); it holds " + std::to_string(numbers.size()));
}

}  // namespace

QEX_DEFINE_EXPORTED_PROPERTIES(PickVizElementCommandBase, QEX_PICK_VIZ_ELEMENT_COMMAND_BASE_PROPERTIES)

PickVizElementCommandBase::PickVizElementCommandBase() { RegisterReflectionInfo(); }
// A copy takes over the chosen conversion as well. A member-function pointer is bound to no
// object, so the copy's run converts the copy's own arguments.
PickVizElementCommandBase::PickVizElementCommandBase(const PickVizElementCommandBase& other) = default;
PickVizElementCommandBase& PickVizElementCommandBase::operator=(const PickVizElementCommandBase& other) = default;
PickVizElementCommandBase::~PickVizElementCommandBase() = default;

void PickVizElementCommandBase::RegisterReflectionInfo() {
  QEX_REGISTER_PROPERTIES(QEX_PICK_VIZ_ELEMENT_COMMAND_BASE_PROPERTIES);
  // This list names no selector: while conversion_ has its initial null, the run uses pickRay_
  // exactly as given.
  RegisterArgumentList(*this, {"pickRay"});
  RegisterArgumentList(*this, {"point", "direction", "aperture"}, &SetPointDirectionApertureToPickRayOverload);
  RegisterArgumentList(*this, {}, &SetNoArgsToPickRayOverload);
}

void PickVizElementCommandBase::SetPointDirectionApertureToPickRayOverload(CommandBase* command) {
  // Only the choice is stored; the conversion itself waits for RunImpl and reads the argument
  // values as they stand then.
  PickCommand(command).conversion_ = &PickVizElementCommandBase::PointDirectionApertureToPickRayOverload;
}

void PickVizElementCommandBase::SetNoArgsToPickRayOverload(CommandBase* command) {
  PickCommand(command).conversion_ = &PickVizElementCommandBase::NoArgsToPickRayOverload;
}

void PickVizElementCommandBase::PointDirectionApertureToPickRayOverload() {
  RequireThreeNumbers(*this, point_, "point");
  RequireThreeNumbers(*this, direction_, "direction");
  pickRay_ = QEXPickRay(point_.data(), direction_.data(), aperture_);
}

void PickVizElementCommandBase::NoArgsToPickRayOverload() {
  ZOLVizCore::Ray ray;
  if (!RequireCurrentSession(kNoSessionFound).FillPickRay(ray, true)) return;
  const double point[3] = {ray.origin[0], ray.origin[1], ray.origin[2]};
  const double direction[3] = {ray.direction[0], ray.direction[1], ray.direction[2]};
  pickRay_ = QEXPickRay(point, direction, aperture_);
}

bool PickVizElementCommandBase::RunPickImpl(const double* point, const double* direction, double aperture,
                                            ZOLVizCore::VizElement*& element, VizBridgeZolQex::VizPSEntry*& entry) {
  QEXContent* content = GetQEXContent();
  // Must stay ahead of the next line, which dereferences content without a null check of its own.
  GetVizProductStructure();  // raises a missing content or product structure
  return content->PickVisual(ZOLVizCore::Ray(point, direction, aperture), element, entry);
}

void PickVizElementCommandBase::RunImpl() {
  TarvCore::ASession& session = RequireCurrentSession(kNoSessionFound);
  // Converting before ClearSelection means that a bad argument throws while the session's
  // selection is still intact.
  if (conversion_) (this->*conversion_)();
  session.ClearSelection();

  double point[3];
  double direction[3];
  // The ray is unpacked into plain arrays for the virtual pick, whose definition above packs them
  // into a ZOLVizCore::Ray again.
  pickRay_.GetPoint(point);
  pickRay_.GetDir(direction);
  ZOLVizCore::VizElement* element = nullptr;
  VizBridgeZolQex::VizPSEntry* entry = nullptr;
  if (!RunPickImpl(point, direction, pickRay_.GetAperture(), element, entry))
    LogWarningMessage(
        L"This pick doesn't hit any " + GetPickedObjectType() + L" objects. The returned hit result is null.", 0);
  // The returned bool is ignored: a false from the subclass neither fails the run nor skips the
  // selection below.
  SetReturnValue(element, entry);

  // The element wins over its entry (an entry is an element too); its ID is selected even
  // when the element has none.
  std::vector<ZOLVizCore::EntityId> picked;
  const ZOLVizCore::VizElement* hit = element ? element : entry;
  if (hit) {
    ZOLVizCore::EntityId id;
    hit->GetEntityID(id);
    picked.push_back(id);
  }
  // After a miss the list is empty, and it is still passed on.
  session.SelectEntities(picked);
}

}  // namespace Tarv::Qex
