#include "util/byte_view.h"

#include <gtest/gtest.h>

#include <limits>

namespace ostrel {
namespace {

constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
const Bytes kBytes{1, 2, 3, 4, 'a', 'b', 0, 'c'};

TEST(ByteView, ReadsBothByteOrders) {
  EXPECT_EQ(ByteView(kBytes).Read<std::uint32_t>(0), 0x04030201U);
  EXPECT_EQ(ByteView(kBytes).Read<std::uint32_t>(0, ByteOrder::Big), 0x01020304U);
  Bytes stored;
  AppendNumber<double>(stored, -2.5, ByteOrder::Big);
  EXPECT_EQ(stored.front(), 0xC0);
  EXPECT_EQ(ByteCursor(stored, ByteOrder::Big).F64(), -2.5);
}

TEST(ByteView, GivesNothingFromOutside) {
  const ByteView view(kBytes);
  for (const std::int64_t offset : {std::int64_t{-1}, std::int64_t{5}, kHuge, -kHuge}) {
    EXPECT_EQ(view.Read<std::uint32_t>(offset), 0U) << offset;
    EXPECT_FALSE(view.Holds(offset, 4)) << offset;
  }
  EXPECT_EQ(view.Slice(4, kHuge).TextBeforeZero(), "ab");
  EXPECT_TRUE(view.Slice(9, 1).empty());
  EXPECT_EQ(view.Find("c", 2), 7);
  EXPECT_EQ(view.Find("c", -1), std::nullopt);
}

TEST(ByteCursor, StopsAtTheEndAndStaysFailed) {
  ByteCursor in(kBytes);
  EXPECT_EQ(in.U16(), 0x0201);
  EXPECT_TRUE(in.CanHold(3, 2));
  EXPECT_FALSE(in.CanHold(kHuge, 8));
  EXPECT_FALSE(in.CanHold(-1));
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(in.F64(), 0);
  EXPECT_TRUE(in.at_end());
  EXPECT_TRUE(in.Seek(0));
  EXPECT_TRUE(in.Take(kHuge).empty());
  EXPECT_TRUE(in.failed());
}

}  // namespace
}  // namespace ostrel
