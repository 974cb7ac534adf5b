// The transmit streams of the corpus, and how many entities each of its files is known to hold.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "platform/files.h"
#include "support/locations.h"

namespace ostrel::test {

struct CensusRow {
  std::filesystem::path file;
  std::array<int, 5> counts{};  // Sections, bodies, faces, edges, vertices.
};

// The first line is a heading and is dropped. Each further row is a file name up to a tab, so a
// name may hold blanks, followed by five counts.
inline std::vector<CensusRow> ReadCensus() {
  std::ifstream table(CorpusFolder() / "xt-census.tsv");
  std::vector<CensusRow> rows;
  std::string name;
  std::getline(table, name);
  // Reading the counts leaves the line end behind, and std::ws skips it so that it does not become
  // part of the next name.
  while (std::getline(table >> std::ws, name, '\t')) {
    // Going through u8string makes the path read the name as UTF-8 on each platform.
    rows.push_back({CorpusFolder() / std::u8string(name.begin(), name.end())});
    for (int& count : rows.back().counts) table >> count;
  }
  return rows;
}

inline Bytes SectionData(ByteView part, std::int64_t offset, ByteOrder order) {
  // The newest formats, which the converter does not read, flag a longer section header and store its length.
  const auto lead = part.Read<std::uint32_t>(offset, order);
  const std::int64_t header = (lead >> 24) == 0x40 ? part.Read<std::uint32_t>(offset + 8, order) : 8;
  // The low 24 bits of the first word are a gap between header and data. With a lead of 0x10 and
  // the 8-byte header, the data starts 24 bytes after the offset.
  const ByteView data = part.Slice(offset + header + (lead & 0xFFFFFF), part.Read<std::uint32_t>(offset + 4, order));
  // An x, 0x78, is the usual first byte of a zlib stream. Other data is returned as stored.
  if (data[0] != 'x') return data.Copy();
  // The inflated size is not stored, so 50 times the packed size is assumed. A stream that needs
  // more fails the check below.
  Bytes inflated(50 * data.span().size());
  auto size = static_cast<uLongf>(inflated.size());
  EXPECT_EQ(uncompress(inflated.data(), &size, data.span().data(), static_cast<uLong>(data.size())), Z_OK);
  inflated.resize(size);
  return inflated;
}

inline std::vector<Bytes> StreamsOf(const std::filesystem::path& file) {
  if (file.extension() == ".x_t") {
    const Bytes bytes = platform::ReadWholeFile(file).value();
    const ByteView view = bytes;
    // The text form is one stream, which starts on the line after the end of its header.
    return {view.From(view.Find("\n", view.Find("**END_OF_HEADER").value()).value() + 1).Copy()};
  }
  UgPartContext part;
  EXPECT_TRUE(LoadUgPart(part, file));
  std::vector<Bytes> streams;
  const std::vector<UgDirectoryEntry> entries = ReadUgDirectoryEntries(part).value();
  for (const UgDirectoryEntry& entry : entries) {
    using enum UgSectionType;
    if (entry.type == EndOfDirectory) break;
    if (entry.type == Solid || entry.type == Sheet || entry.type == Construction || entry.type == Partition) {
      streams.push_back(SectionData(part.part_data, entry.offset, part.byte_order));
    }
  }
  return streams;
}

}  // namespace ostrel::test
