// The root of the toolkit's classes.
#include "util/zel_object.h"

namespace ostrel {

void Zel_Object::Dump(std::FILE* stream) const {
  std::fprintf(stream, "<Object>\n<count>%i</count>\n</Object>\n", references_);
}

void Zel_Object::Release() const {
  if (--references_ == 0) delete this;
}

}  // namespace ostrel
