/*
 * Turns an annotation object into an entity and appends it to the view. The object's kind is
 * looked up in a table that gives its family, and the switch hands the object to the converter of
 * that family. Results that are plain geometric sets mostly go through AppendSet, which leaves out
 * empty ones and sets the id; the others go through Append, some after WithId has set their id.
 * Both skip null, so a converter can return null for what does not show.
 */
#include "nx/drawings/sheet_annotations.h"

#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "nx/annotations/curves/hatch.h"
#include "nx/annotations/curves/object_curves.h"
#include "nx/annotations/curves/section_line.h"
#include "nx/annotations/pmi/view_replicas.h"
#include "nx/annotations/symbols/annotation_symbol.h"
#include "nx/annotations/symbols/notes_and_dimensions.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/symbols/user_symbol.h"
#include "nx/annotations/tables/tabular_note.h"
#include "nx/annotations/tables/tabular_note_entity.h"
#include "nx/drawings/sheet_notes.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/records/read_object.h"
#include "nx/records/record_colours.h"
#include "nx/records/views/view_transforms.h"
#include "records/annotation/builders.h"

namespace ostrel {
namespace {

// A raster image becomes a text with its name. The picture itself travels in the text's header.
Ref<st_composite_text> ConvertImage(int32_t object) {
  const UgObjectRecord image = ReadUgObject(object);
  const UgObjectRecord definition = ReadUgObject(image.relatedObject);
  // An image without a readable anchor point is placed from the origin.
  Zel_Point3D corner = ReadUgAnnotationPoint(image.anchorPoint).value_or(Zel_Point3D());
  if (CurrentPart().view_blanking_active) corner = TransformUgViewPoint(corner, image);
  // The anchor is moved back by half the picture's size, so a picture 40 wide and 20 high shifts
  // by 20 and 10. This follows the view transform, so the shift is measured along the axes of the
  // view and not of the model.
  corner.TranslateBack(image.sheetWidth / 2, image.sheetHeight / 2, 0.0);

  Ref<st_composite_text> text = st_new_composite_text();
  text->collected_text.push_back(st_new_text_occurrence({.text = definition.name,
                                                         .box_width = image.sheetWidth,
                                                         .box_height = image.sheetHeight,
                                                         .slant_angle = kPi / 2,
                                                         .position = corner,
                                                         .colour = image.colour}));
  st_header_info& info = text->header.info.GetOrCreate();
  info.anchor = corner;
  // The height comes first here, unlike in the text box above.
  info.lengths = {image.sheetHeight, image.sheetWidth};
  // The name field receives the picture's raw bytes and the mark their number. Without a preview
  // image both are left as they were, and only the text with the definition's name remains.
  if (const std::optional<ByteView> picture = GetUgPreviewImage(definition.name)) {
    info.name = picture->text();
    info.mark = static_cast<int32_t>(picture->size());
  }
  return text;
}

// Null passes through, so a converter's result can be handed in without a test.
Ref<st_record> WithId(Ref<st_record> entity, int32_t object) {
  if (entity) entity->header.id = object;
  return entity;
}

// A dimension is kept only if its text box lies in the view, and its id is left as the converter
// set it. When the converter gives some other record, there is no such text to test, so it is kept
// and takes the object's index as id.
Ref<st_record> ConvertDimension(int32_t object) {
  const Ref<st_record> entity = ConvertSheetDimension(object);
  const st_dimension* dimension = As<st_dimension>(entity);
  if (dimension == nullptr) return WithId(entity, object);
  return IsUgTextBoxInView(dimension->text()) ? entity : nullptr;
}

// Colour and layer come from the table entry, so the object's record is not read here. The colour
// id is resolved first, because the curve converter takes the resolved value.
Ref<st_geometric_set> ConvertCurves(const UgObjectEntry& object) {
  return ConvertUgObjectCurves(object.objectIndex, ResolveUgColourId(object.colour), object.layer);
}

// Targets share the converter of the hatches.
Ref<st_geometric_set> ConvertSheetTarget(int32_t object) { return ConvertUgHatch(object); }

// The annotations that one converter serves.
enum class Family {
  // The answer for a kind that is not in the table; such an object is passed over.
  None,
  Target,
  Image,
  IntersectionPoint,
  SectionLine,
  Hatch,
  OldTable,
  Table,
  CentreLine,
  Note,
  Symbol,
  Dimension,
  Assorted,
  UserSymbol,
  Ordinate,
};

// Builds the table from kind to family. A new kind needs one entry here, and a new family also
// needs a case in AddSheetAnnotation.
std::unordered_map<ObjectKind, Family> ListFamilies() {
  using enum ObjectKind;
  std::unordered_map<ObjectKind, Family> families;
  const auto add = [&families](Family family, std::initializer_list<ObjectKind> kinds) {
    // An emplace does not overwrite, so a kind entered twice would stay with the family that was
    // added first.
    for (const ObjectKind kind : kinds) families.emplace(kind, family);
  };
  // clang-format off
  add(Family::Target, {ANN_TARGET});
  add(Family::Image, {ANN_IMAGE});
  add(Family::IntersectionPoint, {ANN_INTPT});
  add(Family::SectionLine, {SX_stepped_line, SX_simple_line, SX_aligned_line, SX_unfolded_line, SX_half_line});
  add(Family::Hatch, {ANN_XHATCH, ANN_FILL, ANN_SFILL});
  add(Family::OldTable, {TABNOT_entity});
  add(Family::Table, {TABNOT_section});
  add(Family::CentreLine, {ANN_CLINE_linear, ANN_CLINE_cyl, ANN_CLINE_sym, ANN_CLINE_pbolt, ANN_CLINE_fbolt,
                           ANN_CLINE_fullc});
  add(Family::Note, {ANN_NOTE});
  add(Family::Symbol, {ANN_LABEL, ANN_WELD, ANN_LABEL_ON_PARENT, ANN_GDT, DRF_AID, ANN_IDSYM, ANN_IDSYM_circle,
                       ANN_IDSYM_divided_circle, ANN_IDSYM_quadrant_circle, ANN_IDSYM_triangle_down,
                       ANN_IDSYM_triangle_up, ANN_IDSYM_rounded_box, ANN_IDSYM_square, ANN_IDSYM_divided_square,
                       ANN_IDSYM_hexagon, ANN_IDSYM_divided_hexagon, PMILW_TARGET, PMILW_FCF, PMILW_LABEL, PMILW_WELD});
  // The PMILW_NOTE and PMILW_DATUM kinds are here too, since the dimension converter serves them.
  // ConvertDimension tests the text box only if the result really is a dimension.
  add(Family::Dimension, {DIM_HORIZ, DIM_VERT, DIM_PARA, DIM_PERP, DIM_ANG_minor, DIM_ANG_major, DIM_RAD, DIM_DIAM,
                          DIM_FRAD, DIM_ARCLEN, DIM_HOLE, DIM_CONCIR, DIM_CYL, DIM_CHAM, DIM_base, PMILW_DIM_parallel,
                          PMILW_DIM_horizontal, PMILW_DIM_vertical, PMILW_DIM_perpendicular, PMILW_DIM_angular_minor,
                          PMILW_DIM_radius, PMILW_DIM_arclength, PMILW_DIM_hole, PMILW_DIM_cylindrical,
                          PMILW_DIM_concir, PMILW_DIM_chamfer, PMILW_DIM_ordinate_vert, PMILW_DIM_ordinate_horiz,
                          PMILW_DIM_ordinate_origin, PMILW_DIM_folded_radius, PMILW_DIM_diameter, PMILW_DIM_chain,
                          PMILW_DIM_baseline, PMILW_NOTE, PMILW_DATUM});
  add(Family::Assorted, {ANN_ASSORT, DIM_ASSORT});
  add(Family::UserSymbol, {ANN_USRSYM});
  add(Family::Ordinate, {DIM_ORDH, DIM_ORDV, DIM_OORIG, ORD_MARGIN_vert});
  // clang-format on
  return families;
}

Family FamilyOf(ObjectKind kind) {
  // Built on the first call and kept for the rest of the run, as the lookup is made for each
  // object that comes in.
  static const std::unordered_map<ObjectKind, Family> kFamilies = ListFamilies();
  const auto found = kFamilies.find(kind);
  return found != kFamilies.end() ? found->second : Family::None;
}

}  // namespace

void AddSheetAnnotation(const UgObjectEntry& object, SheetView& view) {
  const int32_t index = object.objectIndex;
  switch (FamilyOf(object.kind)) {
    case Family::None:
      return;
    case Family::Target:
      return view.AppendSet(ConvertSheetTarget(index), index);
    case Family::Image:
      return view.Append(ConvertImage(index));
    case Family::IntersectionPoint:
      return view.AppendSet(ConvertCurves(object), index);
    case Family::SectionLine:
      return view.Append(WithId(ConvertUgSectionLine(index), index));
    case Family::Hatch:
      return view.AppendSet(ConvertUgHatch(index), index);
    case Family::OldTable:
      return view.AppendSet(ConvertUgTabularNoteEntity(index), index);
    // This kind of table ends up as a single symbol, whereas the older kind above stays a
    // geometric set.
    case Family::Table:
      return view.Append(WithId(GeometricSetToSymbol(*ConvertUgTabularNote(index)), index));
    // The converter is the same as for an intersection point, but the result goes through Append,
    // which does not test for an empty set.
    case Family::CentreLine:
      return view.Append(WithId(ConvertCurves(object), index));
    // Whether the view is the first decides how the note is laid out and placed, so the flag has
    // to be right before the call.
    case Family::Note:
      return view.Append(ConvertNoteInView(index, view.is_first));
    case Family::Symbol:
      return view.Append(WithId(ConvertUgAnnotationSymbol(index), index));
    case Family::Dimension:
      return view.Append(ConvertDimension(index));
    case Family::Assorted:
      return view.Append(WithId(BuildUgAnnotationSymbol(index), index));
    case Family::UserSymbol:
      return view.Append(ConvertSheetUserSymbol(index));
    case Family::Ordinate:
      return view.Append(ConvertSheetOrdinateDimension(index));
  }
}

}  // namespace ostrel
