// Views, the cameras that they are seen through, and the lines along which section views cut.

#include <algorithm>
#include <array>
#include <span>

#include "nx/partfile/layer_mask.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

// By their stored codes; the first also stands for any other code.
constexpr double kFocalLengths[] = {28, 35, 50, 70, 105, 135, 210, 300};
constexpr double kFNumbers[] = {2.8, 5.6, 8, 11, 16, 22};
constexpr int32_t kLastCameraStyle = 9;

void ReadViewLayers(RecordCursor& in, UgObjectRecord& record) {
  if (!in.Flag()) {
    record.layerVisible[0] = -1;
    return;
  }
  const size_t words = CheckUgCount(in, in.StoredRef());
  const RecordCursor mask = in;
  for (size_t word = 0; word < words && !in.AtEnd(); ++word) in.SkipUints();
  record.viewFlag = 1;
  record.layerVisible = ReadUgLayerMask(mask, in.position() - mask.position());
}

// The scale and the model point. Every view but a sheet's own has them, in a sub-object whose order has changed twice.
void ReadUgViewDetails(RecordCursor in, UgObjectRecord& record) {
  const bool parametric = UgTypeCodeOf(in.UnsignedShort()) == UgTypeCode::VIEW_parametric;
  if (record.viewType == UgTypeCode::VIEW_drawing_sheet) return;
  if (!parametric && record.viewType != UgTypeCode::VIEW_break) return;

  const UgPartContext& part = CurrentPart();
  double scale = 1.0;
  Zel_Point3D point;
  if (part.version_level < kUgLevelNx4 || part.format_code >= kUgNewestFormatCode) {
    if (part.version_level < kUgLevelNx4) in.SkipDoubles(3);
    scale = in.Double();
    point = ReadUgPoint3D(in);
  } else {
    point = ReadUgPoint3D(in);
    in.SkipDoubles();
    scale = in.Double();
  }
  if (in.position() > in.end()) return;
  record.scale = scale;
  record.viewPoint = point;
}

// Steps over the optional sub-object of a camera. False for one whose length is not known.
bool ReadUgViewCutDetails(RecordCursor& in) {
  const int32_t stored = in.Short();
  if (stored == 0 || IsUgAbsentShort(stored)) return true;
  switch (UgTypeCodeOf(stored)) {
    case UgTypeCode::VIEW_segment:
      in.SkipInts(3);
      in.Skip(2);
      return true;
    case UgTypeCode::VIEW_perspective_relative:
      in.SkipDoubles();
      return true;
    default:
      return false;
  }
}

std::array<double, 3> ReadCameraPoint(RecordCursor& in) {
  const Ref<st_point> point = GetUgPoint(ReadUgIntRef(in));
  if (!point) return {};
  return {point->coordinates.x, point->coordinates.y, point->coordinates.z};
}

double ReadCodedValue(RecordCursor& in, std::span<const double> values) {
  const auto code = static_cast<uint32_t>(in.Int());
  return values[code < values.size() ? code : 0];
}

void SkipFlaggedList(RecordCursor& in) {
  if (in.Flag()) in.SkipRefs(CheckUgCount(in, in.StoredRef()));
}

}  // namespace

void Read_VIEW_base(RecordCursor& in, UgObjectRecord& record) {
  record.originX = in.Double();
  record.originY = in.Double();
  in.SkipDoubles();
  record.viewBounds = in.Doubles<4>();
  in.SkipDoubles(3);
  ReadViewLayers(in, record);
  record.viewType = TranslateUgTypeCode(CurrentPart().type_map(), in.UnsignedShort());
  ReadUgViewDetails(in, record);
  record.viewList = in.Doubles(10);
}

void Read_VIEW_set(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(4);
  if (in.Byte() == 1) record.textList4 = ReadUgIntRefList(in);
}

void Read_Display_Camera(RecordCursor& in, UgObjectRecord& record) {
  UgCameraBlock& camera = record.cameraBlock;
  camera.CameraObject = in.object_index();
  if (record.spareList5.size() >= camera.CameraMatrix.size()) {
    std::copy_n(record.spareList5.begin(), camera.CameraMatrix.size(), camera.CameraMatrix.begin());
  }
  in.SkipShorts(4);
  for (double* value : {&camera.CameraValue1, &camera.CameraValue2, &camera.CameraValue3, &camera.CameraValue4,
                        &camera.CameraValue5, &camera.CameraValue6}) {
    *value = in.Double();
  }
  if (!ReadUgViewCutDetails(in)) return;
  camera.CameraFlag1 = in.Byte() == 1;
  in.SkipDoubles(2);
  camera.CameraPoint1 = ReadCameraPoint(in);
  camera.CameraPoint2 = ReadCameraPoint(in);
  in.SkipInts();
  camera.LensFocalLength = ReadCodedValue(in, kFocalLengths);
  const int32_t style = in.Int();
  camera.CameraStyle = style >= 1 && style <= kLastCameraStyle ? style : 0;
  camera.FNumber = ReadCodedValue(in, kFNumbers);
  in.SkipInts();
  in.Skip(1);
  camera.CameraFlag5 = in.Flag();
  camera.CameraFlag2 = in.Byte() == 1;
  camera.CameraFlag3 = in.Byte() == 1;
  camera.CameraFlag4 = in.Byte() == 1;
}

// The line's geometry lies in its fields; the body only ends in the object that it is linked to.
void Read_SX_stepped_line(RecordCursor& in, UgObjectRecord& record) {
  if (IsUgLevelAtLeast(kUgLevelNx3)) SkipUgWords(in, 1);
  in.SkipDoubles(27);
  SkipFlaggedList(in);
  SkipFlaggedList(in);
  record.linkedRef = in.ObjectRef();
}

// The bodies that the segment cuts, and one more object.
void Read_SX_cut_segment(RecordCursor& in, UgObjectRecord& record) {
  const bool after_v15 = CurrentPart().version_level > kUgLevelV15;
  SkipUgWords(in, 7);
  if (after_v15) in.SkipDoubles(3);
  if (in.Byte() == 1) {
    record.refs = ReadUgList(in, in.StoredRef(), &RecordCursor::ObjectRef);
  } else {
    if (after_v15) in.Skip(1);
    record.refs = {in.ObjectRef()};
  }
  record.refs.push_back(in.ObjectRef());
}

}  // namespace ostrel
