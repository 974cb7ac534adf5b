/*
 * Walks a tolerance feature down through its instances and datums and collects one record for each
 * thing that is drawn. Datums name further features, so the walk calls itself, with a shared
 * reference path that ends it where a step is refused. Records are returned as lists, while
 * identifiers go straight into the result of the caller. Target labels exist only below a datum
 * and are passed down by pointer, so that the numbering runs on across its targets.
 */
#include "nx/annotations/pmi/tolerance_features.h"

#include <optional>
#include <utility>

#include "nx/annotations/pmi/target_instances.h"
#include "nx/annotations/pmi/tolerance_annotations.h"
#include "nx/annotations/pmi/tolerance_instances.h"
#include "nx/annotations/pmi/view_projection.h"
#include "nx/records/read_object.h"
#include "nx/records/reference_path.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/layer_visibility.h"

namespace ostrel {
namespace {

// The targets of a datum are labelled with its letter and a running number.
struct TargetLabels {
  std::string letter;
  int32_t count = 0;
};

// The annotations that a feature has for itself, outside any instance.
ToleranceFdt ConvertAbstractInstance(const UgObjectRecord& feature) {
  ToleranceFdt fdt = NewToleranceFdt(feature);
  fdt.record->ids = CollectTolFeatureDatumIds(feature);
  // All annotations go into one symbol. The result is ignored, so a reference to an object that is
  // not there adds nothing.
  for (const int32_t annotation : feature.textList4) ConvertUgTolFeatureAnnotation(annotation, *fdt.symbol);
  fdt.record->name = WideName(feature.name + " | Abstract Tolerance instance ");
  return fdt;
}

// Meant for the instances of one feature, once for each list: the name is put in front of what is
// there, and a second call would put it there twice.
void FinishUgTolInstanceFdts(ToleranceFdtList& fdts, const UgObjectRecord& feature, bool visible) {
  for (ToleranceFdt& fdt : fdts) {
    fdt.record->ids = CollectTolFeatureDatumIds(feature);
    fdt.record->name.insert(0, WideName(feature.name + " | "));
    if (!visible) fdt.record->blanked = true;
  }
}

void Append(const ToleranceFdtList& more, ToleranceFdtList& list) { list.insert(list.end(), more.begin(), more.end()); }

// `labels` is null but for the features that are reached through a datum.
class FeatureWalk {
 public:
  explicit FeatureWalk(Zel_FdtList& identifiers) : identifiers_(identifiers) {}

  ToleranceFdtList Walk(int32_t object, TargetLabels* labels);

 private:
  void ConvertUgAbstractDatum(int32_t object, const UgObjectRecord& feature, ToleranceFdtList& fdts);
  void ConvertUgTolInstance(int32_t object, TargetLabels* labels, ToleranceFdtList& fdts);
  void ConvertUgStepHoleTolInstance(int32_t object, TargetLabels* labels, ToleranceFdtList& fdts);
  static void AddUgPointTolInstance(int32_t object, TargetLabels* labels, ToleranceFdtList& fdts);
  void AddIdentifier(Zel_SmartPtr<Zel_Fdt> fdt);

