// The lines that are added to a PMI annotation. The record stores no positions for them, so they are spread over its
// text box here.

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/text/text_segments.h"
#include "nx/records/views/view_transforms.h"
#include "records/transform/rotation.h"
#include "util/number_text.h"
#include "util/substrings.h"

namespace ostrel {
namespace {

// In character heights.
constexpr double kToleranceLineHeight = 2.5;
constexpr double kRaisedLineHeight = 1.5;
constexpr double kRoomBelowFrame = 2.0;

struct Line {
  double height = 0.0;
  double extra = 0.0;  // added before the next line
  double length = 0.0;
};

double CountUgTextChars(const std::string& text) {
  size_t count = 0;
  for (const UgTextSegment& segment : ParseUgText(text)) count += segment.text.size();
  return static_cast<double>(count);
}

// A stacked tolerance, a larger size and raised or lowered characters each make a line higher.
double ComputeUgRunHeight(const std::string& text, double character_height) {
  double height = Contains(text, "<T") ? kToleranceLineHeight * character_height : character_height;
  if (const size_t size_code = text.find("<C"); size_code != std::string::npos) {
    height = std::max(height, ReadLeadingReal(std::string_view(text).substr(size_code + 2)).value * character_height);
  }
  if (Contains(text, "<H>") || Contains(text, "<L>")) height = std::max(height, kRaisedLineHeight * character_height);
  return height;
}

double GetUgLineExtra(const std::string& text, double character_height) {
  return Contains(text, "<&60>") ? kRoomBelowFrame * character_height : 0.0;
}

std::vector<Line> ComputeUgRunHeights(const std::vector<UgTextRun>& runs) {
  std::vector<Line> lines;
  for (const UgTextRun& run : runs) {
    const std::vector<std::string> texts = ReadUgObject(run.id).strings;
    const std::string text = texts.empty() ? "" : texts.front();
    lines.push_back({ComputeUgRunHeight(text, run.height), GetUgLineExtra(text, run.height), CountUgTextChars(text)});
  }
  return lines;
}

// Moves the runs down, with equal gaps above, between and below them.
void DistributeUgRunHeights(std::vector<UgTextRun>& runs, const std::vector<Line>& lines, double box_height) {
  const double taken =
      std::accumulate(lines.begin(), lines.end(), 0.0, [](double sum, const Line& line) { return sum + line.height; });
  const double gap = (box_height - taken) / static_cast<double>(runs.size() + 1);
  double drop = 0.0;
  for (size_t i = 0; i < runs.size(); ++i) {
    drop += lines[i].height + gap;
    runs[i].y -= drop;
    runs[i].spacing = CurrentPart().view_scale;
    drop += lines[i].extra;
  }
}

// The line with the most characters is as wide as the box.
void NormaliseUgRunLengths(std::vector<UgTextRun>& runs, const std::vector<Line>& lines, double box_width) {
  const double longest = std::ranges::max(lines, {}, &Line::length).length;
  for (size_t i = 0; i < runs.size(); ++i) runs[i].width = longest > 0 ? lines[i].length / longest * box_width : 0.0;
}

void LayoutUgAppendedText(std::vector<UgTextRun>& runs, double box_width, double box_height) {
  const Zel_Point3D pivot{runs.front().x, runs.front().y, 0.0};
  const std::vector<Line> lines = ComputeUgRunHeights(runs);
  DistributeUgRunHeights(runs, lines, box_height);
  NormaliseUgRunLengths(runs, lines, box_width);
  for (UgTextRun& run : runs) {
    Zel_Point3D start{run.x, run.y, 0.0};
    st_rotate_point_about_axis(start, {pivot, kUnitZ, run.angle});
    run.x = start.x;
    run.y = start.y;
  }
}

// A run in the lettering of the annotation's own text, which fills the box.
UgTextRun ModelRun(const UgObjectRecord& record) {
  UgTextRun run = ReadUgPmiLettering(record).value_or(UgTextRun());
  run.x = record.point.x;
  run.y = record.point.y;
  run.z = 0.0;
  run.width = record.originX;
  run.size = record.originY;
  return run;
}

// The text objects stand in groups, and one can be listed more than once.
void AddRuns(RecordCursor& in, UgObjectRecord& record) {
  UgTextRun run = ModelRun(record);
  std::unordered_set<int32_t> shown;
  for (const UgTextRun& earlier : record.textRuns) shown.insert(earlier.id);
  for (size_t groups = CheckUgCount(in, in.Uint()); groups > 0; --groups) {
    in.SkipShorts();
    if (!in.Flag()) continue;
    for (size_t texts = CheckUgCount(in, in.Uint()); texts > 0; --texts) {
      in.SkipShorts();
      run.id = in.ObjectRef();
      if (shown.insert(run.id).second) record.textRuns.push_back(run);
    }
  }
}

}  // namespace

void Read_NOTE_appended_text(RecordCursor& in, UgObjectRecord& record) {
  ReadUgPmiHeader(in, record);
  ReadUgPmiRef(in);
  if (!in.Flag()) return;
  record.point = TransformUgViewPoint(record.point, record);
  AddRuns(in, record);
  if (record.textRuns.empty()) return;
  LayoutUgAppendedText(record.textRuns, record.originX, record.originY);
  record.textFactor = record.textRuns.front().spacing;
}

}  // namespace ostrel
