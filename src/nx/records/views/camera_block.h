// The camera through which a model view is seen. A Display_Camera object stores one, and so does each view cache.
#pragma once

#include <array>
#include <cstdint>

namespace ostrel {

// A value whose meaning is not known is named for its place in the Display_Camera record.
struct UgCameraBlock {
  int32_t CameraObject = 0;              // The object that the block was read from; 0 when there is no camera.
  int32_t viewRef = 0;                   // The view of a view cache.
  std::array<double, 3> CameraPoint1{};  // The eye.
  std::array<double, 3> CameraPoint2{};  // The point looked at.
  std::array<double, 9> CameraMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};  // The orientation, row by row.
  int32_t CameraFlag1 = 0;                                        // 1 for a perspective projection.
  double CameraValue2 = 0;                                        // The distance of the eye.
  double CameraValue3 = 0;
  double CameraValue4 = 0;  // The scale.
  int32_t CameraFlag2 = 0;
  int32_t CameraFlag3 = 0;
  int32_t CameraStyle = 0;  // 1 to 9, or 0.
  double CameraValue5 = 0;
  int32_t CameraFlag4 = 0;
  double FNumber = 8.0;
  double CameraValue6 = 0;
  double LensFocalLength = 0;
  double CameraValue1 = 0;
  int32_t CameraFlag5 = 1;
};

}  // namespace ostrel
