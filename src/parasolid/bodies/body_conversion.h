// The way from received bodies to entity records: a body gives its shells, a shell its faces, and a face or a whole
// shell gives records. `part` supplies what the document stores about a face besides the kernel's attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kernel/pk/types.h"
#include "parasolid/part_lookups.h"
#include "records/topology.h"

namespace ostrel {

class Zel_AxisSystem;

// A body reference of 0 or more is an index among the reader session's bodies; a negative one is a negated tag.
// Null for an index that the session does not have.
PK_ENTITY_t PkBodyOfReference(std::int32_t reference);

// The shells of a working copy of the body, whose periodic faces and closed edges are split and which stands in the
// part's space. The copy stays in the kernel session.
std::vector<PK_ENTITY_t> XmtConvertBody(std::int32_t body_reference);

// Each face of the shell once.
std::vector<PK_ENTITY_t> XmtConvertShell(PK_ENTITY_t shell);

// One record, or one for each piece of a face that had to be split. None for a face that is left out on purpose (see
// HasSingleEdgeTrim), and none with a warning for one that does not convert. COURBE_LIM_3D is 1 from then on.
std::vector<Ref<st_curve_bounded_surface>> ConvertPkFaceToEntities(PK_ENTITY_t face, const PkPartLookups& part = {});
inline std::vector<Ref<st_curve_bounded_surface>> XmtConvertFace(PK_ENTITY_t face, const PkPartLookups& part = {}) {
  return ConvertPkFaceToEntities(face, part);
}

template <typename T>
void XmtFreeResult(std::vector<T>& result) {
  result = std::vector<T>();
}

// Gives the record a closed shell when the kernel shell belongs to a solid, else an open one, with a face record for
// each face. Answers the class of the tag.
PK_CLASS_t ConvertPkSheetOrSolid(PK_ENTITY_t shell, st_shell& record, const PkPartLookups& part = {});
void FillClosedShellRecord(PK_ENTITY_t shell, st_connected_face_set& record, const PkPartLookups& part = {});
void FillOpenShellRecord(PK_ENTITY_t shell, st_connected_face_set& record, const PkPartLookups& part = {});

// In millimetres, whatever the model's unit is.
struct XmtBox {
  static constexpr double kUnbounded = 1e50;
  Zel_Point3D low{-kUnbounded, -kUnbounded, -kUnbounded};
  Zel_Point3D high{kUnbounded, kUnbounded, kUnbounded};
};
// False, and an unbounded box, for a body that is not known or has no extent.
bool XmtBodyBox(std::int32_t body_reference, XmtBox& box);

// The kernel transformation of a placement in millimetres; none is the identity. Null when the kernel refuses it.
PK_ENTITY_t MakePkTransform(const std::optional<st_transformation>& placement);

// Moves the body by the inverse of the placement. False, and the body stays where it is, when the placement cannot be
// inverted.
[[nodiscard]] bool TransformPkBody(const Zel_AxisSystem& placement, PK_ENTITY_t body);

// Answers the kernel's code.
PK_ERROR_code_t DeletePkEntity(PK_ENTITY_t tag);

// The driver's call between receiving and converting. The bridge has nothing to prepare.
constexpr int XmtConversionHook() { return 0; }

}  // namespace ostrel
