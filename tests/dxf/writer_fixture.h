// What the tests of the DXF writer share: a conversion with the default options, and builders of records.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dxf/dxf_writer.h"
#include "records/annotations.h"
#include "records/sets.h"
#include "support/dxf_reader.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {

using Entities = std::vector<Ref<st_record>>;
using Points = std::vector<Zel_Point3D>;

// Colour numbers that the fixture knows, each the same as its index in DXF.
inline constexpr int kRed = 1;
inline constexpr int kBlue = 5;

class WriterTest : public testing::Test {
 protected:
  WriterTest();
  ~WriterTest() override;

  // Each ends a file and reads it back. The file is kept in the folder that OSTREL_KEEP_DXF names, if any.
  DxfFile WriteSheet(st_drawing& drawing);
  DxfFile Write(const Entities& entities);
  DxfFile WriteInView(const Ref<st_view>& view, const Zel_Point3D& place = {});

  // The one entity that the record becomes.
  DxfRecord WriteOne(const Ref<st_record>& entity);

  ScopedConfig config_;
  std::string text_;  // of the last file
};

// A tagged select is kept; anything else is put into one.
std::vector<Ref<st_tagged_select>> Selects(const Entities& entities);
Ref<st_view> View(const Entities& entities, double scale = 1.0);

template <typename Record>
Ref<Record> Look(Ref<Record> record, int layer, int colour = 0, int line_type = 1, int thickness = 0) {
  record->header.layer = layer;
  record->header.colour = colour;
  record->header.line_type = line_type;
  record->header.thickness = thickness;
  return record;
}

template <typename Record>
Ref<Record> Blanked(Ref<Record> record) {
  record->header.blanked = 1;
  return record;
}

Ref<st_line> Line(double x1 = 0, double y1 = 0, double x2 = 1, double y2 = 1);
Ref<st_circle> Circle(double radius, const st_axis2_placement& position = {});
Ref<st_ellipse> Ellipse(double first, double second, const st_axis2_placement& position = {});
Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, const st_trim& start, const st_trim& end);
Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, double start, double end);
// A cubic from (0, 0) to (8, 0) with the knots 0, 1 and 2.
Ref<st_b_spline_curve> Spline(TypeCode kind = ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS);
Ref<st_composite_curve> Composite(const Entities& curves);
Ref<st_curve_replica> Replica(Ref<st_record> curve, const st_transformation& transformation = {});
Ref<st_geometric_set> Set(const Entities& elements);

// Upright and red, 10 wide and 2 high, at (1, 2).
Ref<st_text_occurrence> TextRun(std::string text, int font = 0, TextRole role = TextRole::Prefix);
Ref<st_composite_text> Text(std::vector<Ref<st_text_occurrence>> runs);

// A mark 3 long and 1 wide, whose leader runs from the tip to `tail`.
Ref<st_leader_terminator> Terminator(int shape, const Zel_Point3D& tip, const Zel_Point3D& tail);
// A filled arrow whose leader is an arc about the origin.
Ref<st_leader_terminator> ArcTerminator(const Zel_Point3D& tip, const Zel_Point3D& tail);
Ref<st_dimension_curve> DimensionCurve(const Points& points);
Ref<st_dimension> Dimension(TypeCode kind, Entities contents);

// Blue lines at 45 degrees, 2 apart.
Ref<st_fill_area_occurrence> Hatch(const Entities& boundaries);

}  // namespace ostrel::test
