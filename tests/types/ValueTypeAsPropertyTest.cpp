// The value types as command properties: a command whose argument is an instance, whose
// optional argument is a ray and whose result is a list of instances, filled, run and read back
// through the framework's typed properties and thunks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "module/CommandFactories.h"
#include "support/ValueTypeSamples.h"
#include "types/ValueTypes.h"

namespace property_test {

using namespace Tarv::Qex;

/// Returns its instance twice, the second time with the ray's aperture appended to its path.
#define REPEAT_PROPERTIES(ARGUMENT, RESULT)                                                   \
  ARGUMENT(VizInstanceType, Instance, instance_, {}, Required, "instance", L"The instance."); \
  ARGUMENT(QEXPickRayType, Ray, ray_, {}, Optional, "ray", L"The ray.");                      \
  RESULT(VectorOfVizInstanceType, L"The instances.");
class Repeat : public CommandBase {
  QEX_COMMAND(Repeat, REPEAT_PROPERTIES)
};

void Repeat::RegisterReflectionInfo() {
  RegisterCommandInfo("Repeat", L"Repeats an instance.");
  QEX_REGISTER_PROPERTIES(REPEAT_PROPERTIES);
  RegisterArgumentList(*this, {"instance"});
}

void Repeat::RunImpl() {
  returnValue_.push_back(instance_);
  VizInstanceHolder second = instance_;
  second.path.push_back(std::to_wstring(static_cast<int>(ray_.GetAperture())));
  returnValue_.push_back(second);
}

}  // namespace property_test

namespace {

using namespace Tarv::Qex;
using property_test::Repeat;

TEST(ValueTypeAsProperty, ACommandIsFilledRunAndReadBackThroughTheValueTypes) {
  const auto command = CreateCommand<Repeat>();
  const auto& properties = command->GetReflectionInfo().GetProperties();
  const auto instance = samples::Instance(2, {L"Top", L"Item2"});
  QEXPickRay ray;
  ray.SetAperture(3);
  ASSERT_TRUE(properties.SetPropertyFrom("instance", VizInstanceType::CreateWeakValue(instance)));
  ASSERT_TRUE(properties.SetPropertyFrom("ray", QEXPickRayType::CreateWeakValue(ray)));
  EXPECT_FALSE(properties.SetPropertyFrom("instance", ZOLCommandsNamespace::CreateWeakValue(1)));
  command->Run();

  std::shared_ptr<WeakValue> result;
  properties.GetPropertyValue("returnValue", result);
  std::vector<VizInstanceHolder> out;
  ASSERT_TRUE(result && VectorOfVizInstanceType::Extract(*result, out));
  auto second = instance;
  second.path.push_back(L"3");
  samples::ExpectSame(out, std::vector<VizInstanceHolder>{instance, second});
  EXPECT_EQ(properties.Find("returnValue")->GetStrongType().GetName(), VectorOfVizInstanceType::GetName());
}

TEST(ValueTypeAsProperty, TheScriptEngineGetThunkHandsOutANewHolder) {
  std::shared_ptr<CommandBase> command = CreateCommand<Repeat>();
  const auto instance = samples::Instance(4, {L"Top", L"Item4"});
  Repeat::SetInstanceStaticES(&command, instance);
  std::unique_ptr<VizInstanceHolder> copy(Repeat::GetInstanceStaticES(&command));
  ASSERT_TRUE(copy);
  samples::ExpectSame(*copy, instance);
  copy->path.clear();
  samples::ExpectSame(Repeat::GetInstanceStatic(command.get()), instance);
}

}  // namespace
