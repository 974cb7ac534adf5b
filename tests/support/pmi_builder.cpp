#include "support/pmi_builder.h"

#include "nx/records/field_keys.h"
#include "support/annotation_builder.h"

namespace ostrel::test {
namespace {

constexpr std::int32_t kAbsent = 0xffff;

RecordWriter& WriteRef(RecordWriter& out, const PartObject* object) { return object ? out.Ref(*object) : out.NoRef(); }

RecordWriter& WriteList(RecordWriter& out, const PartObjects& objects) {
  return out.Count(objects.size()).Refs(objects);
}

RecordWriter& WriteDatumOpening(RecordWriter& out) { return out.Zeros(34); }

RecordWriter& WriteDatumHead(PartObject& datum, std::string_view kind) {
  return WriteDatumOpening(datum.Bare().Zeros(10)).Type(kind);
}

}  // namespace

PmiBuilder::PmiBuilder(PartBuilder& part) : part_(part), lettering_(part.Add("ANNOT_text_data_reference")) {
  PartObject& data = part.Add("ANNOT_text_data");
  data.Bare().Float(2).Float(0).Float(0).Float(1).Float(1).Float(1).Shorts({0, 0, 1});
  lettering_.Bare().Ref(data);
}

PartObject& PmiBuilder::WriteFeature(PartObject& feature, const FeatureLayout& layout) {
  PartObject& faces = part_.Add("FACE_SET");
  RecordWriter& members = faces.Data().Zeros(8).Count(0).Count(layout.faces.size());
  for (const std::int32_t face : layout.faces) members.Short(0).Int(face).Zeros(10);

  if (!layout.name.empty()) feature.Name(layout.name);
  RecordWriter& out = feature.Data().Short(251).Zeros(33);
  (layout.parent ? out.Ref(*layout.parent) : out.Int(0)).Zeros(16);
  WriteList(out, layout.annotations).Short(kAbsent).Count(0);
  WriteList(out, layout.instances).Zeros(6).Short(kAbsent).Ref(faces);
  WriteList(out, layout.datums);
  return feature;
}

PartObject& PmiBuilder::WriteDatum(PartObject& datum, const PartObject& label, const PartObjects& members) {
  WriteList(WriteDatumHead(datum, "TOL_FEAT_datum_ident_parms"), members).Type("FEAT_annotation").Ref(label);
  return datum;
}

PartObject& PmiBuilder::WriteMembers(PartObject& instance, const PartObjects& members) {
  WriteList(WriteHeader(instance, {}).Short(0), members);
  return instance;
}

RecordWriter& PmiBuilder::WriteHeader(PartObject& annotation, const PmiPlace& place, bool with_short_pair) {
  if (place.matrix) annotation.Link(field_key::kMatrix, *place.matrix);
  if (place.view) annotation.Link(field_key::kOwningView, *place.view);
  RecordWriter& out = annotation.Display(place.display).Short(0).Ref(AddAnnotationPoint(part_, place.anchor));
  out.Short(kAbsent).NoRef().Ref(lettering_).Zeros(4).Ref(AddLeaders(place)).Float(4).Float(8).Zeros(20);
  return (with_short_pair ? out.Shorts({0, 0}) : out.NoRef()).Zeros(8);
}

PartObject& PmiBuilder::AddFrame(const FrameLayout& layout) {
  PartObject& frame = part_.Add("FCF");
  RecordWriter& out = WriteHeader(frame, layout.place).Zeros(4);
  WriteRef(out, layout.appended).NoRef().NoRef().NoRef().Byte(layout.unit_flag ? 1 : 0);
  for (const FrameRowLayout& row : layout.rows) WriteRow(out, row);
  if (layout.rows.size() < 2) out.Short(kAbsent);
  WriteSymbol(out, PmiSymbol::Position);
  return frame;
}

PartObject& PmiBuilder::AddAppendedText(const std::string& text, const PmiPlace& place) {
  PartObject& characters = part_.Add("ANN_TEXT_other_text").Texts(field_key::kTextLines, {text});
  characters.Display().Zeros(42);
  PartObject& note = part_.Add("NOTE_appended_text");
  WriteHeader(note, place).Count(1).Short(0).Count(1).Short(0).Ref(characters);
  return note;
}

PartObject& PmiBuilder::AddInstance(const PartObjects& annotations, const PmiPlace& place, const PartObject* feature) {
  PartObject& instance = part_.Add("TOL_FEAT_tolerance_instance");
  WriteRef(WriteList(WriteHeader(instance, place, true).Short(0), annotations).Zeros(8), feature);
  return instance;
}

PartObject& PmiBuilder::AddTarget(const std::string& class_name, const std::vector<Zel_Point3D>& points,
                                  const PmiPlace& place, const PartObject* datum) {
  PartObject& target = part_.Add(class_name);
  RecordWriter& out = WriteRef(WriteHeader(target, place).Zeros(4), datum).Doubles({10, 0});
  out.Ref(AddAnnotationPoint(part_, points.front())).Zeros(8);
  for (const Zel_Point3D& point : points) out.Ref(AddAnnotationPoint(part_, point));
  return target;
}

PartObject& PmiBuilder::AddDatum(const std::string& letter, const PartObjects& members) {
  PartObject& label = part_.Add("ANNOT_label");
  label.Bare().Byte(3).Int(static_cast<std::int32_t>(letter.size())).Raw(letter).NoRef();
  return WriteDatum(part_.Add("TOL_FEAT_datum"), label, members);
}

PartObject& PmiBuilder::AddCommonDatum(const PartObjects& datums) {
  PartObjects members;
  for (const PartObject& datum : datums) members.emplace_back(AddMember(datum));
  PartObject& common = part_.Add("TOL_FEAT_datum");
  WriteList(WriteDatumHead(common, "TOL_FEAT_co_datum"), members);
  return common;
}

PartObject& PmiBuilder::AddTargetArea(double millimetres, double inches) {
  PartObject& area = part_.Add("TOL_FEAT_datum");
  RecordWriter& out = WriteDatumHead(area, "TOL_FEAT_circular_area").Zeros(29).Type("TOL_cache").NoRef().NoRef();
  out.Ref(AddScalar(millimetres)).Ref(AddScalar(inches)).Shorts({0, 2, 0, 2});
  return area;
}

PartObject& PmiBuilder::AddDatumFrame(const std::vector<DatumReference>& references) {
  PartObject& frame = part_.Add("TOL_FEAT_drf_single");
  RecordWriter& out = WriteDatumOpening(frame.Data()).Byte(0);
  for (const DatumReference& reference : references) {
    WriteSymbol(out.Short(1).Ref(reference.datum).Count(1), reference.modifier).Count(0).NoRef();
  }
  for (size_t block = references.size(); block < 3; ++block) out.Short(kAbsent);
  return frame;
}

PartObject& PmiBuilder::AddMember(const PartObject& datum) {
  PartObject& member = part_.Add("TOL_FEAT_multiple_reference");
  member.Bare().Ref(datum).NoRef();
  return member;
}

PartObject& PmiBuilder::AddScalar(double value) {
  PartObject& scalar = part_.Add("SCALAR");
  scalar.Data().Zeros(14).Double(value);
  return scalar;
}

PartObject& PmiBuilder::AddLeaders(const PmiPlace& place) {
  PartObject& association = part_.Add("Annot_Association");
  RecordWriter& list = association.Bare().Count(place.leader_tips.size());
  for (const Zel_Point3D& tip : place.leader_tips) {
    PartObject& leader = part_.Add("LEADER");
    if (place.matrix) leader.Link(field_key::kMatrix, *place.matrix);
    RecordWriter& out = leader.Display().Count(1).Type("LEADER_arrowhead").Shorts({0, 0}).NoRef();
    out.Ref(AddAnnotationPoint(part_, tip)).Zeros(20).Byte(1).Doubles({3, 30}).Zeros(3);
    out.Type("LEADER_stub").Doubles({5, 4, 0, 0}).Short(2).Byte(1).Ref(AddAnnotationPoint(part_, place.anchor));

    PartObject& reference = part_.Add("ANNOT_leader_ref");
    reference.Bare().Ref(leader).NoRef();
    PartObject& link = part_.Add("Annot_LeaderAssociativity");
    link.Bare().Ref(reference);
    list.Ref(link);
  }
  return association;
}

RecordWriter& PmiBuilder::WriteSymbol(RecordWriter& out, PmiSymbol symbol) {
  if (symbol == PmiSymbol::None) return out.NoRef();
  PartObject& master = part_.Add("SYMBOL_master");
  master.Bare().Shorts({0, 0}).Text("symbol").Short(static_cast<std::int32_t>(symbol));
  return out.Ref(master);
}

// The row has the same value and decimals in both units.
void PmiBuilder::WriteRow(RecordWriter& out, const FrameRowLayout& row) {
  PartObject& typed = part_.Add("ANN_TEXT_other_text");
  if (!row.typed.empty()) typed.Texts(field_key::kTextLines, {row.typed});
  typed.Display().Zeros(42);
  const PartObject& value = AddScalar(row.value);
  out.Shorts({1, kAbsent, 0}).Refs({typed, typed, value, value}).Shorts({0, row.decimals, 0, row.decimals}).Byte(0);
  WriteSymbol(WriteSymbol(out, row.prefix), row.modifier).NoRef().NoRef().NoRef();
  WriteRef(out.Zeros(6).Short(kAbsent).Zeros(2), row.datums);
}

}  // namespace ostrel::test
