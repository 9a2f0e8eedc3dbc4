#pragma once
/// The base of the two pick commands: the pick ray and the three ways of giving it (a ready
/// `QEXPickRay`; a start point, a direction and an aperture; or nothing, when the session's
/// interactive ray is taken), the run that shoots the ray, warns when nothing was hit and hands
/// the hit to the session's selection. The subclasses turn the hit into their result.
#include <string>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/QEXPickRay.h"
#include "types/QEXPickRayType.h"

namespace ZOLVizCore {
class VizElement;
}
namespace VizBridgeZolQex {
class VizPSEntry;
}

namespace Tarv::Qex {

#define QEX_PICK_VIZ_ELEMENT_COMMAND_BASE_PROPERTIES(ARGUMENT, RESULT)                                 \
  ARGUMENT(QEXPickRayType, PickRay, pickRay_, {}, Required, "pickRay", L"The pick ray.");              \
  ARGUMENT(ZOLCommandsNamespace::VectorOfDoubleType, Point, point_, {}, Required, "point",             \
           L"The pick ray start point.");                                                              \
  ARGUMENT(ZOLCommandsNamespace::VectorOfDoubleType, Direction, direction_, {}, Required, "direction", \
           L"The pick ray direction.");                                                                \
  ARGUMENT(ZOLCommandsNamespace::DoubleType, Aperture, aperture_, 0.0, Required, "aperture", L"The pick ray aperture.");

class QEX_EXPORT PickVizElementCommandBase : public QEXCommandBase {
  QEX_EXPORTED_PROPERTIES(PickVizElementCommandBase, QEX_PICK_VIZ_ELEMENT_COMMAND_BASE_PROPERTIES)

 public:
  /// The argument conversion chosen for a call: one of the two conversions below.
  using Conversion = void (PickVizElementCommandBase::*)();

  PickVizElementCommandBase(const PickVizElementCommandBase& other);
  PickVizElementCommandBase& operator=(const PickVizElementCommandBase& other);
  ~PickVizElementCommandBase() override;

  /// The conversion functions of the argument lists ("point", "direction", "aperture") and ():
  /// each chooses its conversion for the run. Throw std::invalid_argument for a null command
  /// and for a command of another class.
  static void SetPointDirectionApertureToPickRayOverload(CommandBase* command);
  static void SetNoArgsToPickRayOverload(CommandBase* command);

 protected:
  /// Registers the four properties and the three argument lists; the subclass registers its
  /// command info and its result.
  PickVizElementCommandBase();

  /// The pick ray from the first three numbers of "point" and of "direction" and "aperture".
  /// Throws std::invalid_argument when either holds fewer than three numbers or the direction
  /// is zero; the pick ray is then kept.
  void PointDirectionApertureToPickRayOverload();
  /// The pick ray from the session's interactive ray, widened to double, with "aperture"; the
  /// pick ray is kept when the session has none. Throws std::invalid_argument for a zero
  /// direction.
  void NoArgsToPickRayOverload();

  /// The word for the picked kind in the warning about a pick that hits nothing.
  virtual std::wstring GetPickedObjectType() const = 0;
  /// Shoots the ray into the current QEX content; true when it hit. `element` and `entry`
  /// come in null and receive what was hit. The definition here is the pick that both
  /// subclasses run: it refuses a missing content or product structure as
  /// QEXCommandBase::GetVizProductStructure does.
  virtual bool RunPickImpl(const double* point, const double* direction, double aperture,
                           ZOLVizCore::VizElement*& element, VizBridgeZolQex::VizPSEntry*& entry) = 0;
  /// Turns the hit (either may be null) into the command's result.
  virtual bool SetReturnValue(ZOLVizCore::VizElement* element, VizBridgeZolQex::VizPSEntry* entry) = 0;

 private:
  void RegisterReflectionInfo();
  /// Refuses a call without a current session with std::runtime_error "No session found."
  /// before anything is changed, then converts, clears the selection, picks, warns on no hit,
  /// sets the result and selects the picked entity.
  void RunImpl() override;

  Conversion conversion_ = nullptr;
};

}  // namespace Tarv::Qex
