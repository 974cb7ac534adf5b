// The Ci list element. Elements form a ring and do not own each other; every curve is one.
#pragma once

#include "ci/core/objet.h"

namespace ostrel::ci {

class LISTE : public Named<LISTE, OBJET> {
 public:
  static constexpr ClassTexts kClass{"6", "LISTE"};

  // A new element links to itself. A copy links where its source does.
  LISTE* next() const { return next_; }
  void set_next(LISTE* element) { next_ = element; }

 private:
  LISTE* next_ = this;
};

class Ci_ITER {
 public:
  explicit Ci_ITER(LISTE& first) : first_(&first) {}

  // Element i of the ring, counted from 1.
  LISTE* operator()(int i) const {
    LISTE* element = i >= 1 ? first_ : nullptr;
    for (; element && i > 1; --i) element = element->next() != first_ ? element->next() : nullptr;
    if (!element) throw Zel_Ci_ERR_LISTE_PARAMETRE("LISTE* Ci_ITER::operator() (int i)");
    return element;
  }

 private:
  LISTE* first_;
};

}  // namespace ostrel::ci
