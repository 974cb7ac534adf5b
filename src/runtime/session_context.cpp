// The session's process-wide names.
#include "runtime/session_context.h"

namespace ostrel {
namespace {

struct SessionContext {
  std::filesystem::path input_file;
  std::filesystem::path output_file;
  std::filesystem::path work_folder;
  int counter = 0;
  int show_save_as_box = 0;
};

// Created at the first call, so other static initializers can use it whatever their order.
SessionContext& Context() {
  static SessionContext context;
  return context;
}

}  // namespace

// The reference leads to the stored path itself: assigning to it changes what later callers get,
// and it stays valid until static destruction.
std::filesystem::path& GetCurrentInputFileName() { return Context().input_file; }

std::filesystem::path& GetOutputFileName() { return Context().output_file; }

std::filesystem::path& GetWorkDirectory() { return Context().work_folder; }

int GetSessionCounter() { return Context().counter; }

void SetSessionCounter(int count) { Context().counter = count; }

int StoreShowSaveAsBox(int show) { return Context().show_save_as_box = show; }

}  // namespace ostrel
