// The named values that drafting texts can quote: the part's expressions, keywords, scalars and attributes, and the
// stroke symbols.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "nx/partfile/field_values.h"
#include "nx/partfile/part_context.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel {

// Fills `expression_table` from the expression block.
void ReadUgExpressions(UgPartContext& part);

// Reads an EXP_expression record of any level and coding, from its start.
UgExpression DecodeUgExpressionRecord(RecordCursor in, int32_t version_level);

// Fill `keyword_table` and `scalar_map`. The scalars are read through the object table.
void ReadUgKeywords(UgPartContext& part);
void ReadUgScalars(UgPartContext& part);

UgUserSymbol ReadUgSymbolFont(const UgFieldValueList& fields);

// Takes the part's own attributes from the fields of its ES_part_attribute object.
void ReadUgPartAttributes(UgPartContext& part, const UgFieldValueList& fields);

// Gives a string attribute its value, and adds it when the part does not have it.
void SetUgPartAttribute(UgPartContext& part, std::string_view title, std::string value);

// NX works out the "$SH_" attributes, which title blocks quote, from the sheet that it shows. This adds them all,
// with the scale and number of the first sheet. It needs the object table.
void AddUgSheetAttributes(UgPartContext& part);

// Sets the scale and the number of the sheet to be converted, given by its object index.
void SetUgSheetAttributes(UgPartContext& part, int32_t sheet);

}  // namespace ostrel
