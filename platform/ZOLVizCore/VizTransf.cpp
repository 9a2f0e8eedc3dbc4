/*
 * Applies, chains and inverts affine maps on row vectors, so row i of the matrix is the image of
 * axis i. TransformVector does the matrix product; TransformPoint, Then and Inverse build on it,
 * and IsIdentity rests on the exact comparison in operator==.
 */
#include "ZOLVizCore/VizTransf.h"

#include <cmath>

namespace ZOLVizCore {

VizTransf::VizTransf() : m_affine{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, m_translation{0, 0, 0} {}

void VizTransf::GetAffine(double affine[3][3]) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) affine[i][j] = m_affine[i][j];
}

void VizTransf::GetTranslation(double translation[3]) const {
  for (int i = 0; i < 3; ++i) translation[i] = m_translation[i];
}

void VizTransf::SetAffine(const double affine[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m_affine[i][j] = affine[i][j];
}

void VizTransf::SetTranslation(const double translation[3]) {
  for (int i = 0; i < 3; ++i) m_translation[i] = translation[i];
}

void VizTransf::SetTranslation(double x, double y, double z) {
  const double t[3] = {x, y, z};
  SetTranslation(t);
}

bool VizTransf::IsIdentity() const { return *this == VizTransf(); }

void VizTransf::TransformPoint(const double in[3], double out[3]) const {
  double r[3];
  TransformVector(in, r);
  for (int j = 0; j < 3; ++j) out[j] = r[j] + m_translation[j];
}

void VizTransf::TransformVector(const double in[3], double out[3]) const {
  // The result is collected in r first so that in and out may be the same array; writing out[0]
  // directly would spoil the sums for j = 1 and 2.
  double r[3];
  for (int j = 0; j < 3; ++j) r[j] = in[0] * m_affine[0][j] + in[1] * m_affine[1][j] + in[2] * m_affine[2][j];
  for (int j = 0; j < 3; ++j) out[j] = r[j];
}

VizTransf VizTransf::Then(const VizTransf& outer) const {
  VizTransf result;
  // The rows are axis images, so they go through outer as directions, while the translation goes
  // through as a point. Translation (1, 0, 0) followed by a scaling by 2 with translation (0, 5,
  // 0) gives (2, 5, 0).
  for (int i = 0; i < 3; ++i) outer.TransformVector(m_affine[i], result.m_affine[i]);
  outer.TransformPoint(m_translation, result.m_translation);
  return result;
}

bool VizTransf::Inverse(VizTransf& out) const {
  const double(&m)[3][3] = m_affine;
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // out must be another object than this one, because it is reset before the elements of m are
  // read for the cofactors below.
  out = VizTransf();
  if (det == 0.0 || !std::isfinite(det)) return false;
  double inv[3][3];
  inv[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
  inv[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
  inv[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
  inv[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
  inv[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
  inv[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
  inv[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
  inv[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
  inv[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
  out.SetAffine(inv);
  double t[3];
  // From p' = p * A + t follows p = p' * inv - t * inv. With A = 2 * identity and t = (4, 0, 0), t
  // * inv is (2, 0, 0) and the stored translation is (-2, 0, 0).
  out.TransformVector(m_translation, t);
  out.SetTranslation(-t[0], -t[1], -t[2]);
  return true;
}

// Compares exactly, without a tolerance, so rounding left over from Then or Inverse counts as a
// difference, and a NaN makes an object unequal even to itself.
bool operator==(const VizTransf& a, const VizTransf& b) {
  for (int i = 0; i < 3; ++i) {
    if (a.m_translation[i] != b.m_translation[i]) return false;
    for (int j = 0; j < 3; ++j)
      if (a.m_affine[i][j] != b.m_affine[i][j]) return false;
  }
  return true;
}

}  // namespace ZOLVizCore
