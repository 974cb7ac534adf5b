// The readers of the classes of product and manufacturing information: tolerance features, control frames, the
// lightweight PMI classes and the specification symbols. They work as those of class_readers.h do.

#pragma once

#include "nx/partfile/field_values.h"
#include "nx/partfile/record_cursor.h"
#include "nx/records/object_record.h"

namespace ostrel {

// control_frame.cpp
void Read_FCF(RecordCursor& in, UgObjectRecord& record);

// appended_text.cpp
void Read_NOTE_appended_text(RecordCursor& in, UgObjectRecord& record);

// tolerance_features.cpp: what is toleranced.
void Read_TOL_FEAT_feature(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields);
void Read_TOL_FEAT_complex_feature(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields);
void Read_TOL_FEAT_subfeature_tol(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_specification(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_tolerance(RecordCursor& in, UgObjectRecord& record);
void Read_FACE_SET(RecordCursor& in, UgObjectRecord& record);

// datums.cpp
void Read_TOL_FEAT_datum(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_drf_single(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_multiple_reference(RecordCursor& in, UgObjectRecord& record);

// tolerance_instances.cpp: the annotations that show a feature. The first serves the radial and linear dimensions too.
void Read_TOL_FEAT_DIM_hole(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_DIM_cyl(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_instance(RecordCursor& in, UgObjectRecord& record);
void Read_TOL_FEAT_tolerance_instance(RecordCursor& in, UgObjectRecord& record);
// Also reads a step hole's instance, which differs only behind what is kept.
void Read_TOL_FEAT_member_instance(RecordCursor& in, UgObjectRecord& record);

// lightweight.cpp
void Read_PMILW_DATUM(RecordCursor& in, UgObjectRecord& record);
void Read_PMILW_DIM_chain(RecordCursor& in, UgObjectRecord& record);
void Read_PMILW_SYMBOL(RecordCursor& in, UgObjectRecord& record);

// specifications.cpp: specification symbols, their attributes and the values of those.
void Read_SMSP_INST_combined(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_INST_generic_note_sym(RecordCursor& in, UgObjectRecord& record);
// The design symbol's layout is that of the other seven symbol classes too.
void Read_SMSP_INST_design_sym(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_PD(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_GEOM(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_ATT_lw(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_ATT_generic_note(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields);
void Read_SMSP_ATT_surface_finish(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_ATT_user_defined(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_ATT_coord_note(RecordCursor& in, UgObjectRecord& record);
// A value is appended to the record's name, behind a colon. A URL is stored as a string is.
void Read_SMSP_VAL_string(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_VAL_integer(RecordCursor& in, UgObjectRecord& record);
void Read_SMSP_VAL_number(RecordCursor& in, UgObjectRecord& record);

}  // namespace ostrel
