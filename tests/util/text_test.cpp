#include "util/text.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/scratch_folder.h"
#include "util/number_text.h"
#include "util/type_code.h"
#include "util/zel_exception.h"
#include "util/zel_string.h"

namespace ostrel {
namespace {

TEST(NumberText, WritesTheStatedExponentWidths) {
  EXPECT_EQ(FixedText(-0.125, 2), "-0.12");
  EXPECT_EQ(FixedText(std::numeric_limits<double>::lowest(), 100000).size(), 311U + kMostDecimals);
  EXPECT_EQ(ExponentText(1e15), "1.000000e+015");
  EXPECT_EQ(ExponentText(1e-300, 1, 2), "1.0e-300");
  EXPECT_EQ(GeneralText(2.75, 15), "2.75");
  EXPECT_EQ(GeneralText(1e20), "1e+020");
}

TEST(NumberText, ReadsWhatLeads) {
  EXPECT_EQ(ReadLeadingInt(" \t-12mm").value, -12);
  EXPECT_EQ(ReadLeadingInt("+-3").length, 0U);
  EXPECT_EQ(ReadLeadingInt("99999999999999999999999").value, std::numeric_limits<int>::max());
  EXPECT_EQ(ReadLeadingReal("+.5e1,7").value, 5);
  EXPECT_EQ(ReadLeadingReal("1e-999").value, 0);
  EXPECT_EQ(ParseReal("-1.5"), -1.5);
  for (const char* text : {"", "-", ".", "+ 0.1", "1.5x", "nan"}) EXPECT_EQ(ParseReal(text), std::nullopt) << text;
}

TEST(Text, KeepsTheFirstBlankAndIgnoresCase) {
  EXPECT_EQ(TrimTrailingBlanks("a b  "), "a b");
  EXPECT_FALSE(IsBlankText("   "));
  EXPECT_EQ(CompareNoCase("Abc", "aBC"), 0);
  EXPECT_EQ(CompareNoCase("abcd", "abc"), -1);
  EXPECT_TRUE(EndsWithNoCase("a.PRT", ".prt"));
  EXPECT_FALSE(EndsWithNoCase("t", ".prt"));
}

TEST(TypeCode, OnlyAssignedCodesHaveNames) {
  int named = 0;
  for (int code = -1; code < 1100; ++code) named += !TypeCodeName(code).empty();
  EXPECT_EQ(named, 404);
  EXPECT_EQ(TypeCodeName(100), "ZEL_TYPE_LINE");
}

TEST(ZelString, TellsNullFromEmpty) {
  Zel_String empty = L"";
  EXPECT_LT(Zel_String().Compare(empty), 0);
  EXPECT_LT(Zel_String().CompareNoCase(empty), 0);
  EXPECT_EQ(Zel_String().c_str(), nullptr);
  EXPECT_EQ(Zel_String().CountChar(L'a'), -1);
  empty += Zel_String();
  EXPECT_TRUE(empty.IsNULL());
}

TEST(ZelString, CutsOnlyInsideTheText) {
  Zel_String text = "abc";
  EXPECT_EQ(text.LeftThrough(2), "abc");
  EXPECT_EQ(text.RightAfter(2), L"");
  EXPECT_EQ(text.SubString(1, 3), "bc");
  for (const Zel_String& outside : {text.Left(3), text.RightFrom(-1), text.SubString(1, 4)}) {
    EXPECT_TRUE(outside.IsNULL());
  }
  EXPECT_EQ(text.Find(""), -1);
  EXPECT_EQ(text.CompareNoCaseN("ABX", 2), 0);
  EXPECT_THROW(text[4], Zel_Exception);
  char small[3];
  EXPECT_EQ(text.CopyNarrowTo(small), 3);
  EXPECT_STREQ(small, "ab");
  text.AppendInt(-1, true);
  EXPECT_EQ(text, "abc4294967295");
}

TEST(ZelString, SplitsWindowsPathsEverywhere) {
  const char* const cases[][5] = {{"D:\\dir\\sub\\file.tar.gz", "D:", "/dir/sub/", "file.tar", ".gz"},
                                  {"name", "", "", "name", ""},
                                  {"a.b/", "", "a.b/", "", ""}};
  for (const auto& [path, drive, directory, name, extension] : cases) {
    const Zel_String::PathParts parts = Zel_String(path).SplitPath();
    EXPECT_EQ(parts.drive, drive);
    EXPECT_EQ(parts.directory, directory);
    EXPECT_EQ(parts.name, name);
    EXPECT_EQ(parts.extension, extension);
  }
}

TEST(ZelString, ReachesFilesWhoseNamesHaveNoNarrowForm) {
  const test::ScratchFolder folder;
  folder.Write(u8"sub/图.prt", "12345");
  const Zel_String name = Zel_String(folder.path()) + L"\\sub\\图.prt";
  EXPECT_TRUE(name.IsExistingFile());
  EXPECT_EQ(name.GetFileSize(), 5);
  EXPECT_EQ(name.RemoveFile(), 0);
  EXPECT_EQ(name.GetFileSize(), 0);
  EXPECT_EQ(name.RemoveFile(), -1);

  const wchar_t lone_surrogate[] = {L'a', 0xD800, 0};
  char narrow[8];
  EXPECT_EQ(Zel_String::WideToNarrow(narrow, lone_surrogate), 0);
  EXPECT_STREQ(narrow, "a_");
}

}  // namespace
}  // namespace ostrel
