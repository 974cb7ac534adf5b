/*
 * Finds files for tests under three roots, of which the source and binary folders are macros fixed
 * at build time and the corpus folder is looked up on each call, and searches the whole corpus
 * tree afresh for each request.
 */
#include "support/locations.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFilesEndingIn(std::string_view tail) {
  const std::u8string ending(tail.begin(), tail.end());
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(CorpusFolder())) {
    if (entry.is_regular_file() && entry.path().generic_u8string().ends_with(ending)) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the first match repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

fs::path SourceFolder() { return OSTREL_SOURCE_FOLDER; }

fs::path BinaryFolder() { return OSTREL_BINARY_FOLDER; }

fs::path CorpusFolder() {
  if (const char* named = std::getenv("OSTREL_CORPUS")) return named;
  return SourceFolder().parent_path() / "shared" / "corpus";
}

std::vector<fs::path> CorpusFiles(std::string_view extension) { return CorpusFilesEndingIn(extension); }

fs::path CorpusFile(std::string_view tail) {
  // The slash ties the match to a whole path part, so "Top.prt" does not find "DeskTop.prt".
  const std::vector<fs::path> files = CorpusFilesEndingIn("/" + std::string(tail));
  if (files.empty()) throw std::runtime_error("not in the corpus: " + std::string(tail));
  return files.front();
}

}  // namespace ostrel::test
