// The root of the Ci classes: the older geometry library, with French names, through which offset surfaces are
// approximated.
//
// Its conventions hold in ci/core, ci/curves and ci/surfaces, and end at the bridge in records/bridges:
// - Cells, control points and knots are counted from 1.
// - Knot vectors are reduced: n control points of degree p have n + p - 1 knots, the outermost one being left out at
//   each end. The domain is [knot(p), knot(n)], and a clamped end repeats its knot p times.
// - A control point holds its Cartesian coordinates and its weight.
// - A normalised parameter runs from 0 to 1 over the domain, and derivatives are taken with respect to it.
// - Wrong matrices and lack of memory throw a Zel_Ci_EXCEPTION; degenerate geometry is a status.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "ci/core/exceptions.h"
#include "util/byte_view.h"

namespace ostrel::ci {

// What is this short has no direction, and nothing is divided by it.
inline constexpr double kZero = 1e-15;
// The library's own tolerance: for weights and planarity as it is, for parameters as a share of the domain.
inline constexpr double kEpsilon = 1e-5;

// A class's type code begins with the code of its base, so "is a" is a test for a prefix.
struct ClassTexts {
  const char* code;
  const char* name;
};

// Classes that are known by their codes only.
inline constexpr ClassTexts kDPOINT{"111", "DPOINT"};
inline constexpr ClassTexts kPSPOINT{"1111", "PSPOINT"};
inline constexpr ClassTexts kS_BEZRATIO{"441", "S_BEZRATIO"};
inline constexpr ClassTexts kS_BEZIER{"4411", "S_BEZIER"};
inline constexpr ClassTexts kC_BEZRATIO{"62941", "C_BEZRATIO"};
inline constexpr ClassTexts kC_BEZIER{"629411", "C_BEZIER"};

class OBJET {
 public:
  static constexpr ClassTexts kClass{"", "OBJET"};

  OBJET() = default;
  OBJET(const OBJET&) = default;
  OBJET(OBJET&&) = default;
  OBJET& operator=(const OBJET&) = default;
  OBJET& operator=(OBJET&&) = default;
  virtual ~OBJET() = default;

  // A copy that shares the attachment. An abstract class throws Zel_Ci_ERR_NEW.
  virtual std::unique_ptr<OBJET> clone() const { return std::make_unique<OBJET>(*this); }

  // A copy that shares nothing. A class that has none says so on standard error and gives null.
  virtual std::unique_ptr<OBJET> duplique_objet() const;

  static int delete_self(std::unique_ptr<OBJET> object) { return object != nullptr; }

  virtual const char* type_code() const { return kClass.code; }
  virtual const char* class_name() const { return kClass.name; }
  virtual std::size_t object_size() const { return sizeof(OBJET); }
  bool is_a(const char* code) const { return code && std::string_view(type_code()).starts_with(code); }

  // A hash of the object's value, and equality of class and value.
  virtual int byte_sum() const;
  virtual bool is_equal(const OBJET& other) const;

  // The bytes of the value, without the addresses and padding that lie in the object's storage.
  virtual void AppendValue(Bytes&) const {}

  const std::shared_ptr<OBJET>& attachment() const { return attachment_; }
  void attach(std::shared_ptr<OBJET> attributes) { attachment_ = std::move(attributes); }

 protected:
  std::unique_ptr<OBJET> CloneWithOwnAttachment() const;

 private:
  std::shared_ptr<OBJET> attachment_;
};

// Gives a class the identity that its `kClass` names.
template <typename Self, typename Base>
class Named : public Base {
 public:
  using Base::Base;

  const char* type_code() const override { return Self::kClass.code; }
  const char* class_name() const override { return Self::kClass.name; }
  std::size_t object_size() const override { return sizeof(Self); }

  std::unique_ptr<OBJET> clone() const override {
    if constexpr (std::is_abstract_v<Self>) {
      throw Zel_Ci_ERR_NEW(Self::kClass.name);
    } else {
      return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
  }
};

// The same for a class whose plain copy owns all that it holds, and so serves as its deep copy.
template <typename Self, typename Base>
class Duplicable : public Named<Self, Base> {
 public:
  using Named<Self, Base>::Named;

  std::unique_ptr<OBJET> duplique_objet() const override { return this->CloneWithOwnAttachment(); }
};

// The checked down-cast. Null stays null; an object of another class throws Zel_Ci_ERR_CAST.
template <typename Class>
const Class* cast(const OBJET* object) {
  if (object && !object->is_a(Class::kClass.code)) throw Zel_Ci_ERR_CAST(Class::kClass.name, object->class_name());
  return static_cast<const Class*>(object);
}

}  // namespace ostrel::ci
