// Cartesian derivatives from homogeneous ones.
#include "nurbs/evaluate.h"

#include "nurbs/quotient_rule.h"

namespace ostrel::bspline {
namespace {

// Converts homogeneous derivatives in two steps: the x, y and z parts are copied into the result,
// then the quotient rule turns them into Cartesian ones in place, reading the weights from the
// input. A surface is copied row by row, one row for each order in u.
void CopyNumerators(const HomogeneousCurveJet& from, int order, CurveJet& to) {
  for (int k = 0; k <= order; ++k) to[k] = Zel_Vector3D{from[k].x, from[k].y, from[k].z};
}

}  // namespace

CurveJet DivideByWeight(const HomogeneousCurveJet& jet, int order) {
  CurveJet result;
  CopyNumerators(jet, order, result);
  // A curve is passed as a surface of order 0 in the second direction, so both lambdas ignore
  // their second index.
  ApplyQuotientRule(
      order, 0, [&](int k, int) -> Zel_Vector3D& { return result[k]; }, [&](int k, int) { return jet[k].w; });
  return result;
}

SurfaceJet DivideByWeight(const HomogeneousSurfaceJet& jet, int u_order, int v_order) {
  SurfaceJet result;
  for (int a = 0; a <= u_order; ++a) CopyNumerators(jet[a], v_order, result[a]);
  ApplyQuotientRule(
      u_order, v_order, [&](int a, int b) -> Zel_Vector3D& { return result[a][b]; },
      [&](int a, int b) { return jet[a][b].w; });
  return result;
}

}  // namespace ostrel::bspline
