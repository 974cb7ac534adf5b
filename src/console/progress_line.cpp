// The progress of a conversion, as one line of a terminal.
#include "console/progress_line.h"

#include <cstddef>
#include <string>

#include "platform/files.h"

namespace ostrel::console {
namespace {

// Keeps the terminal in one variable of the file, which the constructor sets and the destructor
// clears, because the static Show has no object to ask.
constexpr int kDrawingLevel = 2;
constexpr std::size_t kLineWidth = 20;

std::FILE* shown_on = nullptr;

void Overwrite(std::string text) {
  if (!shown_on) return;
  // Padding covers what a longer text left behind, as when "Drawing 5%" follows "Reading 100%".
  text.resize(kLineWidth, ' ');
  platform::Write(shown_on, text + '\r');
  std::fflush(shown_on);
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal) { shown_on = terminal; }

ProgressLine::~ProgressLine() {
  Overwrite({});
  shown_on = nullptr;
}

void ProgressLine::Show(int* level, int* percent) {
  Overwrite((*level == kDrawingLevel ? "Drawing " : "Reading ") + std::to_string(*percent) + '%');
}

}  // namespace ostrel::console
