// Records as text.
#include "nurbs/my_nurbs/dump.h"

#include <initializer_list>
#include <span>

#include "util/number_text.h"

namespace ostrel {
namespace {

constexpr int kDecimals = 16;

void AppendCounts(std::string& text, std::initializer_list<int> counts) {
  for (const int count : counts) {
    AppendInteger(text, count);
    text += ' ';
  }
  text.back() = '\n';
}

void AppendPoints(std::string& text, std::span<const MyNurbsPoint> points, bool with_z) {
  for (const MyNurbsPoint& point : points) {
    text += FixedText(point.x, kDecimals) + ' ' + FixedText(point.y, kDecimals);
    if (with_z) text += ' ' + FixedText(point.z, kDecimals);
    if (points.front().HasWeight()) text += ' ' + FixedText(point.w, kDecimals);
    text += '\n';
  }
}

void AppendKnots(std::string& text, const MyNurbsKnots& knots) {
  for (const double knot : knots.values) text += FixedText(knot, kDecimals) + '\n';
}

}  // namespace

MyNurbsStatus my_N_crv_dump(const MyNurbsCurveRecord& curve, std::string* stream) {
  if (!stream) return ReportNurbsError(MyNurbsError::NoStream);
  for (const int count : {curve.PointCount() - 1, curve.Degree(), curve.IsRational() ? 1 : 0, curve.HasZ() ? 3 : 2}) {
    AppendCounts(*stream, {count});
  }
  AppendPoints(*stream, curve.points, curve.HasZ());
  AppendKnots(*stream, curve.knots);
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_srf_dump(const MyNurbsSurfaceRecord& surface, std::string* stream) {
  if (!stream) return ReportNurbsError(MyNurbsError::NoStream);
  AppendCounts(*stream, {surface.u_count - 1, surface.v_count - 1});
  AppendCounts(*stream, {surface.u_knots.degree, surface.v_knots.degree});
  AppendCounts(*stream, {surface.IsRational() ? 1 : 0});
  AppendPoints(*stream, surface.net, true);
  AppendKnots(*stream, surface.u_knots);
  AppendKnots(*stream, surface.v_knots);
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
