// The ids and attributes through which the toolkit's users tell what a placed annotation is and where it shows.
#pragma once

#include <cstdint>

#include "records/drawing.h"
#include "toolkit/annotation/zel_fdt.h"

namespace ostrel {

// Adds the record's ids, each once, and without 0.
void AddFdtRecordIds(Zel_Fdt& fdt, const st_fdt& record);

// The ids of the record's reference sets, under the keys "0", "1" and so on.
void AddSymbolIdAttributes(Zel_Entity& entity, const st_record& record);

// On the placed entity, when that has attributes.
void SetFdtColourAndLayer(Zel_Fdt& fdt, int32_t colour, int32_t layer);
// On both the container and the placed entity. A `blanked` of 0 leaves their status as it is.
void SetFdtColourLayerBlanked(Zel_Fdt& fdt, int32_t colour, int32_t layer, int32_t blanked);

// Adds the objects that an annotation is attached to, and the geometry that it describes.
void AddUgPmiIds(int32_t object, Zel_Fdt& fdt);

// The annotation's matrix ("@matrix"), colour and layer, and the views that show it ("@capture@0" and so on).
void AddUgPmiViewAttributes(int32_t object, Zel_Fdt& fdt);

// Names the container after the class of a datum, and marks its symbol. Any other object changes nothing.
void NameUgDatumFdt(int32_t datum, Zel_Fdt& fdt);

}  // namespace ostrel
