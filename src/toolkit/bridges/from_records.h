// Toolkit points, curves and surfaces made from entity records. Each gives null where no object can be made.
#pragma once

#include "records/points.h"
#include "records/surfaces.h"
#include "toolkit/curves/conics.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/point.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

// The second takes the colour, the layer and the blanked status along.
Zel_SmartPtr<Zel_Point> CreatePointFromRecord(const st_point& point);
Zel_SmartPtr<Zel_Point> CreatePointFromInfoPointRecord(const st_point& point);

// A curve takes the colour, layer, blanked status and line type of its record. A kind without a builder below becomes
// a NURBS curve with those of the select; "NULL Pointer" is thrown when its B-spline form is refused.
Zel_SmartPtr<Zel_Curve> CreateCurveFromRecord(const st_curve_select& select);

Zel_SmartPtr<Zel_Polyline> CreatePolylineFromLineRecord(const st_line& line);
Zel_SmartPtr<Zel_Polyline> CreatePolylineFromRecord(const st_polyline& polyline);
Zel_SmartPtr<Zel_Ellipse> CreateCircleFromRecord(const st_circle& circle);
Zel_SmartPtr<Zel_Ellipse> CreateEllipseFromRecord(const st_ellipse& ellipse);
// The basis with its own attributes, trimmed in ascending order. Throws "NULL Pointer" for a trim without a basis.
Zel_SmartPtr<Zel_Curve> CreateTrimmedCurveFromRecord(const st_trimmed_curve& trimmed);

// A surface takes no attributes. A kind without a builder below becomes a NURBS surface.
Zel_SmartPtr<Zel_Surface> CreateSurfaceFromRecord(const st_surface_select& select);

Zel_SmartPtr<Zel_Surface> CreatePlaneFromRecord(const st_plane& plane);
Zel_SmartPtr<Zel_Surface> CreateCylindricalSurfaceFromRecord(const st_cylindrical_surface& cylinder);
Zel_SmartPtr<Zel_Surface> CreateConicalSurfaceFromRecord(const st_conical_surface& cone);
Zel_SmartPtr<Zel_Surface> CreateSphericalSurfaceFromRecord(const st_spherical_surface& sphere);
Zel_SmartPtr<Zel_Surface> CreateToroidalSurfaceFromRecord(const st_toroidal_surface& torus);
// The magnitude of the vector is not used.
Zel_SmartPtr<Zel_Surface> CreateExtrusionSurfaceFromRecord(const st_surface_of_linear_extrusion& extrusion);
// These two throw "NULL Pointer" instead of giving null.
Zel_SmartPtr<Zel_Surface> CreateRevolutionSurfaceFromRecord(const st_surface_of_revolution& revolution);
Zel_SmartPtr<Zel_Surface> CreateTrimmedSurfaceFromRecord(const st_rectangular_trimmed_surface& trimmed);

}  // namespace ostrel
