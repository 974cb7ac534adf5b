// The context of the NURBS kit: its limits and the scratch memory that evaluations share. A library session has one.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "nurbs/basis.h"
#include "nurbs/kit/basics.h"

namespace ostrel {

// How much one operation may make.
struct KitCacheSizes {
  std::size_t curve_pieces = 100000;  // cubic pieces of an offset curve
  std::size_t u_patches = 2000;       // Bezier patches of a surface, in each direction
  std::size_t v_patches = 2000;
  std::size_t face_loops = 2000;
};

// [a][b] is the derivative of order a in u and b in v of one basis function of a surface.
using SurfaceBasisJet = std::array<std::array<double, bspline::kMaxDerivative + 1>, bspline::kMaxDerivative + 1>;

// Scratch of my_N_srf_derivs, one entry for each control point that acts on a span. It only ever grows.
struct DerivScratch {
  std::vector<SurfaceBasisJet> table;
  std::vector<Zel_Point3D> window;
  std::atomic_flag busy;
};

struct NurbsKitContext {
  KitCacheSizes cache_sizes;
  DerivScratch scratch;
};

struct KitContextDeleter {
  void operator()(NurbsKitContext* context) const;
};
using KitContextPtr = std::unique_ptr<NurbsKitContext, KitContextDeleter>;

// Makes a context in a block from KitAllocObject; null for a null block.
KitContextPtr KitCreateContext(KitBlock block, const KitCacheSizes& cache_sizes);

// Does nothing when the session's context exists already.
void StartNurbsKitContext();
void EndNurbsKitContext();
bool HasNurbsKitContext();

// The session's context, which is started if need be.
NurbsKitContext& CurrentKitContext();

}  // namespace ostrel
