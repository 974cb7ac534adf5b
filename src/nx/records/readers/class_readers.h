// The readers of single NX classes, named for the class. Each walks a record of the current part from the cursor and
// keeps the few values that converters use. dispatch/object_plan.cpp says where in its record each one starts.

#pragma once

#include "nx/partfile/field_values.h"
#include "nx/partfile/record_cursor.h"
#include "nx/records/object_record.h"

namespace ostrel {

// associations.cpp: the small objects that tie an annotation to others.
void Read_Annot_AnnotationPoint(RecordCursor& in, UgObjectRecord& record);
void Read_ASSOC_annotation_point(RecordCursor& in, UgObjectRecord& record);
void Read_Annot_Association(RecordCursor& in, UgObjectRecord& record);
void Read_Annot_LeaderAssociativity(RecordCursor& in, UgObjectRecord& record);
void Read_ANNOT_leader_ref(RecordCursor& in, UgObjectRecord& record);
void Read_ANNOT_symbol_data_reference(RecordCursor& in, UgObjectRecord& record);
void Read_ANNOT_text_data_reference(RecordCursor& in, UgObjectRecord& record);
void Read_ANNOT_label(RecordCursor& in, UgObjectRecord& record);
// What every drafting annotation stores behind its display block: its leaders (in NX 5 only) and its point.
void ReadUgAnnotationAnchor(RecordCursor& in, UgObjectRecord& record);

// texts.cpp
void Read_ANN_TEXT(RecordCursor& in, UgObjectRecord& record);
void Read_PMTEXT(RecordCursor& in, UgObjectRecord& record);
void Read_ANNOT_text_data(RecordCursor& in, UgObjectRecord& record);
void Read_ANNOT_symbol_data(RecordCursor& in, UgObjectRecord& record);
void Read_ATTR_reference_definition(RecordCursor& in, UgObjectRecord& record);
void Read_SCALAR(RecordCursor& in, UgObjectRecord& record);

// symbols.cpp: user symbols, their masters and images.
void Read_ANN_USRSYM(RecordCursor& in, UgObjectRecord& record);
void Read_ANN_SYMBOL(RecordCursor& in, UgObjectRecord& record);
void Read_ANN_SYMBOL_main_text(RecordCursor& in, UgObjectRecord& record);
void Read_ANN_SYMBOL_main_text_fixed(RecordCursor& in, UgObjectRecord& record);
void Read_ANN_SYMBOL_text(RecordCursor& in, UgObjectRecord& record);
void Read_SYMBOL_master(RecordCursor& in, UgObjectRecord& record);
void Read_ANN_IMAGE(RecordCursor& in, UgObjectRecord& record);
void Read_ANN_IMAGE_image(RecordCursor& in, UgObjectRecord& record);

// leader.cpp
void Read_LEADER(RecordCursor& in, UgObjectRecord& record);

// tabular_notes.cpp: tables and parts lists.
void Read_TABNOT_entity(RecordCursor& in, UgObjectRecord& record);
void Read_TABNOT_section(RecordCursor& in, UgObjectRecord& record);
void ReadUgTableRowOrColumn(RecordCursor& in, UgObjectRecord& record);
void Read_TABNOT_cell(RecordCursor& in, UgObjectRecord& record);
void Read_TABNOT_shadow_cell(RecordCursor& in, UgObjectRecord& record);

// views.cpp: views, cameras and section lines.
void Read_VIEW_base(RecordCursor& in, UgObjectRecord& record);
void Read_VIEW_set(RecordCursor& in, UgObjectRecord& record);
void Read_Display_Camera(RecordCursor& in, UgObjectRecord& record);
void Read_SX_stepped_line(RecordCursor& in, UgObjectRecord& record);
void Read_SX_cut_segment(RecordCursor& in, UgObjectRecord& record);

// display_sections.cpp: the planes that cut a model open on screen.
void Read_Display_SectionOwner(RecordCursor& in, UgObjectRecord& record);
void Read_Display_PlaneSection(RecordCursor& in, UgObjectRecord& record);
void Read_Display_BoxSection(RecordCursor& in, UgObjectRecord& record);
void Read_Display_ClipPlane(RecordCursor& in, UgObjectRecord& record);

// model_objects.cpp: geometry, groups and occurrences.
void Read_POINT(RecordCursor& in, UgObjectRecord& record);
void Read_LINE(RecordCursor& in, UgObjectRecord& record);
void Read_TLINE_automatic(RecordCursor& in, UgObjectRecord& record);
void Read_ROUTE_control_point(RecordCursor& in, UgObjectRecord& record);
void Read_ROUTE_port(RecordCursor& in, UgObjectRecord& record);
void Read_FACET_topology(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields);
void Read_SL_group(RecordCursor& in, UgObjectRecord& record);
void Read_Assy_ReferenceSetContents(RecordCursor& in, UgObjectRecord& record);
void Read_OCC_promotion(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields);
void Read_OCC_shadow_part(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields);

// materials.cpp
void Read_ES_material_type(RecordCursor& in, UgObjectRecord& record);
void Read_ES_texture_type(RecordCursor& in, UgObjectRecord& record);

}  // namespace ostrel
