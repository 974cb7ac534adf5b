// The way from the model into a view, the rectangle that bounds the view, and the record that stands for it.
//
// A view is converted about its own origin, the image of its model point. The writer moves it to its place.
#pragma once

#include "nx/drawings/sheet_view.h"
#include "nx/records/views/view_clipping.h"
#include "records/drawing.h"

namespace ostrel {

// The angle, from 0 to pi, between the x axes of the model and of a MATRIX object.
double GetUgViewRotation(int32_t matrix_object);

// Makes the view the current one of the part context: its transformation, rotation and index. Its bounds are scaled.
void EnterView(SheetView& view);

// Where the centre of the current view's frame lies.
Zel_Point3D FindFrameOrigin(const UgObjectRecord& view);

// Makes the view's bounds, about that origin, the part context's clip rectangle. The frame's sides are counted as
// entities, but not drawn.
void BuildViewFrame(SheetView& view, const Zel_Point3D& origin);

// Cuts down the box of a view that lies at `origin` to what is on the sheet.
void ClampViewBoxToSheet(const Zel_Point3D& origin, const UgClipBox& sheet_box, UgClipBox& box);

// Gives the record the view's name. What it holds is scaled and clipped already, so its own scale and planes are
// neutral.
void FillViewEntity(st_view& entity, const UgObjectRecord& view);

}  // namespace ostrel
