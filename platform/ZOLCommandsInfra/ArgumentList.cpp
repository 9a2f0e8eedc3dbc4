#include "ZOLCommandsInfra/ArgumentList.h"

ArgumentList::ArgumentList() = default;
ArgumentList::~ArgumentList() = default;
void ArgumentList::AddArgument(const std::string& name) { names_.push_back(name); }
