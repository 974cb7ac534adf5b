// The progress of a conversion, as one line of a terminal that is written over and over.
#pragma once

#include <cstdio>

namespace ostrel::console {

// The library's callback carries no context, so there is one such line at a time. It is wiped when the object goes.
class ProgressLine {
 public:
  // Null shows nothing.
  explicit ProgressLine(std::FILE* terminal);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // An `OstrelProgressCallback`.
  static void Show(int* level, int* percent);
};

}  // namespace ostrel::console
