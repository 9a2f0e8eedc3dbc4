#pragma once
/// RAII fixture: returns the platform's global state to its defaults before and after a test.
namespace support {

/// Registers the QEX plug-in (once per process) and resets its options (policy, modeler name "ORLO", availability,
/// refusal rule), the core settings, the processor count, the plug-in list, the message sink, the part save hook, the
/// activation refusal rule, the default input directory (the working directory) and closes any session.
class ScopedPlatformState {
 public:
  ScopedPlatformState();
  ScopedPlatformState(const ScopedPlatformState&) = delete;
  ScopedPlatformState& operator=(const ScopedPlatformState&) = delete;
  ~ScopedPlatformState();

  static void ResetAll();
};

}  // namespace support
