// Adds tolerance features, control frames and datums to a part of format 48.
//
//   PmiBuilder pmi(part);
//   PartObject& frame = pmi.AddFrame({.rows = {{.value = 0.1}}});
//   pmi.AddFeature({.name = "Bore", .instances = {pmi.AddInstance({frame})}});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/part_builder.h"
#include "util/geometry.h"

namespace ostrel::test {

// The numbers of symbol objects.
enum class PmiSymbol : std::int32_t { None = 0, Position = 11, MaximumMaterial = 16, Projected = 19, Diameter = 23 };

// What all PMI annotations have. Their characters are 2 high.
struct PmiPlace {
  Zel_Point3D anchor;
  const PartObject* matrix = nullptr;
  const PartObject* view = nullptr;
  std::vector<Zel_Point3D> leader_tips;  // Each leader starts at the anchor, with an elbow of 5 and a circle.
  PartDisplay display;
};

struct FrameRowLayout {
  double value = 0;
  std::int32_t decimals = 1;
  std::string typed;  // The value as it was entered.
  PmiSymbol prefix = PmiSymbol::None;
  PmiSymbol modifier = PmiSymbol::None;
  const PartObject* datums = nullptr;
};

struct FrameLayout {
  std::vector<FrameRowLayout> rows;
  bool unit_flag = false;
  const PartObject* appended = nullptr;
  PmiPlace place;
};

struct DatumReference {
  const PartObject& datum;
  PmiSymbol modifier = PmiSymbol::None;
};

struct FeatureLayout {
  std::string name;
  PartObjects annotations;
  PartObjects instances;
  PartObjects datums;
  std::vector<std::int32_t> faces;
  const PartObject* parent = nullptr;
};

class PmiBuilder {
 public:
  explicit PmiBuilder(PartBuilder& part);

  // Each of these writes an object that has been added already, so that objects can name each other.
  PartObject& WriteFeature(PartObject& feature, const FeatureLayout& layout);
  PartObject& WriteDatum(PartObject& datum, const PartObject& label, const PartObjects& members = {});
  PartObject& WriteMembers(PartObject& instance, const PartObjects& members);
  // Up to where the class of the annotation goes on.
  RecordWriter& WriteHeader(PartObject& annotation, const PmiPlace& place, bool with_short_pair = false);

  PartObject& AddFeature(const FeatureLayout& layout) { return WriteFeature(part_.Add("TOL_FEAT_feature"), layout); }
  PartObject& AddFrame(const FrameLayout& layout);
  PartObject& AddAppendedText(const std::string& text, const PmiPlace& place);
  PartObject& AddInstance(const PartObjects& annotations, const PmiPlace& place = {},
                          const PartObject* feature = nullptr);
  // Its balloon is 10 wide, and centred on the anchor. A line has two points, any other target one.
  PartObject& AddTarget(const std::string& class_name, const std::vector<Zel_Point3D>& points, const PmiPlace& place,
                        const PartObject* datum = nullptr);

  PartObject& AddDatum(const std::string& letter, const PartObjects& members = {});
  PartObject& AddCommonDatum(const PartObjects& datums);
  // Its size has two decimals.
  PartObject& AddTargetArea(double millimetres, double inches);
  PartObject& AddDatumFrame(const std::vector<DatumReference>& references);
  PartObject& AddMember(const PartObject& datum);

 private:
  PartObject& AddScalar(double value);
  PartObject& AddLeaders(const PmiPlace& place);
  RecordWriter& WriteSymbol(RecordWriter& out, PmiSymbol symbol);
  void WriteRow(RecordWriter& out, const FrameRowLayout& row);

  PartBuilder& part_;
  PartObject& lettering_;
};

}  // namespace ostrel::test
