// The reader session: its life, its layer tables and its counters.
#include "parasolid/ug_session.h"

#include <gtest/gtest.h>

#include <numeric>

#include "parasolid/transmit_kind.h"
#include "support/scratch_folder.h"
#include "util/type_code.h"

namespace ostrel::test {
namespace {

TEST(UgSessionTest, AComponentsSessionLeavesTheOuterOneAlone) {
  const ScopedUgSession outer(SourceFormat::UgPart);
  outer->workLayer = 7;
  outer->visibleLayers[3] = 1;
  outer->bodies = {11, 12};
  SessionSettings().QuietReceive = true;
  {
    // The inner session hides the outer one until the block ends: its layers, bodies and settings
    // start afresh, and the outer values are back afterwards.
    const ScopedUgSession inner(SourceFormat::Unknown);
    EXPECT_EQ(GetUgWorkLayer(), -1);
    EXPECT_EQ(GetUgVisibleLayers(), UgLayerFlags{});
    EXPECT_FALSE(GetUgSessionBodyCount());
    EXPECT_FALSE(SessionSettings().QuietReceive);
  }
  EXPECT_EQ(GetUgVisibleLayers().value()[3], 1);
  EXPECT_EQ(GetUgSelectableLayers().value()[3], 0);
  EXPECT_EQ(GetUgSessionBodyCount(), 2u);
  // With work layer 0 the tables count as absent, even though the flag set above is still stored.
  outer->workLayer = 0;
  EXPECT_FALSE(GetUgVisibleLayers());
}

TEST(UgSessionTest, DestroyingEndsTheTreeDump) {
  const ScratchFolder folder;
  OpenUgSession(SourceFormat::UgPart).treeDumpStream = platform::OpenFile(folder / "tree.xml", "wb");
  DestroyUgSession();
  // The second call finds no session and must do nothing; the closing tag stands in the file just
  // once.
  DestroyUgSession();
  EXPECT_EQ(FileText(folder / "tree.xml"), "</ROOT>\n");
  EXPECT_EQ(GetUgWorkLayer(), 0);
  EXPECT_FALSE(GetUgSelectableLayers());
}

TEST(UgSessionTest, AddsItsCountersByTypeCode) {
  const ScopedUgSession session(SourceFormat::UgPart);
  // Seven counters of 2 make 14, but the sum below is 13 with the 1 that was there before: 12 were
  // added, so one of the seven is not carried over. Four of them share the curve's type code,
  // which gives 8.
  for (const std::size_t counter : {3004, 3005, 3006, 3007, 3008, 5006, 10211}) session->counters[counter] = 2;
  std::vector<std::int32_t> statistics(1000);
  statistics[ZEL_TYPE_FDT] = 1;
  AddUgSessionStatistics(statistics);
  EXPECT_EQ(statistics[ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS], 8);
  EXPECT_EQ(statistics[ZEL_TYPE_FDT], 3);
  EXPECT_EQ(std::accumulate(statistics.begin(), statistics.end(), 0), 13);
}

TEST(TransmitKindTest, IsToldBehindTheTextHeaderOnly) {
  const ScratchFolder folder;
  const std::string header_end = "**END_OF_HEADER" + std::string(65, '*') + "\n";
  const auto kind = [&](const std::string& text) { return ReadUgTransmitKind(folder.Write("a.x_b", text)); };
  EXPECT_EQ(kind(header_end + "PS: TRANSMIT FILE (deltas)"), UgSectionType::Deltas);
  // The kind named in front of the header's end must be ignored, and the text behind it names
  // none.
  EXPECT_FALSE(kind("TRANSMIT FILE (partition)" + header_end + "PS: TRANSMIT FILE created by"));
  EXPECT_FALSE(ReadUgTransmitKind(folder / "missing"));
}

}  // namespace
}  // namespace ostrel::test
