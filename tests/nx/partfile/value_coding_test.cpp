// The packed codings lead by lead, and the cursor over both codings.
#include "nx/partfile/value_coding.h"

#include <gmock/gmock.h>

#include "nx/partfile/record_cursor.h"
#include "support/part_builder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// Checks the packed number codings one lead byte at a time, then RecordCursor over fixed and
// packed data, and last the date format. ExpectLeads gives a decoder the lead and a fixed run of
// bytes behind it, so an expected value shows which of those bytes were used and what the lead
// added. The cursor tests write a layout with RecordWriter or spell out its bytes, and read it
// back in the same order. They also check where the cursor ends, since a wrong length shifts all
// that follows.
struct LeadCase {
  std::uint8_t lead;
  std::size_t size;
  std::int32_t value;
};

// The bytes behind the lead are 12 34 56 78 ...
void ExpectLeads(PackedDecoder decode, PackedSizer size, const std::vector<LeadCase>& cases) {
  for (const LeadCase& c : cases) {
    // The size follows from the lead alone and includes it, so a cursor can skip a value without
    // decoding it.
    EXPECT_EQ(size(c.lead), c.size) << int{c.lead};
    EXPECT_EQ(decode({c.lead, 0x123456789ABCDEF0}), c.value) << int{c.lead};
  }
}

// clang-format off
TEST(PackedCodingTest, Unsigned) {
  // Leads up to 127 stand for themselves less one. From 128 on, the low five bits go in front of
  // the bytes that follow: 159 is 0x9F, so 0x1F and 0x12 make 0x1F12.
  ExpectLeads(DecodePackedUint, GetPackedUintSize,
              {{0, 1, -1}, {127, 1, 126}, {128, 2, 0x12}, {159, 2, 0x1F12}, {160, 3, 0x1234}, {191, 3, 0x1F1234},
               {192, 4, 0x123456}, {223, 4, 0x1F123456}, {224, 5, 0x12345678}, {255, 5, 0x12345678}});
}

TEST(PackedCodingTest, Signed) {
  // Leads 144 to 159 are negative: the low four bits and the next byte form twelve bits, less
  // 0x1000. For 159 that is 0xF12 - 0x1000, or 0x12 - 0x100.
  ExpectLeads(DecodePackedSignedInt, GetPackedSignedIntSize,
              {{0, 1, -1}, {143, 2, 0xF12}, {144, 2, 0x12 - 0x1000}, {159, 2, 0x12 - 0x100}, {175, 3, 0xF1234},
               {176, 3, 0x1234 - 0x100000}, {207, 4, 0xF123456}, {208, 4, 0x123456 - 0x10000000},
               {223, 4, 0x123456 - 0x1000000}, {224, 5, 0x12345678}, {240, 2, 0x12}, {255, 5, 0x12345678}});
}

TEST(PackedCodingTest, Integer) {
  // Lead 159 takes two bytes though its neighbours 158 and 175 take three; 7936 is 0x1F00.
  ExpectLeads(DecodePackedInt, GetPackedIntSize,
              {{0, 1, -1}, {143, 2, 0xF12}, {144, 3, 0x1234}, {158, 3, 0xE1234}, {159, 2, 7936 + 0x12},
               {175, 3, 0xF1234}, {176, 4, 0x123456 - 0x10000000}, {207, 4, 0xF123456}, {208, 5, 0x12345678},
               {239, 5, 0x12345678}, {240, 2, 0x12}, {241, 3, 0x1234}, {242, 4, 0x123456}, {254, 4, 0xC123456},
               {255, 1, -1}});
}

TEST(PackedCodingTest, Short) {
  ExpectLeads(DecodePackedShort, GetPackedShortSize,
              {{0, 1, 0}, {1, 1, 0}, {127, 1, 126}, {191, 2, 0x3F12}, {192, 3, 0x1234}, {240, 2, 28672 + 0x12},
               {255, 3, 0x1234}});
  // The three-byte form holds 16 bits with a sign, so 0xFFFF is -1.
  EXPECT_EQ(DecodePackedShort({0xC0, ~std::uint64_t{0}}), -1);
}

TEST(PackedCodingTest, References) {
  // Leads 244 and 245 have five and six bytes behind them, of which the last four make the number:
  // 12 34 56 78 9A gives 0x3456789A.
  const std::vector<LeadCase> shared = {
      {0, 1, -1}, {143, 2, 0xF12}, {144, 3, 0x1234}, {175, 3, 0xF1234}, {190, 3, 0x1234}, {191, 3, 0x1234 - 0x10000},
      {223, 4, 0x1F123456}, {240, 2, 0x12}, {241, 3, 0x1234}, {242, 4, 0x123456}, {243, 5, 0x12345678},
      {244, 6, 0x3456789A}, {245, 7, 0x56789ABC}, {254, 2, 0x12}};
  ExpectLeads(DecodePackedShortRef, GetPackedRefSize, shared);
  ExpectLeads(DecodePackedLongRef, GetPackedLongRefSize, shared);
  // The two decoders part here: 255 is no object for the short form but the number 255 for the
  // long one.
  ExpectLeads(DecodePackedShortRef, GetPackedRefSize, {{159, 3, 0xF1234}, {224, 5, 0x12345678}, {255, 1, -1}});
  ExpectLeads(DecodePackedLongRef, GetPackedLongRefSize,
              {{145, 2, 0x12 - 3840}, {239, 4, 0x2F123456}, {255, 1, 255}});
}
// clang-format on

