// Reads the components of an assembly in the middle of reading the assembly, each in a context of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "nx/records/components/component_parts.h"
#include "nx/records/views/sheet_curve_list.h"

namespace ostrel {

// Makes a component of the current part the current part while `work` runs: its file as the part's tree found it, which
// is the file that the walk over the parts takes for it. Afterwards the part, the reader session, the colours and the
// model's unit are those of before. A file that is missing, or is open already further up, is a warning in the read
// report, and `work` does not run.
void WithUgComponent(const std::filesystem::path& file, const std::string& reference_set,
                     const std::function<void()>& work);

// The same for a caller that wants single objects of the component: the curves of its edges are not made.
void WithUgComponentObjects(const std::filesystem::path& file, const std::function<void()>& work);

// The lines, conics and splines of the current part that the reference set shows, conics as clamped B-splines.
// An empty name stands for the whole part.
SheetCurveList ConvertUgComponentCurves(const std::string& reference_set);

// The loader for `ReadUgPart`. It adds a component's curves to the assembly's `modelCurves` and gives its edges, all
// in the assembly's unit and at their place. A file is read once for each reference set, however often it occurs.
UgComponentLoader MakeUgComponentLoader();

}  // namespace ostrel
