#include "PickRays.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "TarvCore/Session.h"
#include "TarvCore/SessionMgr.h"
#include "ValueObjects.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "ZOLVizCore/Ray.h"

// The module's pick ray, known to the host by its name and its published layout alone: the type's
// undefined-value function is `QEXPickRay* (*)()` and is called through exactly that type.
namespace Tarv::Qex {
class QEXPickRay;
}

namespace qexhost {

namespace {

// The host knows the module's pick ray by its published layout alone, as any host would: seven
// doubles, the point (x, y, z), the direction (x, y, z) and the aperture. It fills a ray that the
// module's registered type made, once the type says its values have that size.
constexpr std::size_t kPickRayDoubles = 7;

constexpr const char* kPickRayType = "QEXPickRay";

struct Triple {
  double values[3];
};

// The first three numbers of the array at `index`.
Triple ReadTriple(duk_context* ctx, duk_idx_t index, const std::string& where) {
  if (!duk_is_array(ctx, index)) throw std::invalid_argument(where + " must be an array of three numbers (x, y, z)");
  const duk_size_t length = engine::GetLength(ctx, index);
  if (length < 3)
    throw std::invalid_argument(where + " must hold three numbers (x, y, z); it holds " + std::to_string(length));
  Triple triple{};
  for (duk_uarridx_t i = 0; i < 3; ++i) {
    engine::GetIndex(ctx, index, i);
    const bool number = duk_is_number(ctx, -1) != 0;
    if (number) triple.values[i] = duk_get_number(ctx, -1);
    duk_pop(ctx);
    if (!number) throw std::invalid_argument(where + ": item " + std::to_string(i) + " is not a number");
    if (!std::isfinite(triple.values[i]))
      throw std::invalid_argument(where + ": item " + std::to_string(i) + " is not a finite number");
  }
  return triple;
}

// A default ray made by the module's type, owned by the value.
std::shared_ptr<WeakValue> NewRayValue() {
  const auto* type = ZOLCommandsNamespace::StrongTypeBase::Find(kPickRayType);
  const auto* undefined = type ? type->GetInitializeFromUndefinedFunctionInterface() : nullptr;
  if (!undefined || !undefined->function) throw std::runtime_error("QEXPickRay: the module has no pick ray type");
  if (type->SizeOf() != kPickRayDoubles * sizeof(double))
    throw std::runtime_error(
        "QEXPickRay: the module's pick ray is not the seven numbers of a point, a direction and "
        "an aperture");
  using MakeDefaultRay = Tarv::Qex::QEXPickRay* (*)();
  void* data = reinterpret_cast<MakeDefaultRay>(undefined->function)();
  try {
    return std::make_shared<WeakValue>(data, type->GetName(), true);
  } catch (...) {
    type->Delete(data);
    throw;
  }
}

}  // namespace

void ConstructPickRay(duk_context* ctx) {
  if (duk_get_top(ctx) != 3) throw std::invalid_argument("QEXPickRay: takes a point, a direction and an aperture");
  const Triple point = ReadTriple(ctx, 0, "QEXPickRay: the point");
  const Triple direction = ReadTriple(ctx, 1, "QEXPickRay: the direction");
  if (!duk_is_number(ctx, 2)) throw std::invalid_argument("QEXPickRay: the aperture must be a number");
  const double aperture = duk_get_number(ctx, 2);
  if (!std::isfinite(aperture)) throw std::invalid_argument("QEXPickRay: the aperture must be a finite number");

  const double layout[kPickRayDoubles] = {
      point.values[0],     point.values[1],     point.values[2], direction.values[0],
      direction.values[1], direction.values[2], aperture};
  const std::shared_ptr<WeakValue> value = NewRayValue();
  std::memcpy(value->GetDataPointer(), layout, sizeof layout);
  PushValueObject(ctx, value);
}

void SetSessionPickRay(duk_context* ctx) {
  const duk_idx_t count = duk_get_top(ctx);
  std::optional<ZOLVizCore::Ray> ray;
  if (count != 1 || !duk_is_null_or_undefined(ctx, 0)) {
    if (count != 2) throw std::invalid_argument("Host.setPickRay: takes a point and a direction, or null");
    const Triple point = ReadTriple(ctx, 0, "Host.setPickRay: the point");
    const Triple direction = ReadTriple(ctx, 1, "Host.setPickRay: the direction");
    ray = ZOLVizCore::Ray(point.values, direction.values, 0.0);
  }
  // Looked up once both arrays are read: a getter among their items may have closed the session
  // or opened another one.
  auto* session = dynamic_cast<TarvCore::Session*>(TarvCore::SessionMgr::Instance().GetCurrentSession());
  if (!session) throw std::runtime_error("No session found.");
  session->SetInteractivePickRay(ray);
}

}  // namespace qexhost
