// The vocabulary of the kernel's interface: tags, class codes, geometric values, arrays and results.
// Lengths are metres and angles radians.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "kernel/error.h"
#include "util/geometry.h"

namespace ostrel {

// An entity of the session. Tags are positive, and none is used twice before the session stops.
using PK_ENTITY_t = std::int32_t;
inline constexpr PK_ENTITY_t PK_ENTITY_null = 0;

enum PK_CLASS_t : std::int32_t {
  PK_CLASS_null = 0,
  PK_CLASS_transf = 2004,
  PK_CLASS_point = 2501,
  PK_CLASS_line = 3001,
  PK_CLASS_circle = 3002,
  PK_CLASS_ellipse = 3003,
  PK_CLASS_icurve = 3004,
  PK_CLASS_bcurve = 3005,
  PK_CLASS_spcurve = 3006,
  PK_CLASS_fcurve = 3007,
  PK_CLASS_plane = 4001,
  PK_CLASS_cyl = 4002,
  PK_CLASS_cone = 4003,
  PK_CLASS_sphere = 4004,
  PK_CLASS_torus = 4005,
  PK_CLASS_bsurf = 4006,
  PK_CLASS_blendsf = 4007,
  PK_CLASS_offset = 4008,
  PK_CLASS_swept = 4009,
  PK_CLASS_spun = 4010,
  PK_CLASS_fsurf = 4011,
  PK_CLASS_vertex = 5001,
  PK_CLASS_edge = 5002,
  PK_CLASS_loop = 5003,
  PK_CLASS_face = 5004,
  PK_CLASS_shell = 5005,
  PK_CLASS_body = 5006,
  PK_CLASS_assembly = 5008,
  PK_CLASS_partition = 5009,
  PK_CLASS_fin = 5010,
  PK_CLASS_region = 5011,
  PK_CLASS_attrib = 6001,
  PK_CLASS_attdef = 6003,
};

struct PK_INTERVAL_t {
  double low = 0;
  double high = 0;

  double Length() const { return high - low; }
};

// A rectangle in the parameters of a surface.
struct PK_UVBOX_t {
  PK_INTERVAL_t u;
  PK_INTERVAL_t v;
};

// A right-handed set of axes: `axis` is z and `ref_direction` is x.
struct PK_AXIS2_sf_t {
  Zel_Point3D location;
  Zel_Vector3D axis;
  Zel_Vector3D ref_direction;
};

// What a call answers: an error code, and a value that is empty (zero, a null tag) unless the code is 0.
template <typename T>
struct [[nodiscard]] PkResult {
  PK_ERROR_code_t error = PK_ERROR_no_errors;
  T value{};

  explicit operator bool() const { return error == PK_ERROR_no_errors; }
  const T* operator->() const { return &value; }
};

// Memory through the callbacks of `PK_MEMORY_register_callbacks`; from malloc before there are any.
void* PK_MEMORY_alloc(std::size_t size);
void PK_MEMORY_free(void* block);

template <typename T>
struct PkAllocator {
  using value_type = T;

  PkAllocator() = default;
  template <typename Other>
  PkAllocator(const PkAllocator<Other>&) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) {
    void* block = PK_MEMORY_alloc(count * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) { PK_MEMORY_free(block); }
  bool operator==(const PkAllocator&) const = default;
};

// The arrays that the kernel hands back come from the application's memory, and release it themselves.
template <typename T>
using PkArray = std::vector<T, PkAllocator<T>>;
using PkTags = PkArray<PK_ENTITY_t>;

}  // namespace ostrel
