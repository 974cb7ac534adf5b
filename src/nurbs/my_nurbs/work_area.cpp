// Scratch memory and matrices of the my_N_ routines.
#include "nurbs/my_nurbs/work_area.h"

#include <algorithm>
#include <cstdint>

namespace ostrel {

// Gives back the blocks of a work area and lays matrices out in them. A matrix only refers to its
// cells, so once its block is released or freed it must be emptied or allocated anew before it is
// used.
void my_N_work_free(MyNurbsWorkArea& work) { work.blocks.clear(); }

void my_N_work_release(MyNurbsWorkArea& work, const void* block) {
  std::erase_if(work.blocks, [block](const KitBlock& owned) { return owned.get() == block; });
}

void my_N_mat_empty(MyNurbsMatrix& matrix) { matrix = {.shape = {.kind = matrix.shape.kind, .band_width = 0}}; }

MyNurbsStatus my_N_mat_alloc(MyNurbsMatrix& matrix, const MyNurbsMatrixShape& shape, MyNurbsWorkArea& work) {
  // Emptied first, so that a failure leaves the matrix unallocated. Its former block stays with
  // the work area that owns it.
  my_N_mat_empty(matrix);
  if (shape.rows < 1 || shape.RowLength() < 1) return my_N_error_hook(MyNurbsError::NoMemory);
  const auto count = std::min<std::int64_t>(std::int64_t{shape.rows} * shape.RowLength(), kKitMaxBlockSize);
  matrix.cells = work.Take<double>(static_cast<std::size_t>(count));
  if (!matrix.IsAllocated()) return MyNurbsStatus::Failed;
  matrix.shape = shape;
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_mat_ensure(MyNurbsMatrix& matrix, const MyNurbsMatrixShape& shape, MyNurbsWorkArea& work) {
  if (!matrix.IsAllocated()) return my_N_mat_alloc(matrix, shape, work);
  // Row lengths are compared, not columns: a banded matrix needs room only for its band.
  if (matrix.shape.rows < shape.rows || matrix.shape.RowLength() < shape.RowLength()) {
    return my_N_error_hook(MyNurbsError::TooSmall);
  }
  matrix.shape = shape;
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
