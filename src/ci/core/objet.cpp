// What every Ci object can do.
#include "ci/core/objet.h"

#include <cstdio>
#include <numeric>

namespace ostrel::ci {
namespace {

Bytes ValueOf(const OBJET& object) {
  Bytes value;
  object.AppendValue(value);
  return value;
}

}  // namespace

std::unique_ptr<OBJET> OBJET::duplique_objet() const {
  std::fprintf(stderr, "Fonction non implementee %s::duplique_objet\n", class_name());
  return nullptr;
}

int OBJET::byte_sum() const {
  const Bytes value = ValueOf(*this);
  // The order of the bytes does not count, so different values can share a sum, but equal values
  // never differ in it.
  return static_cast<int>(std::accumulate(value.begin(), value.end(), 0U));
}

bool OBJET::is_equal(const OBJET& other) const {
  return std::string_view(type_code()) == other.type_code() && ValueOf(*this) == ValueOf(other);
}

std::unique_ptr<OBJET> OBJET::CloneWithOwnAttachment() const {
  std::unique_ptr<OBJET> copy = clone();
  // The clone still shares the attachment, so it is replaced by a deep copy. An attachment whose
  // class has none leaves the copy without one.
  if (attachment_) copy->attachment_ = attachment_->duplique_objet();
  return copy;
}

}  // namespace ostrel::ci