TEST(PackedCodingTest, Doubles) {
  // The top bit of the lead is the sign, as in 0x4F and 0xCF. The last three forms of 0.1 have to
  // give the very same double.
  const std::vector<std::pair<Bytes, double>> cases = {
      {{3}, 0.5},
      {{132}, -0.25},
      {{31}, 0.0},
      {{0x4F, 0xD9, 0x99, 0x9A}, 0.1},
      {{0xCF, 0xD9, 0x99, 0x9A}, -0.1},
      {{0x2F, 0xD9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}, 0.1},
      {{0xE0, 0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}, 0.1},
  };
  for (const auto& [bytes, value] : cases) {
    // The bytes of a packed double run from high to low even where the part is little-endian.
    RecordCursor in({bytes, ByteOrder::Little, true}, 0, bytes.size());
    EXPECT_EQ(in.Double(), value);
    EXPECT_TRUE(in.AtEnd() && !in.failed()) << value;
  }
}

TEST(RecordCursorTest, ReadsOneLayoutInEveryCoding) {
  for (const PartFormat& format : EveryPartFormat()) {
    SCOPED_TRACE(format.Name());
    RecordWriter out(format.coding());
    out.Short(300).Int(-70000).Int(5000).SignedInt(-1).Uint(0xA8010601).Float(1.5).Point(1, -0.3, 1e300).Text("note");
    const Bytes bytes = out.Count(2).Doubles({2, 7}).Ints({1, 100000}).Short(9).bytes();

    RecordCursor in({bytes, format.order, format.packed}, 0, bytes.size());
    EXPECT_EQ(in.Short(), 300);
    EXPECT_EQ(in.Int(), -70000);
    // Peek reads from a copy, so the same 5000 is there for the next call.
    EXPECT_EQ(in.Peek().Ref(), 5000);
    EXPECT_EQ(in.ObjectRef(), 5000);
    EXPECT_EQ(in.SignedInt(), -1);
    EXPECT_EQ(static_cast<std::uint32_t>(in.Uint()), 0xA8010601);
    EXPECT_EQ(in.Float(), 1.5);
    EXPECT_THAT(in.Point(), ElementsAre(1, -0.3, 1e300));
    EXPECT_TRUE(in.Flag());
    EXPECT_EQ(in.Text(in.Int()), "note");
    // Count writes a byte in front of the number, which the reader has to pass first.
    in.Skip(1);
    EXPECT_THAT(in.Doubles(in.Int()), ElementsAre(2, 7));
    in.SkipInts(2);
    EXPECT_EQ(in.UnsignedShort(), 9);
    EXPECT_TRUE(in.AtEnd() && !in.failed());
  }
}

TEST(RecordCursorTest, OneByteReferencesAreRelative) {
  const Bytes bytes = {64, 71, 0, 255, 0x80, 70, 255};
  RecordCursor in({bytes, ByteOrder::Little, true}, 0, bytes.size(), 100);
  // A one-byte lead gives itself less one, and 63 stands for the object itself: 71 is 100 + 70 -
  // 63 = 107. Behind 0x80 the number is absolute, so 70 stays 70.
  EXPECT_THAT(in.ObjectRefs(5), ElementsAre(100, 107, 36, -1, 70));
  EXPECT_EQ(in.Absolute(in.Int()), 36);
}

TEST(RecordCursorTest, OneByteReferencesReachSixtyFourObjectsBack) {
  // The one-byte form spans from 64 objects back to 63 on; the lead 255 is no link at all.
  const Bytes bytes = {1, 0, 0x80, 35, 127, 0x80, 164, 255};
  RecordCursor in({bytes, ByteOrder::Little, true}, 0, bytes.size(), 100);
  // Objects 36 and 163 are the last ones in reach; 35 and 164 take the two-byte absolute form.
  EXPECT_THAT(in.ObjectRefs(6), ElementsAre(37, 36, 35, 163, 164, -1));
  EXPECT_TRUE(in.AtEnd() && !in.failed());
}

TEST(RecordCursorTest, FailsAtTheEndOfThePartAndOnImpossibleCounts) {
  const Bytes bytes(10, 0xE1);
  for (const bool packed : {false, true}) {
    // The end given is far behind the ten bytes of data, which are the limit that counts.
    const RecordCursor start({bytes, ByteOrder::Big, packed}, 0, 1000);
    // Three bytes are left, too few for a fixed int of four and for the packed lead 0xE1, which
    // needs five.
    RecordCursor in = start.Peek(7);
    EXPECT_EQ(in.Int(), 0);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.position(), 10u);
    EXPECT_EQ(in.Double(), 0.0);
    in.SkipRefs(SIZE_MAX);
    EXPECT_TRUE(start.Peek(SIZE_MAX).failed());

    // Eleven values cannot lie in ten bytes even at one byte each.
    for (const std::int64_t count : {-1, 11, INT32_MAX}) {
      in = start;
      EXPECT_TRUE(in.Doubles(count).empty() && in.Text(count).empty() && in.failed());
    }
  }
}

TEST(DateTest, CountsDaysFromThreeAndTimeInSixSeconds) {
  EXPECT_EQ(FormatUgDate(3, 0), "Thu Jan  1 00:00:00 1970\n");
  // Day 11019 is 11016 days after 1 January 1970, and 14399 * 6 seconds is 86394, six short of a
  // day.
  EXPECT_EQ(FormatUgDate(11019, 14399), "Tue Feb 29 23:59:54 2000\n");
  EXPECT_EQ(FormatUgDate(2, 0), "Undefined date");
  EXPECT_EQ(FormatUgDate(30000, 0), "Undefined date");
}

}  // namespace
}  // namespace ostrel::test
