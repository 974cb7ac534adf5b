// Builds polylines and meshes, and takes points from curves.
#pragma once

#include <vector>
#include "plugin/host/database.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

ErrorStatus Append3dPolylineVertex(AcDb3dPolyline& polyline, const AcGePoint3d& point);
ErrorStatus AppendPolyFaceMeshVertex(AcDbPolyFaceMesh& mesh, const AcGePoint3d& point);
ErrorStatus AppendFaceRecord(AcDbPolyFaceMesh& mesh, const AcDbFaceRecord& corners);

// Fills an empty polyface mesh with the vertices of a polygon mesh, and a face for each of its cells.
ErrorStatus PolygonMeshToPolyFaceMesh(const AcDbPolygonMesh& source, AcDbPolyFaceMesh& target);

// Appends points at equal steps of the parameter, `step_length` apart on average, and then the end point. False for a
// step that would never get there.
bool SampleCurvePoints(const AcDbCurve& curve, double step_length, std::vector<AcGePoint3d>& points);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
