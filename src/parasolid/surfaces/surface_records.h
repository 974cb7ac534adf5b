// A kernel surface in its two forms at once: the record of its own class, and a B-spline surface over a box.
#pragma once

#include "kernel/pk/types.h"
#include "records/surfaces.h"

namespace ostrel {

// The analytic select stays empty for a class that has no record, and under ANY_SURFACE_TO_NURBS, which also sets
// READ_SPLINE_SURF. The B-spline select stays empty when the analytic form was made and READ_SPLINE_SURF is 0. Under
// READ_TOPO a plane's B-spline form is three times as wide as the box. Answers 0 when the analytic form was made, else
// the answer of the B-spline conversion.
int ConvertPkSurfaceToRecords(PK_ENTITY_t surface, st_surface_select& bspline, st_surface_select& analytic,
                              PK_UVBOX_t box);

// The same with bounded analytic forms: a plane with extents, or a trimmed surface of revolution. `form` is a B-spline
// form of the surface that the caller has already.
int ConvertPkSurfaceToBoundedRecords(PK_ENTITY_t surface, const st_surface_select& form, st_surface_select& bspline,
                                     st_surface_select& analytic, PK_UVBOX_t box);

// Its basis has both forms.
int ConvertPkOffsetSurface(PK_ENTITY_t offset, st_offset_surface& record);

}  // namespace ostrel
