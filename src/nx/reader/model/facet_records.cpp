// The layouts of vertex and polygon records. Most of their fields are only stepped over; what they mean is not known.
#include "nx/reader/model/facet_records.h"

#include <utility>

#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

// Each record is read forward through one cursor, so every field that is stepped over counts: a
// wrong width or number shifts all that follows. For polygons, a head reader chosen by level and
// index width leaves the sizes in the topology, and ReadIndices then cuts the index list by them
// and puts back those it could fill. Vertex records are read on their own and give points.
constexpr uint8_t kListTag = 1;
constexpr uint8_t kStringTag = 3;
constexpr uint8_t kPackedEscape = 255;

using Width = UgFacetIndexWidth;

void SkipStrings(RecordCursor& in, int count) {
  for (int i = 0; i < count; ++i) {
    if (in.Byte() == kStringTag) in.Skip(in.Count(in.Int()));
  }
}

void SkipSignedInts(RecordCursor& in, size_t count = 1) { in.SkipItems(count, 4, GetPackedSignedIntSize); }

void SkipFlaggedSignedInts(RecordCursor& in) {
  if (in.Flag()) SkipSignedInts(in, in.Count(in.Int()));
}

// The file holds, for each polygon, the number of indices up to its end.
std::vector<size_t> ReadPolygonSizes(RecordCursor& in, bool flagged) {
  constexpr uint32_t kFirstFlag = 1U << 28;
  std::vector<size_t> sizes;
  int64_t previous = 0;
  for (size_t left = in.Count(in.Int()); left > 0; --left) {
    // A flagged end is read as unsigned, so that a set top bit does not make it negative.
    int64_t end = flagged ? int64_t{static_cast<uint32_t>(in.Uint())} : in.Int();
    // Above the first flag, the low 28 bits are the end: 0x10000007 becomes 7.
    if (flagged && end > kFirstFlag) end %= kFirstFlag;
    // Ends of 3, 7, 7 and 12 give sizes of 3, 4 and 5. An end that does not rise adds no polygon,
    // but the next one is still measured from it.
    if (end > 0 && end > previous) sizes.push_back(static_cast<size_t>(end - previous));
    previous = end;
  }
  return sizes;
}

std::vector<UgFacetColourRun> ReadColourRuns(RecordCursor& in) {
  std::vector<UgFacetColourRun> runs;
  if (in.Byte() != kListTag) return runs;
  // The stored number is halved to get the runs, so 8 stands for 4 of them.
  for (size_t left = in.Count(in.Int() / 2, 3); left > 0; --left) {
    const int32_t first_face = in.Int();
    in.SkipShorts();
    runs.push_back({first_face, in.Short()});
  }
  return runs;
}

void ReadOldHead(RecordCursor& in, Width width, int32_t level, UgFacetTopology& topology) {
  in.SkipShorts(2);
  in.SkipDoubles(11);
  in.Skip(1);
  in.SkipShorts();
  in.SkipInts();
  SkipStrings(in, 3);
  if (in.Flag()) in.SkipInts(in.Count(in.Int()));
  if (in.Byte() == kListTag) topology.polygon_sizes = ReadPolygonSizes(in, false);
  in.SkipInts(width == Width::Short && level == kUgLevelNx2 ? 12 : 11);
  in.SkipShorts(2);
  in.Skip(6);
}

void SkipBehindSizes(RecordCursor& in, bool without_colours) {
  // Without colours, two strings lie behind the sizes that otherwise come before the colour runs
  // in ReadNewHead.
  in.SkipInts(without_colours ? 1 : 2);
  in.Skip(1);
  in.SkipShorts();
  if (!without_colours) return;
  SkipStrings(in, 2);
  in.Skip(1);
  in.SkipInts();
}

void SkipBeforeIndices(RecordCursor& in, Width width, int32_t level) {
  // Below NX 3 only the Int width gets here, because ReadUgFacetTopology sends Short records of
  // that age to the old head.
  if (level < kUgLevelNx3 || (width == Width::Short && level > kUgLevelNx5)) return;
  if (level == kUgLevelNx3) {
    SkipSignedInts(in);
    in.SkipInts(12);
  } else {
    if (level == kUgLevelNx4) in.Skip(1);
    if (width == Width::Short) {
      SkipFlaggedSignedInts(in);
    } else {
      in.Skip(1);
    }
    in.SkipInts(level == kUgLevelNx4 ? 11 : 12);
    SkipSignedInts(in);
    if (level == kUgLevelNx4) in.SkipInts();
  }
  in.SkipShorts(2);
  in.Skip(7);
}

