// The Ci value classes.
#include "ci/core/points.h"

#include <cmath>

namespace ostrel::ci {

// Coordinates pass through the virtual set_xyz, so setting or normalising a vector also drops its
// remembered length. longueur measures that length on demand, and scaling carries it along.
// Weighted points convert here between multiplied-out and Cartesian coordinates, with tolerance
// tests guarding the divisions.
Zel_Vector3D UnitOrZero(const Zel_Vector3D& vector) {
  const double length = vector.Length();
  return length >= kZero ? vector / length : Zel_Vector3D();
}

bool COORD::normalize() {
  set_xyz(UnitOrZero(xyz_));
  return xyz_.SquaredLength() != 0;
}

void COORD::AppendValue(Bytes& value) const {
  for (int axis = 0; axis < 3; ++axis) AppendNumber<double>(value, xyz_[axis]);
}

bool POINT::depuis_homogene(const M_POINT& point) {
  const bool unweighted = std::abs(1 - point.w()) <= kEpsilon;
  set_xyz(unweighted ? point.xyz() : Zel_Vector3D());
  return unweighted;
}

void POINT::depuis_stocke(const M_POINT& point) { set(point); }

int POINT::byte_sum() const {
  // Coordinates are cut to whole steps of kEpsilon and mixed with different shifts, so swapping x
  // and y usually changes the hash. The origin mixes to 0 and so answers 1.
  const int hash =
      TruncateToInt(x() / kEpsilon) ^ (TruncateToInt(y() / kEpsilon) >> 1) ^ (TruncateToInt(z() / kEpsilon) << 1);
  return hash != 0 ? hash : 1;
}

bool POINT::is_equal(const OBJET& other) const {
  return std::string_view(type_code()) == other.type_code() && xyz().IsEqual(cast<POINT>(&other)->xyz(), 10 * kEpsilon);
}

void L_VECTEUR::set_xyz(const Zel_Point3D& components) {
  COORD::set_xyz(components);
  length_ = kUnknownLength;
}

bool L_VECTEUR::composantes_unitaires(Zel_Vector3D& unit) const {
  // longueur must run first: it fills length_, which the next line divides by.
  const bool has_direction = longueur() >= kZero;
  unit = has_direction ? xyz() / length_ : Zel_Vector3D();
  return has_direction;
}

double L_VECTEUR::longueur() const {
  if (length_ < 0) length_ = xyz().Length();
  return length_;
}

L_VECTEUR& L_VECTEUR::operator*=(double factor) {
  // The base setter is called directly because the override would discard the length that the next
  // line rescales.
  COORD::set_xyz(xyz() * factor);
  if (length_ >= 0) length_ *= std::abs(factor);
  return *this;
}

M_POINT M_POINT::Control(const Homogeneous& point) {
  const Zel_Point3D stored(point.x, point.y, point.z);
  return Control(std::abs(point.w) > kZero ? stored / point.w : Zel_Vector3D(stored), point.w);
}

void M_POINT::AppendValue(Bytes& value) const {
  COORD::AppendValue(value);
  AppendNumber<double>(value, w_);
}

}  // namespace ostrel::ci
