// The fixture of the class readers' tests: a part of each level whose layouts differ, in both codings.

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "nx/records/read_object.h"
#include "support/loaded_part.h"

namespace ostrel::test {

inline std::vector<PartFormat> ReaderFormats() {
  std::vector<PartFormat> formats;
  for (const int32_t code : {40, 41, 44, 45, 48}) {
    formats.push_back({.format_code = code, .order = code % 2 ? ByteOrder::Big : ByteOrder::Little});
    if (code != 48) formats.push_back({.format_code = code, .packed = true});
  }
  return formats;
}

class ReaderTest : public ::testing::TestWithParam<PartFormat> {
 protected:
  ReaderTest() { AddPartTables(part); }

  // The first call builds the part, which cannot be changed afterwards.
  UgObjectRecord Read(const PartObject& object) {
    if (!loaded_) loaded_.emplace(part);
    return ReadUgObject(object.index());
  }

  // Values that a reader has to step over.
  static std::vector<int32_t> Fill(size_t count) { return std::vector<int32_t>(count, 300); }
  static RecordWriter& Floats(RecordWriter& out, const std::vector<double>& values) {
    for (const double value : values) out.Float(value);
    return out;
  }

  static RecordWriter& Tagged(RecordWriter& out, uint8_t tag, std::string_view text) {
    return out.Byte(tag).Int(static_cast<int32_t>(text.size())).Raw(text);
  }

  // The display block of a drafting annotation, and what follows it up to its point.
  RecordWriter& Anchored(PartObject& annotation) {
    RecordWriter& out = annotation.Display();
    if (nx3 && !nx5) out.Byte(0);
    if (nx3) out.Short(0);
    if (!nx3 || (nx5 && !nx6)) out.Byte(0);
    return out.Ref(a);
  }

  const bool packed = GetParam().packed;
  const bool nx3 = GetParam().format_code >= 41;
  const bool nx4 = GetParam().format_code >= 44;
  const bool nx5 = GetParam().format_code >= 45;
  const bool nx6 = GetParam().format_code >= 46;
  PartBuilder part{GetParam()};
  // Objects to be named.
  PartObject& a = part.Add("GROUP");
  PartObject& b = part.Add("GROUP");
  PartObject& c = part.Add("GROUP");

 private:
  std::optional<LoadedPart> loaded_;
};

inline std::string FormatName(const ::testing::TestParamInfo<PartFormat>& format) { return format.param.Name(); }

}  // namespace ostrel::test
