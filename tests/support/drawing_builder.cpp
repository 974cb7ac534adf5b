/*
 * Writes sheets, views, curves and solids as linked objects of a PartBuilder, which turns them
 * into a file later. AddSheet creates its views through AddView and returns them with the sheet's
 * own view first; those references then go to AddSolid, OwnBy, HideIn and AddViewEdits, which
 * control where an object shows and how. Some records depend on the part's format code, so their
 * layout is chosen as they are written. References to objects are kept across later additions, so
 * the part must not move objects it already holds.
 */
#include "support/drawing_builder.h"

#include <cmath>

#include "nx/records/field_keys.h"

namespace ostrel::test {
namespace {

constexpr std::int32_t kPointType = 2;
constexpr std::int32_t kLineType = 3;
constexpr std::int32_t kArcType = 5;
constexpr std::int32_t kSplineType = 9;
constexpr std::int32_t kViewType = 60;
constexpr std::int32_t kSheetType = 62;
constexpr std::int32_t kSolidType = 70;
constexpr std::int32_t kSolviewType = 201;

// A set bit means that the layer shows. The 17 words cover layers 0 to 543: hiding layer 40 clears
// bit 8 of word 1, and `at` throws for a layer past the end.
void WriteLayerMask(RecordWriter& out, const std::vector<std::int32_t>& hidden_layers) {
  constexpr std::size_t kWords = 17;
  std::vector<std::uint32_t> words(kWords, 0xFFFFFFFF);
  for (const std::int32_t layer : hidden_layers) words.at(static_cast<std::size_t>(layer / 32)) &= ~(1u << layer % 32);
  out.Count(words.size());
  for (const std::uint32_t word : words) out.Uint(word);
}

void WriteViewDetails(RecordWriter& out, std::int32_t format_code, const ViewLayout& view) {
  const auto [x, y, z] = view.model_point;
  out.Type("VIEW_parametric");
  // The same scale and model point are stored in three orders: up to format 41, from 42 to 47, and
  // from 48 on. A wrong branch still writes plausible numbers, only in the wrong places.
  if (format_code <= 41) {
    out.Doubles({0, 0, 0, view.scale, x, y, z, 0});
  } else if (format_code < 48) {
    out.Doubles({x, y, z, 0, view.scale});
  } else {
    out.Doubles({view.scale, x, y, z, 0});
  }
}

// Maps 0 to 1 along a curve onto -32000 to 32000: 0.25 becomes -16000 and 0.5 becomes 0.
std::int32_t EditBound(double along) { return static_cast<std::int32_t>(std::lround(64000 * along - 32000)); }

}  // namespace

// `flat_` is made from `part_`, so `part_` must stay declared before it in the class. AddArc
// refers every arc to this one matrix.
DrawingBuilder::DrawingBuilder(PartFormat format, const PartSettings& settings)
    : part_(format), flat_(AddMatrix(part_)) {
  AddPartTables(part_, settings);
}

BuiltSheet DrawingBuilder::AddSheet(const SheetLayout& layout) {
  // The number keeps view names apart when sheets share a name; the first sheet's view is "Sheet
  // 1@0" by default.
  PartObject& own_view =
      AddView({.name = layout.name + "@" + std::to_string(view_number_++), .type = "VIEW_drawing_sheet"});
  BuiltSheet built{part_.Add(layout.class_name), {&own_view}};
  // The link goes both ways: the sheet names this view below through kSheetView.
  own_view.Link(field_key::kOwningSheet, built.sheet);

  // The own view is not a member. `positions` holds an x and a y for each member in the same
  // order, so both lists must grow together.
  PartObjects members;
  std::vector<double> positions;
  for (const ViewLayout& view : layout.views) {
    built.views.push_back(&AddView(view));
    members.emplace_back(*built.views.back());
    positions.insert(positions.end(), {view.x, view.y});
  }
  if (!layout.name.empty()) built.sheet.Name(layout.name);
  // Height comes before width in the file.
  built.sheet.Doubles(field_key::kSheetSize, {layout.height, layout.width})
      .Int(field_key::kSheetUnit, layout.unit == UgUnits::Inch ? 1 : 2)
      .Link(field_key::kSheetView, own_view)
      .Links(field_key::kSheetMembers, members)
      .Doubles(field_key::kSheetMembers, positions)
      .Display({.type = kSheetType, .layer = 0});
  return built;
}

PartObject& DrawingBuilder::AddView(const ViewLayout& layout) {
  const Zel_Vector3D& x_axis = layout.x_axis;
  const Zel_Vector3D& y_axis = layout.y_axis;
  const PartObject& matrix = AddMatrix(part_, {x_axis.x, x_axis.y, x_axis.z, y_axis.x, y_axis.y, y_axis.z});
  PartObject& view = part_.Add("VIEW_base").Link(field_key::kMatrix, matrix);
  if (!layout.name.empty()) view.Name(layout.name);

  const Zel_Point3D centre = layout.model_point + layout.frame_offset;
  const double half = layout.frame_size / 2;
  RecordWriter& out = view.Display({.type = kViewType, .layer = 0});
  // The first two numbers shift the frame's centre to the view's origin, and the next four are the
  // frame's bounds around it. For a centre of (40, 30, 6), x axis X, y axis -Z and a frame of 100
  // they are -40, 6, then -50, 50, -50, 50.
  out.Doubles({-x_axis.Dot(centre), -y_axis.Dot(centre), 0, -half, half, -half, half, 0, 0, 0});
  // A sheet's own view has an empty layer mask and none of the model view's details.
  if (layout.type == "VIEW_drawing_sheet") {
    out.Count(0).Type(layout.type).Short(-1);
  } else {
    WriteLayerMask(out, layout.hidden_layers);
    WriteViewDetails(out.Type(layout.type), part_.format().format_code, layout);
  }
  return view;
}

// From format 45 on, an extra number precedes the data of lines and arcs. Points and splines are
// written without it.
RecordWriter& DrawingBuilder::CurveData(PartObject& curve, const PartDisplay& display) {
  RecordWriter& out = curve.Display(display);
  return part_.format().format_code >= 45 ? out.SignedInt(0) : out;
}

PartObject& DrawingBuilder::AddPoint(const Zel_Point3D& point, PartDisplay display) {
  // Replaces whatever type the caller's display has, as the other curve functions do, so callers
  // set only the appearance.
  display.type = kPointType;
  PartObject& object = part_.Add("POINT");
  object.Display(display).Point(point.x, point.y, point.z).Short(-1);
  return object;
}

PartObject& DrawingBuilder::AddLine(const Zel_Point3D& start, const Zel_Point3D& end, PartDisplay display) {
  display.type = kLineType;
  PartObject& line = part_.Add("LINE");
  CurveData(line, display).Point(start.x, start.y, start.z).Point(end.x, end.y, end.z).Short(-1);
  return line;
}

PartObject& DrawingBuilder::AddArc(const Zel_Point3D& centre, double radius, double start, double end,
                                   PartDisplay display) {
  display.type = kArcType;
  PartObject& arc = part_.Add("ARC");
  // The angles are in radians, and the default range of 0 to 2 pi gives a full circle.
  CurveData(arc, display).Point(centre.x, centre.y, centre.z).Doubles({radius, start, end}).Ref(flat_).Short(-1);
  return arc;
}

PartObject& DrawingBuilder::AddSpline(const std::vector<Zel_Point3D>& poles, const std::vector<double>& knots,
                                      PartDisplay display) {
  display.type = kSplineType;
  std::vector<double> homogeneous;
  // Each pole is stored with a fourth coordinate, its weight, which is 1 throughout.
  for (const Zel_Point3D& pole : poles) homogeneous.insert(homogeneous.end(), {pole.x, pole.y, pole.z, 1});
  const auto pole_count = static_cast<std::int32_t>(poles.size());
  PartObject& spline = part_.Add("BCURVE");
  // The second number is the order, knots minus poles: 4 poles with 8 knots give order 4, a cubic.
  // This holds only if repeated knots are listed repeatedly.
  spline.Ints(field_key::kSplineShape, {pole_count, static_cast<std::int32_t>(knots.size()) - pole_count, 0});
  spline.Doubles(field_key::kSplineKnots, knots).Doubles(field_key::kSplinePoles, homogeneous).Display(display);
  return spline;
}

BuiltSolid DrawingBuilder::AddSolid(const TransmitBuilder& geometry, const BuiltBody& body, const PartObjects& views,
                                    const PartDisplay& display) {
  // Counts from 1 and ties together the embedded section, the body and the edge objects of one
  // solid.
  const std::int32_t key = ++section_key_;
  part_.AddSection({.key = key, .data = geometry.File(body.node)});
  BuiltSolid solid{part_.AddBody(key, display), {}};

  for (const BuiltEdge& edge : body.edges) {
    PartObject& object = part_.Add("SOLID_edge");
    object.Display({.type = kSolidType, .subtype = 3, .colour = display.colour, .layer = display.layer})
        .Ints({key, edge.identifier})
        .Shorts({0, 0})
        .Ref(solid.body);
    solid.edges.push_back(&object);
  }
  // One object per view connects that view with the body. Without views the body gets an empty
  // list, which leaves it visible in all of them.
  PartObjects solviews;
  for (const PartObject& view : views) {
    PartObject& solview = part_.Add("SOLVIEW");
    solview.Link(field_key::kSolviewView, view)
        .Link(field_key::kSolviewBody, solid.body)
        .Display({.type = kSolviewType});
    solviews.emplace_back(solview);
  }
  solid.body.Links(field_key::kBodyViews, solviews);
  return solid;
}

// Returns the object it was given, so that calls can be nested around the function that creates
// it.
PartObject& OwnBy(PartObject& object, const PartObject& view) { return object.Link(field_key::kOwningView, view); }

PartObject& HideIn(PartObject& object, const PartObjects& views) {
  return object.Links(field_key::kHidingViews, views);
}

PartObject& AddViewEdits(PartObject& curve, const std::vector<ViewEdit>& edits) {
  RecordWriter& out = curve.Members(field_key::kViewEdits, edits.size());
  for (const ViewEdit& edit : edits) {
    // Colour is written before style, the reverse of their order in ViewEdit.
    out.Type("VMODNW").Ref(edit.view).SignedInts({EditBound(edit.from), EditBound(edit.to), edit.colour, edit.style});
  }
  return curve;
}

}  // namespace ostrel::test