  Zel_FdtList& identifiers_;
  ReferencePath path_;
};

ToleranceFdtList FeatureWalk::Walk(int32_t object, TargetLabels* labels) {
  const ReferencePath::Step step(path_, object);
  // A refused step gives an empty list and ends the recursion here. The path is shared with the
  // datum and instance steps, so it holds the whole chain from the first feature down.
  if (!step) return {};
  const UgObjectRecord feature = ReadUgObject(object);

  ToleranceFdtList fdts;
  if (!feature.textList4.empty()) fdts.push_back(ConvertAbstractInstance(feature));

  ToleranceFdtList of_datums;
  // The datums are converted first but appended last. Their records come out after those of the
  // instances, while identifiers found below them are stored ahead of this feature's own.
  for (const int32_t datum : feature.textList1) ConvertUgAbstractDatum(datum, feature, of_datums);

  for (const int32_t instance : feature.textList2) {
    // The layer of the instance itself decides. For a step hole that one answer then holds for all
    // the members it brings in.
    const bool visible = IsUgObjectVisibleInViewAlt(instance, ReadUgObject(instance).layer);
    ToleranceFdtList of_instance;
    ConvertUgTolInstance(instance, labels, of_instance);
    // A new list for each instance keeps the name and the blanking away from records that are
    // finished already.
    FinishUgTolInstanceFdts(of_instance, feature, visible);
    Append(of_instance, fdts);
  }
  Append(of_datums, fdts);
  return fdts;
}

void FeatureWalk::ConvertUgAbstractDatum(int32_t object, const UgObjectRecord& feature, ToleranceFdtList& fdts) {
  const ReferencePath::Step step(path_, object);
  if (!step) return;
  const UgObjectRecord datum = ReadUgObject(object);
  ToleranceFdt fdt = NewToleranceFdt(datum);

  const UgObjectRecord owner = ReadUgObject(datum.labelValue3);
  TargetLabels labels{.letter = owner.name};
  // One set of labels serves all targets of the datum, so two targets with one point each under
  // datum A become A1 and A2. The records of the targets precede that of the datum.
  for (const int32_t target : owner.textList4) Append(Walk(target, &labels), fdts);

  // A datum without a letter gets no record of its own, but what its targets gave has been added
  // by now.
  if (owner.name.empty()) return;
  fdt.replica->transformation = MakeViewPlacement(datum.viewId);
  // ConvertFdtRecord looks for the "| Abstract" in this name to blank the object.
  fdt.record->name = WideName(feature.name + " | Abstract Datum " + owner.name);
  fdts.push_back(std::move(fdt));
}

void FeatureWalk::ConvertUgTolInstance(int32_t object, TargetLabels* labels, ToleranceFdtList& fdts) {
  const ReferencePath::Step step(path_, object);
  if (!step) return;
  using enum ObjectKind;
  switch (GetUgObjectKind(object)) {
    case TOL_FEAT_tolerance_instance:
    case TOL_FEAT_member_instance:
      // An instance that converts to nothing leaves no gap in the list.
      if (std::optional<ToleranceFdt> fdt = ConvertUgRepresentationTolInstance(object)) fdts.push_back(std::move(*fdt));
      return;
    case TOL_FEAT_ident_instance:
      // An identifier is a finished toolkit object and not a record, so it bypasses `fdts` and
      // gets neither the name in front nor the blanking.
      return AddIdentifier(ConvertUgIdentTolInstance(object));
    case TOL_FEAT_dir_ident_instance:
      return AddIdentifier(ConvertUgDirIdentTolInstance(object));
    case TOL_FEAT_step_hole_instance:
      return ConvertUgStepHoleTolInstance(object, labels, fdts);
    case TOL_FEAT_line_instance:
    case TOL_FEAT_point_instance:
    case TOL_FEAT_rect_area_instance:
    case TOL_FEAT_circ_area_instance:
      return AddUgPointTolInstance(object, labels, fdts);
    default:
      return;
  }
}

void FeatureWalk::ConvertUgStepHoleTolInstance(int32_t object, TargetLabels* labels, ToleranceFdtList& fdts) {
  // The members go through the same dispatch as other instances, with the same labels, so points
  // among them continue the running number.
  for (const int32_t member : ReadUgObject(object).textList4) ConvertUgTolInstance(member, labels, fdts);
}

void FeatureWalk::AddUgPointTolInstance(int32_t object, TargetLabels* labels, ToleranceFdtList& fdts) {
  // Without a datum above there is no letter to label a target with, and the instance is passed
  // over. The count goes up before use, so numbers start at 1.
  if (labels) fdts.push_back(ConvertUgPointTolInstance(object, labels->letter, ++labels->count));
}

void FeatureWalk::AddIdentifier(Zel_SmartPtr<Zel_Fdt> fdt) {
  if (fdt) identifiers_.push_back(std::move(fdt));
}

}  // namespace

UgToleranceFeature ConvertUgTolFeature(int32_t feature) {
  UgToleranceFeature result{.name = ReadUgObject(feature).name};
  // The walk fills `result.identifiers` through a reference while it returns the records, so
  // `result` has to exist before it starts. The null means that no datum lies above this feature.
  result.records = FeatureWalk(result.identifiers).Walk(feature, nullptr);
  CopySymbolColourToReplicas(result.records);
  return result;
}

}  // namespace ostrel
