/*
 * Runs the calls of the tree dump in their nesting order, part around section around text, and
 * compares the file that results.
 */
#include "nx/reader/assembly/tree_dump.h"

#include <gtest/gtest.h>

#include "nx/partfile/part_context.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

TEST(TreeDump, NestsSectionsInPartsAndEndsWithItsSession) {
  const test::ScratchFolder folder;
  // No session is open yet, so this part must leave no trace in the dump.
  TreeDumpOpenPart("no session.prt");
  const ScopedUgPartContext part;
  part->section_table.push_back({.section_type = UgSectionType::Sheet, .body_type = UgSectionType::Sheet, .layer = 7});
  OpenUgSession(SourceFormat::UgPart);
  ASSERT_TRUE(TreeDumpOpen(folder / "dump"));
  TreeDumpOpenPart("folder/top.prt");
  TreeDumpOpenSection(0);
  TreeDumpWrite("a<&>\n", true);
  TreeDumpCloseSection();
  TreeDumpClosePart("folder/top.prt");
  // The root element is closed with the session, so the file is complete only after this.
  DestroyUgSession();

  std::string dump = test::FileText(folder / "dump");
  std::erase_if(dump, [](char c) { return c == '\n' || c == '\r'; });
  EXPECT_EQ(dump,
            "<ROOT><P_top><PART><TYPE>SURFACE</TYPE><STATUS>VISIBLE</STATUS><LEVEL>Level : 7</LEVEL>"
            "a&lt;&amp;&gt;</PART></P_top></ROOT>");
}

}  // namespace
}  // namespace ostrel