void ReadNewHead(RecordCursor& in, Width width, int32_t level, UgFacetTopology& topology) {
  const bool without_colours = width == Width::Int && level >= kUgLevelNx6;
  in.SkipShorts(2);
  in.SkipDoubles(13);
  in.SkipInts();
  SkipStrings(in, 1);
  if (!without_colours) {
    SkipStrings(in, 2);
    topology.colour_runs = ReadColourRuns(in);
    // A lone run of the Short width is dropped, so the topology counts as having no colours of its
    // own.
    if (width == Width::Short && topology.colour_runs.size() < 2) topology.colour_runs.clear();
  }
  if (in.Byte() == kListTag) {
    topology.polygon_sizes = ReadPolygonSizes(in, true);
    SkipBehindSizes(in, without_colours);
  }
  SkipBeforeIndices(in, width, level);
}

// The two top bits of an index, when both are set, are a flag.
int ReadIndex(RecordCursor& in, Width width) {
  if (in.packed() && in.PeekByte() == kPackedEscape) in.Skip(1);
  uint32_t index = 0;
  if (width == Width::Int) {
    index = static_cast<uint32_t>(in.Int());
  } else if (in.packed()) {
    // A packed Short index is two plain big-endian bytes, so it is taken from the image and the
    // cursor is moved by hand.
    index = static_cast<uint32_t>(ReadBigEndianUint16(in.image().bytes, in.position()));
    in.Skip(2);
  } else {
    index = static_cast<uint32_t>(in.Short());
  }
  const uint32_t flag = width == Width::Int ? 0xC0000000 : 0xC000;
  // One set bit is not enough: of two packed Short indices, 0xC005 gives 5, but 0x8005 stays
  // 32773.
  return static_cast<int>((index & flag) == flag ? index & ~flag : index);
}

void ReadIndices(RecordCursor& in, Width width, UgFacetTopology& topology) {
  // The sizes are taken out first, so that only polygons whose indices were all read get back in.
  const std::vector<size_t> sizes = std::exchange(topology.polygon_sizes, {});
  if (in.Byte() != kListTag) return;
  in.SkipInts();
  for (const size_t size : sizes) {
    const size_t start = topology.indices.size();
    for (size_t i = 0; i < size && !in.failed(); ++i) topology.indices.push_back(ReadIndex(in, width));
    // The indices of a polygon that was cut short are removed again, which keeps the sum of the
    // sizes equal to the number of indices. AddFaces relies on that when it splits them.
    if (in.failed()) return topology.indices.resize(start);
    topology.polygon_sizes.push_back(size);
  }
}

}  // namespace

std::vector<Zel_Point3D> ReadUgFacetPoints(RecordCursor in, UgFacetPrecision precision, int32_t level) {
  const bool is_double = precision == UgFacetPrecision::Double;
  in.SkipShorts(2);
  in.SkipDoubles(3);
  in.SkipInts(2);
  if (level >= (is_double ? kUgLevelNx3 : kUgLevelNx2)) {
    in.Skip(1);
    in.SkipInts();
    in.SkipShorts();
    if (level >= kUgLevelNx5) in.SkipInts();
    if (level >= kUgLevelNx6 && is_double) in.SkipInts();
  }
  in.SkipInts(4);
  if (in.Byte() != kListTag) return {};

  // The stored number counts coordinates, so 12 stands for 4 points.
  std::vector<Zel_Point3D> points(in.Count(in.Int() / 3, is_double && in.packed() ? 3 : 12));
  for (Zel_Point3D& point : points) {
    for (int axis = 0; axis < 3; ++axis) point[axis] = is_double ? in.Double() : in.Float();
  }
  return points;
}

UgFacetTopology ReadUgFacetTopology(RecordCursor in, Width width, int32_t level) {
  UgFacetTopology topology;
  // At NX 2 the two widths differ: Int records already have the new head, while Short ones keep
  // the old one until NX 3.
  const bool is_old = level < (width == Width::Int ? kUgLevelNx2 : kUgLevelNx3);
  (is_old ? ReadOldHead : ReadNewHead)(in, width, level, topology);
  ReadIndices(in, width, topology);
  return topology;
}

}  // namespace ostrel
