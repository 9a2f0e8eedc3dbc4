#pragma once
/// The module's five script value types, for the root init function.
