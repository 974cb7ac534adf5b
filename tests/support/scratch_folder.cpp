/*
 * Keeps the files of one test in a folder of its own under the system's temporary path. The
 * constructor claims the folder, both forms of writing go through the text one, and the destructor
 * removes the whole tree.
 */
#include "support/scratch_folder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace ostrel::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  do {
    // Creating a folder that already exists gives false, so a taken name leads to another draw;
    // other failures throw.
    path_ = fs::temp_directory_path() / ("ostrel-test-" + std::to_string(random()));
  } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
  // With an error code the removal does not throw, which a destructor must not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::Write(const fs::path& name, std::string_view text) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  // Binary mode keeps line feeds as they are. The unnamed stream closes at the end of the
  // statement, so the file is complete when its path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

fs::path ScratchFolder::Write(const fs::path& name, std::span<const std::uint8_t> bytes) const {
  return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
    // UTF-8 on every platform, copied unit by unit because its character type is not char.
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileText(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace ostrel::test
