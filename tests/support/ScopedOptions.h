#pragma once
/// RAII guards of the global settings that a test changes for a while: each sets its setting
/// when it is made and puts the former one back when it goes, however the test leaves.
#include <string>
#include <utility>

#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXPluginOptions.h"

namespace support {

/// The option singleton unavailable (QEXPluginOptions::Instance() answers null).
class ScopedOptionsUnavailable {
 public:
  ScopedOptionsUnavailable() { Tarv::Qex::QEXPluginOptions::SetAvailable(false); }
  ~ScopedOptionsUnavailable() { Tarv::Qex::QEXPluginOptions::SetAvailable(true); }
  ScopedOptionsUnavailable(const ScopedOptionsUnavailable&) = delete;
  ScopedOptionsUnavailable& operator=(const ScopedOptionsUnavailable&) = delete;
};

/// A refusal rule of the option setters; none afterwards (the library keeps no other).
class ScopedRefusalRule {
 public:
  explicit ScopedRefusalRule(Tarv::Qex::QEXPluginOptions::RefusalRule rule) {
    Tarv::Qex::QEXPluginOptions::SetRefusalRule(std::move(rule));
  }
  ~ScopedRefusalRule() { Tarv::Qex::QEXPluginOptions::SetRefusalRule(nullptr); }
  ScopedRefusalRule(const ScopedRefusalRule&) = delete;
  ScopedRefusalRule& operator=(const ScopedRefusalRule&) = delete;
};

/// The modeler name of the option singleton.
class ScopedModelerName {
 public:
  explicit ScopedModelerName(const std::string& name) : former_(Options().GetModelerName()) {
    Options().SetModelerName(name);
  }
  ~ScopedModelerName() { Options().SetModelerName(former_); }
  ScopedModelerName(const ScopedModelerName&) = delete;
  ScopedModelerName& operator=(const ScopedModelerName&) = delete;

 private:
  static Tarv::Qex::QEXPluginOptions& Options() { return *Tarv::Qex::QEXPluginOptions::Instance(); }
  std::string former_;
};

/// The session manager's default input directory.
class ScopedDefaultInputDirectory {
 public:
  explicit ScopedDefaultInputDirectory(const std::wstring& directory)
      : former_(TarvCore::SessionMgr::Instance().GetDefaultInputDirectory()) {
    TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(directory);
  }
  ~ScopedDefaultInputDirectory() { TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(former_); }
  ScopedDefaultInputDirectory(const ScopedDefaultInputDirectory&) = delete;
  ScopedDefaultInputDirectory& operator=(const ScopedDefaultInputDirectory&) = delete;

 private:
  std::wstring former_;
};

}  // namespace support
