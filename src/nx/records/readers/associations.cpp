// The small objects that tie an annotation to its points, its leaders and its text and symbol data.

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {

void Read_Annot_AnnotationPoint(RecordCursor& in, UgObjectRecord& record) { record.targetRef = ReadUgIntRef(in); }

void Read_ASSOC_annotation_point(RecordCursor& in, UgObjectRecord& record) {
  SkipUgWords(in, 2);
  in.SkipRefs(2);
  record.point = ReadUgPoint3D(in);
}

// An association stands for the objects that its members stand for.
void Read_Annot_Association(RecordCursor& in, UgObjectRecord& record) {
  if (in.Byte() != 1) return;
  for (const int32_t member : ReadUgIntRefList(in)) {
    // Only associations that name each other over and over can have more references than the part has bytes.
    if (record.refs.size() > CurrentPart().part_data.size()) return;
    const std::vector<int32_t> objects = ReadUgObject(member).refs;
    record.refs.insert(record.refs.end(), objects.begin(), objects.end());
  }
}

void Read_Annot_LeaderAssociativity(RecordCursor& in, UgObjectRecord& record) { record.refs = {ReadUgIntRef(in)}; }

void Read_ANNOT_leader_ref(RecordCursor& in, UgObjectRecord& record) { record.refs = {in.ObjectRef(), in.ObjectRef()}; }

void Read_ANNOT_symbol_data_reference(RecordCursor& in, UgObjectRecord& record) { record.linkedRef = ReadUgIntRef(in); }

void Read_ANNOT_text_data_reference(RecordCursor& in, UgObjectRecord& record) {
  record.linkedRef = record.labelValue2 = ReadUgIntRef(in);
}

void Read_ANNOT_label(RecordCursor& in, UgObjectRecord& record) {
  record.name = ReadUgTaggedText(in, kUgStringTag).value_or("");
  record.labelValue3 = in.ObjectRef();
}

void ReadUgAnnotationAnchor(RecordCursor& in, UgObjectRecord& record) {
  const UgPartContext& part = CurrentPart();
  if (part.version_level >= kUgLevelNx6) {
    SkipUgWords(in, 1);
  } else if (part.version_level == kUgLevelNx5) {
    if (part.field_order) SkipUgWords(in, 1);
    if (in.Flag()) record.refs = ReadUgList(in, in.StoredRef(), &RecordCursor::ObjectRef);
  } else {
    in.Skip(1);
    if (part.version_level >= kUgLevelNx3) SkipUgWords(in, 1);
  }
  record.anchorPoint = in.ObjectRef();
}

}  // namespace ostrel
