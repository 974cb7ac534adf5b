// Vertices, faces and sample points.
#include "plugin/utilities/shapes.h"

namespace quillat {
// Copies vertices and faces into meshes and polylines, and samples curves. The mesh conversion
// appends the source's vertices and then the faces that MeshCells works out from the grid size
// alone, so the faces rely on the vertex order.
inline namespace ArxUtilityHelpers {
namespace {

// The open cells first, then those that close the rows, those that close the columns, and the corner.
std::vector<AcDbFaceRecord> MeshCells(AcDbPolygonMesh::Direction m, AcDbPolygonMesh::Direction n) {
  std::vector<AcDbFaceRecord> cells;
  if (m.size < 1 || n.size < 1) return cells;
  // Vertices count from 1, row by row, and the remainders wrap a closed mesh round to its start.
  // With 3 rows of 4, vertex(2, 3) is 2 * 4 + 3 + 1 = 12 and vertex(3, 4) is 1 again. Sizes below
  // 1 have returned already, as the remainder needs a divisor.
  const auto vertex = [&](int row, int column) { return row % m.size * n.size + column % n.size + 1; };
  const auto add = [&](int first_row, int end_row, int first_column, int end_column) {
    for (int row = first_row; row < end_row; ++row) {
      for (int column = first_column; column < end_column; ++column) {
        cells.push_back(
            {vertex(row, column), vertex(row, column + 1), vertex(row + 1, column + 1), vertex(row + 1, column)});
      }
    }
  };
  const int last_row = m.size - 1;
  const int last_column = n.size - 1;
  add(0, last_row, 0, last_column);
  if (n.closed) add(0, last_row, last_column, n.size);
  if (m.closed) add(last_row, m.size, 0, last_column);
  if (m.closed && n.closed) add(last_row, m.size, last_column, n.size);
  return cells;
}

}  // namespace

ErrorStatus Append3dPolylineVertex(AcDb3dPolyline& polyline, const AcGePoint3d& point) {
  return polyline.AppendVertex(point);
}

ErrorStatus AppendPolyFaceMeshVertex(AcDbPolyFaceMesh& mesh, const AcGePoint3d& point) {
  return mesh.AppendVertex(point);
}

ErrorStatus AppendFaceRecord(AcDbPolyFaceMesh& mesh, const AcDbFaceRecord& corners) { return mesh.AppendFace(corners); }

// The target must start empty because face corners are numbered from 1. An error stops the work
// and leaves what was appended so far.
ErrorStatus PolygonMeshToPolyFaceMesh(const AcDbPolygonMesh& source, AcDbPolyFaceMesh& target) {
  for (const AcGePoint3d& point : source.Vertices()) {
    if (const ErrorStatus status = AppendPolyFaceMeshVertex(target, point); status != ErrorStatus::Success)
      return status;
  }
  for (const AcDbFaceRecord& cell : MeshCells(source.M(), source.N())) {
    if (const ErrorStatus status = AppendFaceRecord(target, cell); status != ErrorStatus::Success) return status;
  }
  return ErrorStatus::Success;
}

bool SampleCurvePoints(const AcDbCurve& curve, double step_length, std::vector<AcGePoint3d>& points) {
  // Written as a negation so that NaN is refused too.
  if (!(step_length > 0)) return false;
  const double start = curve.StartParameter();
  const double end = curve.EndParameter();
  if (const double length = curve.Length(); length > 0 && start < end) {
    // Turns a length into a parameter step: with length 20, parameters 0 to 2 and `step_length` 5,
    // it is 0.5, giving points at 0, 0.5, 1, 1.5 and the end, 2.
    const double step = step_length / length * (end - start);
    // A step lost in rounding would leave the parameter standing still and the loop endless.
    if (start + step == start || end - step == end) return false;
    // Multiplied, not summed: ten steps of a tenth must reach the end.
    double parameter = start;
    for (double steps = 1; parameter < end; ++steps) {
      points.push_back(curve.PointAt(parameter));
      parameter = start + steps * step;
    }
  }
  points.push_back(curve.PointAt(end));
  return true;
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
