// Chooses the writer for a curve. The look of a select passes down to the curve that it holds, and the kinds that DXF
// lacks become splines, or polylines with CURVE_TO_POLYLINE. The records are changed on the way.
#pragma once

#include "dxf/entities/conic_trims.h"
#include "dxf/writer_context.h"
#include "records/curves.h"

namespace ostrel {

// Only circles and ellipses heed the trims. The select may be absent.
void WriteCurveEntity(DxfWriterContext& writer, const Ref<st_curve_select>& select, const CurveTrims& trims = {});

// A B-spline of any kind. One that is not yet rational with knots is converted, and the result looks like `converted`;
// a polyline made of it looks like `sampled`. A spline that lies on one line is written as the line that it covers, and
// a quadratic one as the same curve of degree 3. A spline that holds a value that is not a number, or whose knots go
// back, is left out with a warning; so is a trimmed curve of one.
void WriteBsplineCurve(DxfWriterContext& writer, st_b_spline_curve& spline, const st_header& converted,
                       const st_header& sampled);

// A trimmed curve. A polyline or a cut spline that is made of it looks like `header`.
void WriteTrimmedOrCutCurve(DxfWriterContext& writer, st_trimmed_curve& curve, const st_header& header);

// A trimmed curve by way of its basis.
void WriteTrimmedCurve(DxfWriterContext& writer, st_trimmed_curve& curve);

// A block of the segments.
void WriteCompositeCurve(DxfWriterContext& writer, st_composite_curve& curve);

// Moves the parent curve for good, and writes it.
void WriteCurveReplica(DxfWriterContext& writer, st_curve_replica& replica);

// How many edges of a hatch boundary the curve makes: one for each elementary, spline or trimmed curve, one for each
// stroke of a polyline and those of its parents for a composite curve. Any other kind makes none.
int CountCurveEdges(const Ref<st_curve_select>& select);

// What every record takes from the select that holds it. A negative matrix reference is the record's own, and stays.
void InheritReferences(st_header& held, const st_header& select);

}  // namespace ostrel
