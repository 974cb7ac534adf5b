// The DIMENSION entity, which places the block of a dimension and tells a reader how to measure it anew.
#pragma once

#include <cstddef>
#include <string_view>

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

// The slots of a dimension's parts.
namespace dimension_slot {
inline constexpr std::size_t kFirstTerminator = 1;
inline constexpr std::size_t kSecondTerminator = 2;
inline constexpr std::size_t kFirstExtensionLine = 3;
inline constexpr std::size_t kSecondExtensionLine = 4;
inline constexpr std::size_t kOrdinateLine = 1;
// An angular dimension has its lines first.
inline constexpr std::size_t kFirstSide = 1;
inline constexpr std::size_t kSecondSide = 2;
inline constexpr std::size_t kFirstArc = 3;
inline constexpr std::size_t kSecondArc = 4;
}  // namespace dimension_slot

// Whether the dimension has the terminators that define it, which its DIMENSION needs.
bool IsMeasurable(const st_dimension& dimension);

// These take a measurable dimension of their kind.
void WriteAngularDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension);
void WriteDiametricDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension);
void WriteRotatedDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension);
void WriteRadialDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension);

}  // namespace ostrel
