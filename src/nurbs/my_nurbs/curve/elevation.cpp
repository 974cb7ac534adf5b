// Degree elevation in one sweep over the knots (The NURBS Book, A5.9): each Bezier segment is closed by knot insertion
// and elevated, and the knots inserted at its start are removed again.
#include "nurbs/my_nurbs/curve/elevation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace ostrel {
namespace {

using SegmentPoints = std::array<MyNurbsPoint, bspline::kMaxDegree + 1>;

// Holds the state of one sweep and is good for a single Run. The result must already have its
// final counts, because points and knots are written by index and nothing here grows it. The
// curve, the coefficients and the result are held by reference and must outlive the object.
class Elevation {
 public:
  Elevation(const MyNurbsCurveRecord& curve, int rise, const MyNurbsMatrix& coefficients, MyNurbsCurveRecord& result)
      : curve_(curve),
        knots_(curve.knots),
        degree_(curve.Degree()),
        high_degree_(degree_ + rise),
        coefficients_(coefficients),
        result_(result) {}

  void Run() {
    AppendKnots(knots_.Start(), high_degree_ + 1);
    result_.points[point_count_++] = curve_.points.front();
    std::copy_n(curve_.points.begin(), degree_ + 1, segment_.begin());

    // No knots are inserted at the start of the curve. The negative value gives the first segment
    // its default first point and no removal rounds.
    int inserted_at_start = -1;
    for (int start = degree_; start < knots_.LastIndex();) {
      int end = start + 1;
      while (end < knots_.LastIndex() && knots_[end] == knots_[end + 1]) ++end;
      // The end index is the last of its equal knots, as the start index is, so their difference
      // is the multiplicity. At the curve's clamped end it is degree + 1, which gives -1 here and
      // no insertion.
      const int inserted_at_end = degree_ - (end - start);
      CloseSegment(start, end);

      // The points that the knot removals would drop are not made at all.
      const int first = inserted_at_start > 0 ? (inserted_at_start + 2) / 2 : 1;
      // Raising degree 3 on 0 0 0 0 1 2 2 2 2 to 4 inserts two knots at 1. The first segment then
      // writes points 1 to 3 and the second 2 to 4, which with the starting point makes 7.
      const int last = inserted_at_end > 0 ? high_degree_ - (inserted_at_end + 1) / 2 : high_degree_;
      my_N_bezier_elevate(std::span(segment_).first(static_cast<std::size_t>(degree_) + 1), high_degree_ - degree_,
                          coefficients_, first, high_degree_, elevated_);
      // The removal finds its place from the two counters, so it must run before this joint's
      // knots and the segment's points are appended.
      RemoveInsertedKnots({knots_[start], knots_[end]}, inserted_at_start, first);
      // This equals the old multiplicity plus the rise, which keeps the continuity at the knot as
      // it was. The knots at the curve's start were written before the loop.
      if (start != degree_) AppendKnots(knots_[start], high_degree_ - inserted_at_start);
      for (int i = first; i <= last; ++i) result_.points[point_count_++] = elevated_[i];

      if (end < knots_.LastIndex()) OpenNextSegment(end, inserted_at_end);
      inserted_at_start = inserted_at_end;
      start = end;
    }
    AppendKnots(knots_.End(), high_degree_ + 1);
  }

 private:
  void AppendKnots(double knot, int count) {
    std::fill_n(result_.knots.values.begin() + knot_count_, count, knot);
    knot_count_ += count;
  }

  // Inserts the knot at the segment's end until its multiplicity is the degree.
  void CloseSegment(int start, int end) {
    const int multiplicity = end - start;
    const double length = knots_[end] - knots_[start];
    for (int round = 1; round <= degree_ - multiplicity; ++round) {
      // Going downwards keeps the left neighbour from the previous round intact. The divisor
      // reaches to a knot beyond the segment's end, so the fraction stays below 1.
      for (int k = degree_; k >= multiplicity + round; --k) {
        segment_[k] = Between(segment_[k - 1], segment_[k], length / (knots_[start + k - round + 1] - knots_[start]));
      }
      // The last point of each round belongs to the next segment. They arrive in reverse, and the
      // final round yields point 0, the joint.
      next_segment_[degree_ - multiplicity - round] = segment_[degree_];
    }
  }

  void OpenNextSegment(int start, int inserted) {
    std::copy_n(next_segment_.begin(), inserted, segment_.begin());
    // The remaining points of the next segment are the curve's own, since the insertion did not
    // move them.
    for (int i = inserted; i <= degree_; ++i) segment_[i] = curve_.points[start - degree_ + i];
  }

