// One leader of an annotation: its line and the terminator at the end of that line.
#pragma once

#include <cstdint>

#include "records/curves.h"
#include "util/zel_info.h"

namespace ostrel {

class Zel_AxisSystem;
struct st_leader_terminator;

class Zel_Leader : public Zel_Object {
 public:
  static constexpr int kClassId = 1008;

  enum class CurveKind { None, Polyline, TrimmedCurve };

  // The numbers 16 to 18 and 21 draw nothing either.
  enum class Terminator : int32_t {
    None = 0,
    OpenArrow = 1,
    ClosedArrow = 2,
    FilledArrow = 3,
    SecondClosedArrow = 4,
    Circle = 5,
    FilledCircle = 6,
    Box = 7,
    FilledBox = 8,
    ObliqueStroke = 9,
    SecondCircle = 10,
    CrossedCircle = 11,
    ReversedClosedArrow = 12,
    ReversedFilledArrow = 13,
    UprightCross = 14,
    DiagonalCross = 15,
    DoubleFilledArrow = 20,
  };

  // The leader copies what it needs of the record. When that has no polyline or arc, it gives only colour and layer.
  explicit Zel_Leader(const st_leader_terminator* record);
  Zel_Leader(const Zel_Leader&) = delete;
  Zel_Leader& operator=(const Zel_Leader&) = delete;

  static Zel_SmartPtr<Zel_Leader> Create(const st_leader_terminator* record) { return MakeObject<Zel_Leader>(record); }

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }

  // Takes the symbol number of a terminator record.
  void SetTerminatorKind(int32_t number);
  // The terminator's sizes take the placement's scale, but not the length of its axes.
  Zel_ErrorStatus Transform(const Zel_AxisSystem& placement);

  const Zel_SmartPtr<Zel_Info>& GetInfo() const { return info_; }
  Terminator GetTerminatorKind() const { return terminator_; }
  double GetTerminatorLength() const { return terminator_length_; }
  double GetTerminatorWidth() const { return terminator_width_; }
  const Zel_Point3D& GetLocation() const { return location_; }
  Zel_Array<Zel_Point3D>& GetPoints() { return points_; }

  CurveKind GetCurveKind() const;
  // Each is null when the line is not of that kind.
  const st_polyline* GetPolyline() const { return As<st_polyline>(curve_); }
  const st_trimmed_curve* GetTrimmedCurve() const { return As<st_trimmed_curve>(curve_); }

 private:
  Zel_SmartPtr<Zel_Info> info_ = Zel_Info::Create();
  double terminator_length_ = 0.0;  // along the leader; the diameter of a circle
  double terminator_width_ = 0.0;
  Zel_Point3D location_;  // of the terminator
  Terminator terminator_ = Terminator::OpenArrow;
  Ref<st_record> curve_;
  Zel_Array<Zel_Point3D> points_;  // further points, which move with the leader
};

}  // namespace ostrel
