#pragma once
/// Affine transformation of an instance.
#include "PlatformExport.h"

namespace ZOLVizCore {

/// A 3x3 linear part and a translation, applied to row vectors: p' = p * A + t.
class TARV_PLATFORM_API VizTransf {
 public:
  VizTransf();  ///< identity

  void GetAffine(double affine[3][3]) const;
  void GetTranslation(double translation[3]) const;
  void SetAffine(const double affine[3][3]);
  void SetTranslation(const double translation[3]);
  void SetTranslation(double x, double y, double z);

  bool IsIdentity() const;
  /// Maps a point: p * A + t.
  void TransformPoint(const double in[3], double out[3]) const;
  /// Maps a direction: d * A (no translation).
  void TransformVector(const double in[3], double out[3]) const;
  /// This transformation followed by `outer` (a child's placement inside its parent's).
  VizTransf Then(const VizTransf& outer) const;
  /// The inverse; false (and identity in `out`) when the linear part is singular.
  bool Inverse(VizTransf& out) const;

  friend bool operator==(const VizTransf& a, const VizTransf& b);
  friend bool operator!=(const VizTransf& a, const VizTransf& b) { return !(a == b); }

 private:
  double m_affine[3][3];
  double m_translation[3];
};

}  // namespace ZOLVizCore
