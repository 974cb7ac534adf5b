#include "parasolid/surfaces/surface_records.h"

#include <cstdint>
#include <utility>

#include "kernel/pk/topology.h"
#include "parasolid/converted_entities.h"
#include "parasolid/model_units.h"
#include "parasolid/surfaces/analytic_surfaces.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// What a B-spline surface record says that it stands for.
enum SurfaceForm : std::int32_t {
  kPlaneForm = 0,
  kCylinderForm = 1,
  kConeForm = 2,
  kSphereForm = 3,
  kTorusForm = 4,
  kSweptForm = 10,
};

template <typename Record, typename Convert>
bool Fill(st_surface_select& select, Convert convert) {
  Ref<Record> record = MakeRecord<Record>();
  if (convert(*record) == PK_ERROR_no_errors) select.entity = std::move(record);
  return static_cast<bool>(select.entity);
}

// These two answer the form code.
std::int32_t MakeUnbounded(PK_ENTITY_t surface, PK_CLASS_t surface_class, const PK_UVBOX_t& box,
                           st_surface_select& select) {
  switch (surface_class) {
    case PK_CLASS_plane:
      Fill<st_plane>(select, [&](auto& record) { return ConvertPkPlane(surface, record); });
      return kPlaneForm;
    case PK_CLASS_cyl:
      if (!Fill<st_cylindrical_surface>(select, [&](auto& record) { return ConvertPkCylinder(surface, record); }))
        break;
      return kCylinderForm;
    case PK_CLASS_cone:
      if (!Fill<st_conical_surface>(select, [&](auto& record) { return ConvertPkCone(surface, record); })) break;
      return kConeForm;
    case PK_CLASS_sphere:
      Fill<st_spherical_surface>(select, [&](auto& record) { return ConvertPkSphere(surface, record); });
      return kSphereForm;
    case PK_CLASS_torus:
      Fill<st_toroidal_surface>(select, [&](auto& record) { return ConvertPkTorus(surface, record); });
      return kTorusForm;
    case PK_CLASS_bsurf:
      ConvertPkSurfaceToBsplineRecord(surface, select, box);
      break;
    case PK_CLASS_offset:
      Fill<st_offset_surface>(select, [&](auto& record) { return ConvertPkOffsetSurface(surface, record); });
      break;
    case PK_CLASS_swept:
      Fill<st_surface_of_linear_extrusion>(select,
                                           [&](auto& record) { return ConvertPkSweptSurface(surface, record, box); });
      return kSweptForm;
    case PK_CLASS_spun:
      Fill<st_surface_of_revolution>(select, [&](auto& record) { return ConvertPkSpun(surface, record, box); });
      break;
    default:
      break;
  }
  return kUnspecifiedSurfaceForm;
}

std::int32_t MakeBounded(PK_ENTITY_t surface, PK_CLASS_t surface_class, const st_surface_select& form,
                         const PK_UVBOX_t& box, st_surface_select& select) {
  using Trimmed = st_rectangular_trimmed_surface;
  switch (surface_class) {
    case PK_CLASS_plane:
      Fill<st_plane>(select, [&](auto& record) { return ConvertPkPlaneBounded(surface, form, record); });
      return kPlaneForm;
    case PK_CLASS_cyl:
      Fill<Trimmed>(select, [&](auto& record) { return ConvertPkCylinderAsRevolution(surface, form, record, box); });
      break;
    case PK_CLASS_cone:
      Fill<Trimmed>(select, [&](auto& record) { return ConvertPkConeAsRevolution(surface, form, record, box); });
      break;
    case PK_CLASS_sphere:
      Fill<Trimmed>(select, [&](auto& record) { return ConvertPkSphereAsRevolution(surface, record, box); });
      break;
    case PK_CLASS_torus:
      Fill<Trimmed>(select, [&](auto& record) { return ConvertPkTorusAsRevolution(surface, record, box); });
      break;
    case PK_CLASS_spun:
      Fill<Trimmed>(select, [&](auto& record) { return ConvertPkSpunAsRevolution(surface, record, box); });
      break;
    default:
      return MakeUnbounded(surface, surface_class, box, select);
  }
  return kUnspecifiedSurfaceForm;
}

PK_INTERVAL_t Tripled(PK_INTERVAL_t side) { return {side.low - side.Length(), side.high + side.Length()}; }

// Without `form` the analytic record is unbounded.
int ConvertBothForms(PK_ENTITY_t surface, const st_surface_select* form, st_surface_select& bspline,
                     st_surface_select& analytic, PK_UVBOX_t box) {
  const ConverterConfig& options = CurrentOptions();
  const bool only_bspline = options.transformation.any_surface_to_nurbs == 1;
  if (only_bspline && GetCurrentConfig()) GetCurrentConfig()->xmt.read_spline_surf = 1;
  const PK_CLASS_t surface_class = only_bspline ? PK_CLASS_null : PK_ENTITY_ask_class(surface).value;
  analytic.entity.reset();
  bspline.entity.reset();
  const std::int32_t form_code = form != nullptr ? MakeBounded(surface, surface_class, *form, box, analytic)
                                                 : MakeUnbounded(surface, surface_class, box, analytic);
  if (surface_class == PK_CLASS_plane && options.xmt.read_topo >= 1) box = {Tripled(box.u), Tripled(box.v)};

  int answer = PK_ERROR_no_errors;
  if (!analytic.entity || options.xmt.read_spline_surf != 0) {
    answer = ConvertPkSurfaceToBsplineRecord(surface, bspline, box);
  }
  if (st_b_spline_surface* spline = SplineWithin(bspline)) {
    RegisterKernelEntity(surface, bspline.entity);
    spline->surface_form = form_code;
  } else if (form != nullptr && analytic.entity) {
    RegisterKernelEntity(surface, analytic.entity);
  }
  return analytic.entity ? PK_ERROR_no_errors : answer;
}

}  // namespace

int ConvertPkSurfaceToRecords(PK_ENTITY_t surface, st_surface_select& bspline, st_surface_select& analytic,
                              PK_UVBOX_t box) {
  return ConvertBothForms(surface, nullptr, bspline, analytic, box);
}

int ConvertPkSurfaceToBoundedRecords(PK_ENTITY_t surface, const st_surface_select& form, st_surface_select& bspline,
                                     st_surface_select& analytic, PK_UVBOX_t box) {
  return ConvertBothForms(surface, &form, bspline, analytic, box);
}

// The kernel makes no offset that lies on itself, so the recursion ends.
int ConvertPkOffsetSurface(PK_ENTITY_t offset, st_offset_surface& record) {
  const PkResult<PK_OFFSET_sf_t> form = PK_OFFSET_ask(offset);
  if (!form) return form.error;
  Ref<st_super_surface> basis = MakeRecord<st_super_surface>();
  basis->exact_surface = st_new_surface_select();
  basis->b_spline_surface = st_new_surface_select();
  const int answer =
      ConvertPkSurfaceToRecords(form->underlying_surface, *basis->b_spline_surface, *basis->exact_surface,
                                PK_SURF_ask_uvbox(form->underlying_surface).value);
  if (answer != PK_ERROR_no_errors) return answer;
  record.basis_surface = st_new_surface_select(std::move(basis));
  record.distance = form->offset_distance * KernelLengthScale();
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
