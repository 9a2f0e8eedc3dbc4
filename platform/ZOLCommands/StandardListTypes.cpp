#include "ZOLCommands/Color24Type.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/detail/StandardTypeInstance.h"

namespace ZOLCommandsNamespace {

ZOL_STANDARD_TYPE_INSTANCE(Color24Type, Color24)
ZOL_STANDARD_TYPE_INSTANCE(VectorOfIntType, std::vector<int>)
ZOL_STANDARD_TYPE_INSTANCE(VectorOfDoubleType, std::vector<double>)
ZOL_STANDARD_TYPE_INSTANCE(VectorOfWStringType, std::vector<std::wstring>)
ZOL_STANDARD_TYPE_INSTANCE(VectorOfVectorOfDoubleType, std::vector<std::vector<double>>)

Color24Type::Color24Type() : BasicStrongType("Color24", L"A colour of red, green and blue components.", false) {}
void Color24Type::AddDumpItems(DumpData& data, const Color24& value) const {
  data.AddIntItem("R", value.GetRed());
  data.AddIntItem("G", value.GetGreen());
  data.AddIntItem("B", value.GetBlue());
}

VectorOfIntType::VectorOfIntType() : BasicVectorType(IntType::GetInstance(), L"std::vector<int>") {}
VectorOfDoubleType::VectorOfDoubleType() : BasicVectorType(DoubleType::GetInstance(), L"std::vector<double>") {}
VectorOfWStringType::VectorOfWStringType()
    : BasicVectorType(WStringType::GetInstance(), L"std::vector<std::wstring>") {}
VectorOfVectorOfDoubleType::VectorOfVectorOfDoubleType()
    : BasicVectorType(VectorOfDoubleType::GetInstance(), L"std::vector<std::vector<double>>") {}

}  // namespace ZOLCommandsNamespace
