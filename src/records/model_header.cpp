// Where the running conversion's model header is found.

#include "records/model_header.h"

namespace ostrel {
namespace {

st_model_header*& CurrentModelHeader() {
  static st_model_header* current = nullptr;
  return current;
}

}  // namespace

st_model_header* GetCurrentModelHeader() { return CurrentModelHeader(); }

void SetCurrentModelHeader(st_model_header* header) { CurrentModelHeader() = header; }

}  // namespace ostrel
