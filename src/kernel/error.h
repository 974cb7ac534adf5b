// The kernel's error codes, and the exception that carries one from deep inside up to the PK_ call that answers it.
#pragma once

namespace ostrel {

using PK_ERROR_code_t = int;

// Every other code below is nonzero, so zero alone stands for success. The type is a plain int, so
// the compiler won't stop an unrelated number from being passed as a code.
inline constexpr PK_ERROR_code_t PK_ERROR_no_errors = 0;
inline constexpr PK_ERROR_code_t PK_ERROR_not_a_tag = 22;
inline constexpr PK_ERROR_code_t PK_ERROR_wrong_entity = 26;
inline constexpr PK_ERROR_code_t PK_ERROR_not_on_face = 54;
inline constexpr PK_ERROR_code_t PK_ERROR_key_not_found = 58;
inline constexpr PK_ERROR_code_t PK_ERROR_not_on_curve = 67;
inline constexpr PK_ERROR_code_t PK_ERROR_missing_geom = 96;
inline constexpr PK_ERROR_code_t PK_ERROR_bad_parameter = 120;
inline constexpr PK_ERROR_code_t PK_ERROR_wrong_transf = 356;
inline constexpr PK_ERROR_code_t PK_ERROR_existing_attr_type = 506;
inline constexpr PK_ERROR_code_t PK_ERROR_bad_key = 565;
inline constexpr PK_ERROR_code_t PK_ERROR_system_error = 900;
inline constexpr PK_ERROR_code_t PK_ERROR_memory_full = 901;
inline constexpr PK_ERROR_code_t PK_ERROR_corrupt_file = 922;
inline constexpr PK_ERROR_code_t PK_ERROR_modeller_not_started = 931;
inline constexpr PK_ERROR_code_t PK_ERROR_modeller_not_stopped = 932;
inline constexpr PK_ERROR_code_t PK_ERROR_schema_access_error = 970;
inline constexpr PK_ERROR_code_t PK_ERROR_cant_make_bspline = 993;
inline constexpr PK_ERROR_code_t PK_ERROR_cant_make_trimmed_sf = 1008;
inline constexpr PK_ERROR_code_t PK_ERROR_failed_to_create_sp = 1063;
inline constexpr PK_ERROR_code_t PK_ERROR_tolerances_too_tight = 1064;
inline constexpr PK_ERROR_code_t PK_ERROR_file_read_corruption = 1082;
inline constexpr PK_ERROR_code_t PK_ERROR_not_implemented = 5000;
inline constexpr PK_ERROR_code_t PK_ERROR_frustrum_failure = 5001;
inline constexpr PK_ERROR_code_t PK_ERROR_bad_field = 5002;
inline constexpr PK_ERROR_code_t PK_ERROR_evaluator_failed = 5003;
inline constexpr PK_ERROR_code_t PK_ERROR_wrong_format = 5004;
inline constexpr PK_ERROR_code_t PK_ERROR_periodic_not_smooth = 5030;
inline constexpr PK_ERROR_code_t PK_ERROR_bad_uvbox = 5038;

namespace kernel {

// Has no std::exception base, so a handler for that type lets it pass; it must be caught as Error.
struct Error {
  // A default-built Error thus reports a failure, 900, and not the zero of success.
  PK_ERROR_code_t code = PK_ERROR_system_error;
  // Only the pointer is copied, so text built in a local buffer would be gone by the time a
  // handler up the stack reads it.
  const char* reason = "";  // A literal, for whoever debugs a file.
};

// Stays active under NDEBUG, unlike an assert. The condition is worked out before the call, so
// tests that guard one another must be joined with && inside it. A comparison such as length > 0
// also throws for a NaN, which compares false.
inline void Require(bool condition, PK_ERROR_code_t code, const char* reason) {
  if (!condition) [[unlikely]] {
    throw Error{code, reason};
  }
}

// For what must hold of transmit data.
inline void RequireSound(bool condition, const char* reason) { Require(condition, PK_ERROR_corrupt_file, reason); }

}  // namespace kernel
}  // namespace ostrel
