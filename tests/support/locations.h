// Where tests find files: the repository, the built programs and the corpus of real files.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ostrel::test {

std::filesystem::path SourceFolder();

// The folder that holds the built library and programs.
std::filesystem::path BinaryFolder();

// The folder named by OSTREL_CORPUS, or ../shared/corpus beside the repository. Real files are not ours to ship, so
// it may be absent.
std::filesystem::path CorpusFolder();

// The corpus files with the given extension (".prt"), in a fixed order.
std::vector<std::filesystem::path> CorpusFiles(std::string_view extension);

// The first corpus file whose path ends in `tail` ("LAB5/Top.prt"). Throws when there is none.
std::filesystem::path CorpusFile(std::string_view tail);

}  // namespace ostrel::test

// Opens a test that reads real files.
#define SKIP_WITHOUT_CORPUS() \
  if (!std::filesystem::is_directory(::ostrel::test::CorpusFolder())) GTEST_SKIP() << "the corpus is absent"
