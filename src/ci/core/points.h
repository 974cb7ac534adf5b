// The Ci value classes: points, weighted points and vectors.
#pragma once

#include "ci/core/objet.h"
#include "nurbs/evaluate.h"
#include "util/geometry.h"

namespace ostrel::ci {

using bspline::Homogeneous;

// The unit vector; the zero vector for one that is shorter than kZero.
Zel_Vector3D UnitOrZero(const Zel_Vector3D& vector);

class COORD : public Named<COORD, OBJET> {
 public:
  static constexpr ClassTexts kClass{"1", "COORD"};

  COORD() = default;
  COORD(double at_x, double at_y, double at_z) : xyz_(at_x, at_y, at_z) {}
  COORD(const Zel_Point3D& coordinates) : xyz_(coordinates) {}

  double x() const { return xyz_.x; }
  double y() const { return xyz_.y; }
  double z() const { return xyz_.z; }
  const Zel_Vector3D& xyz() const { return xyz_; }

  virtual void set_xyz(const Zel_Point3D& coordinates) { xyz_ = coordinates; }
  void set(const COORD& other) { set_xyz(other.xyz_); }
  void set_x(double value) { set_xyz({value, y(), z()}); }
  void set_y(double value) { set_xyz({x(), value, z()}); }
  void set_z(double value) { set_xyz({x(), y(), value}); }

  // False, and all three 0, when there is no direction.
  bool normalize();

  void AppendValue(Bytes& value) const override;

 private:
  Zel_Vector3D xyz_;
};

class M_POINT;

class POINT : public Duplicable<POINT, COORD> {
 public:
  static constexpr ClassTexts kClass{"11", "POINT"};
  using Duplicable::Duplicable;

  // Takes the stored coordinates of a point of weight 1. Any other gives false and the origin.
  bool depuis_homogene(const M_POINT& point);
  // Takes them whatever the weight.
  void depuis_stocke(const M_POINT& point);

  // A spatial hash, never 0, and equality within 1e-4.
  int byte_sum() const override;
  bool is_equal(const OBJET& other) const override;
};

// A free vector that remembers its length.
class L_VECTEUR : public Duplicable<L_VECTEUR, COORD> {
 public:
  static constexpr ClassTexts kClass{"14", "L_VECTEUR"};
  static constexpr double kUnknownLength = -1;

  L_VECTEUR() = default;
  L_VECTEUR(const Zel_Point3D& components, double length = kUnknownLength) : Duplicable(components), length_(length) {}

  // A unit vector times a factor, which is taken for the length.
  static L_VECTEUR echelle(const COORD& unit, double factor) { return {unit.xyz() * factor, factor}; }

  void set_xyz(const Zel_Point3D& components) override;
  const Zel_Vector3D& composantes() const { return xyz(); }
  // False, and the zero vector, when there is no direction.
  bool composantes_unitaires(Zel_Vector3D& unit) const;
  double longueur() const;

  L_VECTEUR& operator*=(double factor);
  L_VECTEUR& operator/=(double divisor) { return *this *= 1 / divisor; }

 private:
  mutable double length_ = kUnknownLength;  // any negative value means "not known"
};

// A unit vector, or the zero vector.
class U_VECTEUR : public Duplicable<U_VECTEUR, COORD> {
 public:
  static constexpr ClassTexts kClass{"13", "U_VECTEUR"};

  U_VECTEUR() = default;
  U_VECTEUR(const L_VECTEUR& vector) { set(vector); }
  void set(const L_VECTEUR& vector) { set_xyz(UnitOrZero(vector.xyz())); }
};

// Four numbers. Whether x, y and z are multiplied by the weight is for the holder to know.
class M_POINT : public Named<M_POINT, COORD> {
 public:
  static constexpr ClassTexts kClass{"12", "M_POINT"};

  M_POINT() = default;
  M_POINT(double at_x, double at_y, double at_z, double weight) : Named(at_x, at_y, at_z), w_(weight) {}
  // The coordinates are multiplied by the weight.
  M_POINT(const POINT& point, double weight) : Named(point.xyz() * weight), w_(weight) {}
  // Constructed from a point the weight is 0; assigned from one it is 1.
  explicit M_POINT(const POINT& point) : Named(point.xyz()) {}
  M_POINT& operator=(const POINT& point) { return *this = M_POINT(point, 1); }

  // A control point: the coordinates are kept as they are.
  static M_POINT Control(const Zel_Point3D& point, double weight) { return {point.x, point.y, point.z, weight}; }
  static M_POINT Control(const Homogeneous& point);

  double w() const { return w_; }
  void set_w(double weight) { w_ = weight; }

  // The four numbers as they are stored, and those of a control point multiplied out.
  Homogeneous stored() const { return {x(), y(), z(), w_}; }
  Homogeneous weighted() const { return bspline::Weighted(xyz(), w_); }

  void pondere() { set_xyz(xyz() * w_); }
  void depondere() { set_xyz(xyz() / w_); }

  M_POINT& operator+=(const M_POINT& other) { return *this = Control(xyz() + other.xyz(), w_ + other.w_); }

  void AppendValue(Bytes& value) const override;

 private:
  double w_ = 0;
};

inline M_POINT operator+(M_POINT a, const M_POINT& b) { return a += b; }
inline M_POINT operator-(const M_POINT& a, const M_POINT& b) {
  return M_POINT::Control(a.xyz() - b.xyz(), a.w() - b.w());
}
inline M_POINT operator*(const M_POINT& a, double factor) { return M_POINT::Control(a.xyz() * factor, a.w() * factor); }
inline M_POINT operator*(double factor, const M_POINT& a) { return a * factor; }
inline M_POINT operator/(const M_POINT& a, double by) { return M_POINT::Control(a.xyz() / by, a.w() / by); }

inline POINT operator+(const POINT& point, const L_VECTEUR& vector) { return point.xyz() + vector.xyz(); }
inline L_VECTEUR operator-(const POINT& to, const POINT& from) { return to.xyz() - from.xyz(); }
inline double distance_carree(const POINT& a, const POINT& b) { return (b.xyz() - a.xyz()).SquaredLength(); }
inline double distance(const POINT& a, const POINT& b) { return Distance(a.xyz(), b.xyz()); }

inline L_VECTEUR operator+(const L_VECTEUR& a, const L_VECTEUR& b) { return a.xyz() + b.xyz(); }
inline L_VECTEUR operator-(const L_VECTEUR& a, const L_VECTEUR& b) { return a.xyz() - b.xyz(); }
inline L_VECTEUR operator*(L_VECTEUR vector, double factor) { return vector *= factor; }
inline L_VECTEUR operator*(double factor, L_VECTEUR vector) { return vector *= factor; }
inline double produit_scalaire(const L_VECTEUR& a, const L_VECTEUR& b) { return a.xyz().Dot(b.xyz()); }
inline L_VECTEUR produit_vectoriel(const L_VECTEUR& a, const L_VECTEUR& b) { return a.xyz().Cross(b.xyz()); }

}  // namespace ostrel::ci
