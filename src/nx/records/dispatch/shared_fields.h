// The steps that every class takes: a record gets whichever of these fields it holds.

#pragma once

namespace ostrel {

struct ObjectReading;

// The attributes and groups, which go to the object's entry, and the plain lists of the record.
void TakeObjectFields(ObjectReading& reading);

void TakeDisplayValues(ObjectReading& reading);
void TakeNameAndTexts(ObjectReading& reading);

// The views that own, hide or edit the object, and the size and views of a sheet.
void TakeViewFields(ObjectReading& reading);

// The other objects that this one names, and the texts that it takes from them.
void TakeReferences(ObjectReading& reading);

}  // namespace ostrel
