// The nesting of part contexts, and the geometry that an assembly takes from its components.
#include "nx/reader/assembly/component_loading.h"

#include <algorithm>
#include <map>
#include <memory>

#include "nx/partfile/part_context.h"
#include "nx/reader/read_part.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/assembly/component_info.h"
#include "nx/records/assembly/file_search.h"
#include "nx/records/components/component_files.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/tables/group_names.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"
#include "records/bridges/irit_bridge.h"
#include "records/entity.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/model_header.h"
#include "records/transform/transform.h"
#include "runtime/file_services.h"
#include "runtime/progress.h"
#include "runtime/scoped_option.h"
#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The header class of ordinary model geometry.
constexpr int32_t kModelGeometryUse = 2;

// The assemblies whose components are being read, outermost first.
std::vector<UgFileIdentity>& OpenAssemblies() {
  // One chain serves all nested reads. It holds the part at each level, and `WithUgComponent` puts
  // it back when a level ends.
  static std::vector<UgFileIdentity> chain;
  return chain;
}

// Kinds that are no curve give null, which the caller skips, so it can pass every object number of
// the part.
Ref<st_record> ReadCurve(int32_t object) {
  switch (GetUgObjectKind(object)) {
    case ObjectKind::LINE:
      return GetUgLine(object);
    case ObjectKind::ARC:
      return GetUgArc(object);
    case ObjectKind::ELLIPSE:
      return GetUgEllipse(object);
    case ObjectKind::PARABOLA:
      return GetUgParabola(object);
    case ObjectKind::HYPERBOLA:
      return GetUgHyperbola(object);
    case ObjectKind::BCURVE:
    case ObjectKind::TLINE_automatic:
      return GetUgBCurve(object);
    default:
      return nullptr;
  }
}

// The names of a part's sets begin with their numbers: "45_MODEL".
bool IsInReferenceSet(int32_t object, const st_header& header, const std::string& reference_set) {
  // Without a set to ask for, every object belongs, and neither the sets nor the names are looked
  // up.
  if (reference_set.empty() || EqualNoCase(reference_set, "NONE")) return true;
  const std::vector<std::string> sets = GetUgObjectGroupNames(object);
  // An object that is in no set is not turned away here; the name test below still decides about
  // it.
  if (!sets.empty() && !MatchesUgNameList(sets, reference_set)) return false;
  // This search is case-sensitive and takes part of a name: "MODEL" is found in "45_MODEL", but
  // "model" is not.
  return std::ranges::any_of(FillUgComponentNames(header),
                             [&](const std::string& name) { return name.find(reference_set) != std::string::npos; });
}

// What a component shows, about its own origin and in the unit of the assembly.
struct LoadedComponent {
  UgComponentInstanceTable edges;
  SheetCurveList curves;
};

// Reads the part once, unplaced, so that one result can serve all its occurrences. If `work` does
// not run, the result stays empty.
LoadedComponent LoadUgComponentPart(const fs::path& path, const std::string& reference_set) {
  LoadedComponent loaded;
  // This must be asked before the component becomes the current part, since the same call inside
  // `work` answers for the component.
  const double assembly_unit = MillimetresPerDrawnUnit();
  WithUgComponent(path, reference_set, [&] {
    // The edges are moved out because the component's context ends with `WithUgComponent`.
    loaded.edges = std::move(CurrentPart().components->edge_ref_table);
    loaded.curves = ConvertUgComponentCurves(reference_set);
    // An inch component in a millimetre assembly gets 25.4 / 1 = 25.4, and a millimetre component
    // in an inch assembly 1 / 25.4. Equal units give exactly 1 and need no pass over the curves.
    const st_transformation rescale{.scale = MillimetresPerDrawnUnit() / assembly_unit};
    if (rescale.scale == 1) return;
    for (const UgComponentInstance& edge : loaded.edges) st_transform_entity(rescale, edge.curve.get());
    for (const Ref<st_curve_select>& curve : loaded.curves.curves) st_transform_entity(rescale, *curve);
  });
  return loaded;
}

// The source curve is shared with the loader's cache. Moving it in place would add one
// occurrence's placement to the next one's.
Ref<st_curve_select> PlacedCopy(const Ref<st_curve_select>& curve, const st_transformation& placement) {
  Ref<st_curve_select> copy = CopyRecord(curve);
  st_transform_entity(placement, *copy);
  return copy;
}

// The table comes by value, but its copied entries still refer to the cached curves, so each curve
// is replaced by a placed copy. An entry without a curve keeps its old placement.
UgComponentInstanceTable TransformUgComponentInstances(UgComponentInstanceTable edges,
                                                       const st_transformation& placement) {
  for (UgComponentInstance& edge : edges) {
    if (!edge.curve) continue;
    edge.curve = PlacedCopy(edge.curve, placement);
    edge.placement = placement;
  }
  return edges;
}

}  // namespace

