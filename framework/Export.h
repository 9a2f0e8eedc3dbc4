#pragma once
/// The module's one export macro: what the host may reach by name. Everything else is hidden.
#if defined(_WIN32)
#define QEX_EXPORT __declspec(dllexport)
#else
#define QEX_EXPORT __attribute__((visibility("default")))
#endif
