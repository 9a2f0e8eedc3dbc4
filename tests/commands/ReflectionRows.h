#pragma once
// The tables of what each command registers, one per test source of the command folders: the
// reflection tests compare each with the tree, and the reflection coverage holds both together
// to the tree's commands, so that a command without its row fails.
#include <vector>

#include "support/ExpectedReflection.h"

/// The product-structure, visualization and display commands (DocumentReflectionTest.cpp).
std::vector<support::ExpectedCommand> DocumentCommandRows();

/// The two pick commands, whose base registers their properties and three argument lists
/// (PickCommandsTest.cpp).
std::vector<support::ExpectedCommand> PickCommandRows();

/// The policy and option commands (PolicyReflectionTest.cpp).
std::vector<support::ExpectedCommand> PolicyCommandRows();