void WithUgComponent(const fs::path& file, const std::string& reference_set, const std::function<void()>& work) {
  if (file.empty() || IsStopRequested()) return;
  if (!FileExists(file)) return ReportMissingUgComponent(file);
  const ScopedValue chain(OpenAssemblies());
  // The current part goes on the chain before the test, so a part that names itself is caught too.
  // If A holds B and B holds A, the chain is A, B when B asks for A, and A is found in it.
  OpenAssemblies().push_back(IdentityOfFile(CurrentPart().part_path));
  if (std::ranges::count(OpenAssemblies(), IdentityOfFile(file)) != 0 ||
      OpenAssemblies().size() >= kDeepestUgAssembly) {
    return ReportUgComponentCycle(file);
  }

  // Stands in when there is no current model header, so that the guard has something to keep. It
  // is declared first because it must outlive the guard.
  st_model_header no_model;
  const ScopedValue model(GetCurrentModelHeader() ? *GetCurrentModelHeader() : no_model);
  const ScopedValue colours(UgUserColours());
  const ScopedValue settings(SessionSettings());
  const ScopedUgSession session(SourceFormat::UgPart);
  const ScopedUgPartContext component;
  // The new context is set up before `ReadUgPart` fills it, and `work` comes last because it needs
  // the part already read.
  component->inventory_mode = false;
  component->reference_set_filter = reference_set;
  session->sectionCount = static_cast<int32_t>(ReadUgPart(file));
  work();
}

void WithUgComponentObjects(const fs::path& file, const std::function<void()>& work) {
  // The option is changed for this call alone, and the empty reference set asks for the whole
  // part.
  const ScopedOption without_edges(&ConverterConfig::ug, &UgOptions::read_2d, 1);
  WithUgComponent(file, {}, work);
}

SheetCurveList ConvertUgComponentCurves(const std::string& reference_set) {
  SheetCurveList list;
  for (int32_t object = 0; object < GetUgObjectCount(); ++object) {
    Ref<st_record> curve = ReadCurve(object);
    // Only visible model geometry passes. The test comes before the conversion, so that curves
    // left out cost no more than their reading.
    if (!curve || curve->header.use != kModelGeometryUse || curve->header.blanked != 0) continue;
    // A copy is kept because the conversion below may put another record in place of `curve`; the
    // result gets this header, with its use and view cleared.
    st_header header = curve->header;
    if (!IsInReferenceSet(object, header, reference_set)) continue;
    header.use = header.view_id = 0;

    if (curve->type() == ZEL_TYPE_TRIMMED_CURVE) curve = st_curve_to_bspline(curve);
    // The conversion can end without a curve, so null is tested a second time.
    if (!curve) continue;
    const Ref<st_curve_select> select = st_new_curve_select(curve);
    if (IsBsplineCurveUnclamped(*select)) ClampBsplineCurve(*select);
    st_set_entity_header(select.get(), header);
    AddCurveToSheet(list, *select, SheetCurveMode::AsItIs);
  }
  return list;
}

UgComponentLoader MakeUgComponentLoader() {
  using Cache = std::map<std::pair<fs::path, std::string>, LoadedComponent>;
  // The cache is held by a shared pointer, so copies of the loader use the same one.
  return [cache = std::make_shared<Cache>()](const UgOccurrenceComponent& component) {
    std::string reference_set = component.reference_set;
    // One trailing space is dropped, so that "MODEL " and "MODEL" share a cache entry. "Empty"
    // then shows nothing and opens no file, while "None" becomes the empty name, which means the
    // whole part.
    if (reference_set.ends_with(' ')) reference_set.pop_back();
    if (EqualNoCase(reference_set, "Empty")) return UgComponentInstanceTable();
    if (EqualNoCase(reference_set, "None")) reference_set.clear();
    // The entry stays even when nothing could be loaded, so a missing file is tried and reported
    // once per reference set.
    const auto [known, is_new] = cache->try_emplace({component.path, reference_set});
    if (is_new) known->second = LoadUgComponentPart(component.path, reference_set);

    // By now the component's context has ended, and the current part is the assembly again.
    SheetCurveList& model = CurrentPart().components->modelCurves;
    for (const Ref<st_curve_select>& curve : known->second.curves.curves) {
      // The three lists run in parallel: one index gives a curve, its placement and its
      // occurrence, so they must grow together.
      model.curves.push_back(PlacedCopy(curve, component.placement));
      model.placements.emplace_back(component.placement);
      model.occurrenceIds.push_back(component.occurrence_id);
    }
    return TransformUgComponentInstances(known->second.edges, component.placement);
  };
}

}  // namespace ostrel
