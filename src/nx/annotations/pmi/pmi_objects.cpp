/*
 * Turns a tolerance feature, or one other annotation, into placed toolkit objects with their ids,
 * names and blanked status. The records of a feature come from the walk in tolerance_features and
 * are placed here one by one; the identifiers, which are finished already, follow them. A single
 * annotation skips the records: it is converted in its view, then given a position, ids and view
 * attributes.
 */
#include "nx/annotations/pmi/pmi_objects.h"

#include <string>

#include "nx/annotations/pmi/fdt_attributes.h"
#include "nx/annotations/pmi/tolerance_features.h"
#include "nx/annotations/pmi/toolkit_symbols.h"
#include "nx/annotations/pmi/view_replicas.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

Zel_SmartPtr<Zel_Fdt> ConvertFdtRecord(const ToleranceFdt& source) {
  const st_fdt& record = *source.record;
  Zel_SmartPtr<Zel_Fdt> fdt = PlaceSymbolRecord(*source.symbol, *source.replica);
  AddFdtRecordIds(*fdt, record);
  AddSymbolIdAttributes(*fdt, *source.symbol);

  // What a feature holds in the abstract has no place in any view.
  const bool abstract = record.name.find(L"| Abstract") != std::wstring::npos;
  Zel_Info& info = fdt->Attributes();
  // The id is that of the symbol, not of the record; ConvertUgPointTolInstance, for one, sets it
  // to the id of the instance.
  info.SetId(source.symbol->header.id);
  info.SetName(record.name);
  // A name such as "Bore | Abstract Datum A", as FeatureWalk composes it, gives 1 here, so the
  // match depends on that wording.
  info.SetBlankedStatus(abstract || record.blanked ? 1 : 0);
  return fdt;
}

}  // namespace

Zel_FdtList ConvertUgTolFeatureToFdts(int32_t feature) {
  const UgToleranceFeature converted = ConvertUgTolFeature(feature);
  Zel_FdtList fdts;
  for (const ToleranceFdt& record : converted.records) fdts.push_back(ConvertFdtRecord(record));
  fdts.insert(fdts.end(), converted.identifiers.begin(), converted.identifiers.end());
  if (converted.name.empty()) return fdts;
  for (const Zel_SmartPtr<Zel_Fdt>& fdt : fdts)
    fdt->Attributes().SetAttribute("Feature_Name", Zel_String(converted.name));
  return fdts;
}

Zel_SmartPtr<Zel_Fdt> ConvertUgPmiAnnotation(int32_t object) {
  Zel_SmartPtr<Zel_Fdt> fdt = ConvertUgDatumToFdt(object, ConvertObjectInView(object));
  if (!fdt) return nullptr;
  const int32_t anchor = ReadUgObject(object).anchorPoint;
  // Without an anchor, or when its point cannot be read, the default point is used.
  const Zel_Point3D position = anchor > 0 ? ReadUgAnnotationPoint(anchor).value_or(Zel_Point3D()) : Zel_Point3D();
  Zel_Symbol::CreateFrom(fdt->GetEntity())->SetPosition(position, Zel_Justification::TopLeft);
  AddUgPmiIds(object, *fdt);
  AddUgPmiViewAttributes(object, *fdt);
  return fdt;
}

}  // namespace ostrel
