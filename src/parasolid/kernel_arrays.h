// Lists of kernel tags.
#pragma once

#include <span>
#include <vector>

#include "kernel/pk/types.h"

namespace ostrel {

template <typename T>
void ClearKernelArray(PkArray<T>& array) {
  array.clear();
}

// Gives the memory back now, not at the end of the array's life.
template <typename T>
void FreeKernelArray(PkArray<T>& array) {
  array = PkArray<T>();
}

// Each tag once, in the order of first appearance.
std::vector<PK_ENTITY_t> DistinctTags(std::span<const PK_ENTITY_t> tags);

// The shells of a body that are made of faces only. A solid has each face in two shells; those of its voids are left
// out, as long as another remains.
std::vector<PK_ENTITY_t> ListPkFaceShells(PK_ENTITY_t body);

}  // namespace ostrel
