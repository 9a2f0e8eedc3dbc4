#pragma once
/// Where the host shows what the framework and the session report: warnings as
/// "warning: <text>" and session messages as "message: <text>", one line each, on stderr.
namespace qexhost {

/// Installs both sinks for its lifetime and restores the previous ones afterwards.
class HostOutput {
 public:
  HostOutput();
  ~HostOutput();
  HostOutput(const HostOutput&) = delete;
  HostOutput& operator=(const HostOutput&) = delete;
};

}  // namespace qexhost
