// Scratch memory of the my_N_ routines, and the matrices that live in it.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "nurbs/kit/basics.h"
#include "nurbs/my_nurbs/status.h"

namespace ostrel {

// Owns the blocks that a routine takes. They go when it goes.
struct MyNurbsWorkArea {
  std::vector<KitBlock> blocks;

  // `count` zeroed values; an empty span, after error NoMemory, when they cannot be had.
  template <typename T>
  std::span<T> Take(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    KitBlock block = KitAllocate(count, sizeof(T));
    if (!block) {
      my_N_error_hook(MyNurbsError::NoMemory);
      return {};
    }
    blocks.push_back(std::move(block));
    return {static_cast<T*>(blocks.back().get()), count};
  }
};

inline MyNurbsWorkArea my_N_work_init() { return {}; }

// Gives back every block, or one, before the work area goes. A block that is not its own is left alone.
void my_N_work_free(MyNurbsWorkArea& work);
void my_N_work_release(MyNurbsWorkArea& work, const void* block);

struct MyNurbsMatrixShape {
  enum class Kind { Full = 0, Banded = 3 };

  int rows = 0;
  int columns = 0;
  Kind kind = Kind::Full;
  int band_width = 1;  // the length of a stored row of a banded matrix

  int RowLength() const { return kind == Kind::Banded ? band_width : columns; }
};

// A matrix of doubles whose cells belong to a work area.
struct MyNurbsMatrix {
  MyNurbsMatrixShape shape;
  std::span<double> cells;

  bool IsAllocated() const { return !cells.empty(); }
  double& At(int row, int column) const { return cells[static_cast<std::size_t>(row * shape.RowLength() + column)]; }
};

void my_N_mat_empty(MyNurbsMatrix& matrix);
MyNurbsStatus my_N_mat_alloc(MyNurbsMatrix& matrix, const MyNurbsMatrixShape& shape, MyNurbsWorkArea& work);

// Allocates the matrix, or reshapes one that is allocated and large enough (else error TooSmall).
MyNurbsStatus my_N_mat_ensure(MyNurbsMatrix& matrix, const MyNurbsMatrixShape& shape, MyNurbsWorkArea& work);

}  // namespace ostrel