  // Works outwards from the joint, on the points already written and on those of the elevated segment.
  void RemoveInsertedKnots(KitInterval segment, int inserted, int first_elevated) {
    const std::vector<double>& high_knots = result_.knots.values;
    std::vector<MyNurbsPoint>& points = result_.points;
    // With one inserted knot or none there is no round, as the choice of first and last point
    // already covers that case.
    for (int round = 1; round < inserted; ++round) {
      for (int i = knot_count_ - 1 - round, j = knot_count_ - 1 + round; j - i > round; ++i, --j) {
        if (i < point_count_) {
          // Undoing an insertion extrapolates, so the fraction is above 1. In the sweep from
          // degree 3 to 4 over the knots 0, 1 and 2 it is (2 - 0) / (1 - 0) = 2.
          points[i] =
              Between(points[i - 1], points[i], (segment.end - high_knots[i]) / (segment.start - high_knots[i]));
        }
        if (j >= first_elevated) {
          const int knot = j - round <= knot_count_ - high_degree_ + inserted ? j - round : knot_count_ - 1;
          const int k = j - knot_count_ + 1;
          elevated_[k] = Between(elevated_[k + 1], elevated_[k], (segment.end - high_knots[knot]) / segment.Length());
        }
      }
    }
  }

  const MyNurbsCurveRecord& curve_;
  const bspline::Knots knots_;
  const int degree_;
  const int high_degree_;
  const MyNurbsMatrix& coefficients_;
  MyNurbsCurveRecord& result_;
  // Both counters are the number of entries written so far and thus the index of the next one.
  int knot_count_ = 0;
  int point_count_ = 0;
  SegmentPoints segment_;
  SegmentPoints next_segment_;
  SegmentPoints elevated_;
};

}  // namespace

MyNurbsStatus my_N_crv_elevate(const MyNurbsCurveRecord& curve, int rise, MyNurbsCurveRecord& output) {
  // The limit also keeps the raised segment within the fixed arrays of kMaxDegree + 1 points.
  if (rise < 0 || rise > bspline::kMaxDegree - curve.Degree()) return ReportNurbsError(MyNurbsError::BadDegree);
  if (Failed(my_N_knots_check(curve.knots))) return MyNurbsStatus::Failed;
  if (rise == 0) return my_N_crv_copy(curve, output);

  // Each non-empty span gains `rise` points: 5 points in 2 segments become 7 for a rise of 1.
  const auto added = static_cast<std::size_t>(my_N_count_segments(curve.knots)) * static_cast<std::size_t>(rise);
  auto result = my_N_crv_alloc(curve.points.size() + added, curve.Degree() + rise);
  MyNurbsWorkArea work = my_N_work_init();
  MyNurbsMatrix coefficients;
  if (!result || Failed(my_N_elevate_coefficients(curve.Degree(), rise, coefficients, work)))
    return MyNurbsStatus::Failed;
  Elevation(curve, rise, coefficients, *result).Run();
  my_N_work_free(work);
  return DeliverCurve(std::move(*result), curve, output);
}

void my_N_binomials(const MyNurbsMatrix& triangle) {
  for (int n = 0; n < triangle.shape.rows; ++n) {
    for (int k = 0; k <= n; ++k) triangle.At(n, k) = bspline::Binomial(n, k);
  }
}

MyNurbsStatus my_N_elevate_coefficients(int degree, int rise, MyNurbsMatrix& coefficients, MyNurbsWorkArea& work) {
  const int high_degree = degree + rise;
  MyNurbsMatrix binomials;
  if (Failed(my_N_mat_ensure(coefficients, {high_degree + 1, degree + 1}, work)) ||
      Failed(my_N_mat_alloc(binomials, {high_degree + 1, high_degree + 1}, work))) {
    return MyNurbsStatus::Failed;
  }
  my_N_binomials(binomials);
  for (int i = 0; i <= high_degree; ++i) {
    // Outside these limits a share is zero and its cell is not written. my_N_bezier_elevate uses
    // the same limits and so does not read it.
    for (int j = std::max(0, i - rise); j <= std::min(degree, i); ++j) {
      // For degree 2 and rise 1, row 1 is 1 * 1 / 3 and 2 * 1 / 3, so the new point 1 is a third
      // of point 0 and two thirds of point 1.
      coefficients.At(i, j) = binomials.At(degree, j) * binomials.At(rise, i - j) / binomials.At(high_degree, i);
    }
  }
  my_N_work_release(work, binomials.cells.data());
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_bezier_elevate(std::span<const MyNurbsPoint> segment, int rise, MyNurbsMatrix coefficients,
                                  int first, int last, std::span<MyNurbsPoint> elevated) {
  const int degree = static_cast<int>(segment.size()) - 1;
  MyNurbsWorkArea work = my_N_work_init();
  if (!coefficients.IsAllocated() && Failed(my_N_elevate_coefficients(degree, rise, coefficients, work))) {
    return MyNurbsStatus::Failed;
  }
  for (int i = first; i <= last; ++i) {
    // The sum is built in place, so `elevated` must not overlap the segment. It is indexed by i
    // itself and needs last + 1 entries even when `first` is above 0.
    elevated[i] = {};
    for (int j = std::max(0, i - rise); j <= std::min(degree, i); ++j) {
      elevated[i] = Blend(1.0, elevated[i], coefficients.At(i, j), segment[j]);
    }
  }
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
