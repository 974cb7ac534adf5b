// Records as text.
#include "nurbs/my_nurbs/dump.h"

#include <initializer_list>
#include <span>

#include "util/number_text.h"

namespace ostrel {
namespace {

// Appends a record to the caller's string as lines of text: first the counts, then one control
// point per line, then one knot per line. The stream is tested before anything is written, so a
// missing one has no other effect. A curve puts each count on its own line, while a surface pairs
// those of u and v.
constexpr int kDecimals = 16;
// "0." and sixteen decimals make 18 characters.
constexpr std::size_t kWidth = 18;

// A real as "%18.16f" writes it: only a text that is no number, such as "inf", is short enough to be padded.
std::string Real(double value) {
  std::string text = FixedText(value, kDecimals);
  if (text.size() < kWidth) text.insert(0, kWidth - text.size(), ' ');
  return text;
}

void AppendCounts(std::string& text, std::initializer_list<int> counts) {
  for (const int count : counts) {
    AppendInteger(text, count);
    text += ' ';
  }
  // Turns the space after the last count into the line break, so the list must not be empty.
  text.back() = '\n';
}

void AppendPoints(std::string& text, std::span<const MyNurbsPoint> points, bool with_z) {
  for (const MyNurbsPoint& point : points) {
    text += Real(point.x) + ' ' + Real(point.y);
    if (with_z) text += ' ' + Real(point.z);
    // The first point decides for all, which gives every line the same number of columns.
    if (points.front().HasWeight()) text += ' ' + Real(point.w);
    text += '\n';
  }
}

void AppendKnots(std::string& text, const MyNurbsKnots& knots) {
  for (const double knot : knots.values) text += Real(knot) + '\n';
}

}  // namespace

MyNurbsStatus my_N_crv_dump(const MyNurbsCurveRecord& curve, std::string* stream) {
  if (!stream) return ReportNurbsError(MyNurbsError::NoStream);
  // The first number is the highest point index, not the count: 4 points give 3.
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
