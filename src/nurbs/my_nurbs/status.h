// Statuses, error numbers and fixed limits of the my_N_ routines, the plain-record layer beneath the NURBS kit.
// A routine that gives an optional gives nothing where the others give Failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "nurbs/kit/basics.h"

namespace ostrel {

enum class MyNurbsStatus : std::int16_t { Ok = 0, Failed = 1, EmptyInterval = 14 };

inline bool Failed(MyNurbsStatus status) { return status != MyNurbsStatus::Ok; }

enum class MyNurbsError {
  InconsistentCurve = 1,
  InconsistentSurface = 2,
  BadDegree = 3,
  BadKnots = 4,
  BadWeight = 5,
  ParameterOutside = 6,
  BadIndex = 7,
  TooSmall = 9,
  UnsafeDivision = 11,
  NoConvergence = 12,
  BadOption = 13,
  Degenerate = 14,
  NoMemory = 15,
  ShortVector = 17,
  NoStream = 18,
};

inline constexpr double kMyNurbsMinWeight = 0.001;
inline constexpr double kMyNurbsMaxWeight = 100.0;
inline constexpr double kMyNurbsCoincidence = 1e-7;        // points closer than this are one
inline constexpr double kMyNurbsParallel = 1e-12;          // the smallest usable cosine or determinant
inline constexpr double kMyNurbsMinSquaredLength = 1e-24;  // of a vector that has a direction

struct MyNurbsHookedError {
  MyNurbsError error;
  std::string_view context;  // a literal: the name of the routine, or nothing
};

// Takes the errors that are not worth a report. Like ReportNurbsError it gives Failed, for the routine to return.
MyNurbsStatus my_N_error_hook(MyNurbsError error, std::string_view context = {});

// The latest error that went to the hook since the last call.
std::optional<MyNurbsHookedError> TakeHookedNurbsError();

// Sends an error to KitReport.
MyNurbsStatus ReportNurbsError(MyNurbsError error, std::string_view source = __builtin_FILE(),
                               int line = __builtin_LINE());

// The kit's word for the status of a routine.
KitStatus ToKitStatus(MyNurbsStatus status);

}  // namespace ostrel
