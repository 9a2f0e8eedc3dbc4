/*
 * Defines an error class without data, whose virtual destructor permits polymorphic deletion.
 */
#include "ZOLCommandsInfra/VORError.h"

VORError::VORError() = default;
VORError::~VORError() = default;
