#pragma once
/// Declares one command class of a family whose anatomy comes from a class template: the
/// template supplies the factory, the registration and the run; the class only names its row.
/// Its constructor is private and reached through the template's CreateCommandObject.
#include "framework/Export.h"

/// class Class final : public FamilyTemplate<Class, Row>
#define QEX_FAMILY_COMMAND(Class, ...)  \
  class Class final : public __VA_ARGS__ { \
    friend __VA_ARGS__;                    \
    Class() = default;                     \
  }

/// The same, for a class that the library exports with all its members.
#define QEX_EXPORTED_FAMILY_COMMAND(Class, ...) \
  class QEX_EXPORT Class final : public __VA_ARGS__ { \
    friend __VA_ARGS__;                               \
    Class() = default;                                \
  }
