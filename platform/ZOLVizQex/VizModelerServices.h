#pragma once
/// The modeler services of a QEX content: access to the B-rep of parts.
#include <string>

#include "PlatformExport.h"

namespace VizBridgeZolQex {

class VizPartContainer;

/// Reads the B-rep of part containers.
class TARV_PLATFORM_API VizModelerServices {
 public:
  explicit VizModelerServices(const std::string& modelerName = "ORLO");
  VizModelerServices(const VizModelerServices&) = delete;
  VizModelerServices& operator=(const VizModelerServices&) = delete;
  virtual ~VizModelerServices();

  /// Adds the part's numbers of bodies, faces, edges and vertices to the four counters.
  /// False, with the counters untouched, for a null part or counter, a part without B-rep,
  /// or a sum that an int cannot hold.
  virtual bool GetPartBREPStatistics(const VizPartContainer* part, int* bodies, int* faces, int* edges,
                                     int* vertices) const;

  /// The name of the modeler that holds the B-rep.
  std::string GetModelerName() const;

 private:
  std::string m_modelerName;
};

}  // namespace VizBridgeZolQex
