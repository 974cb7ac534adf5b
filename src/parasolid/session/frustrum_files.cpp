/*
 * Implements the kernel's file callbacks over a fixed table of streams. An open builds the file's
 * name from key, guise and format, checks that a stream is free, and puts the file into the table
 * only once its header has been skipped or written. Reads and writes then find it by stream number
 * and refuse it when the guise or the direction differs from the opening. The 8-bit opens widen
 * their key and share the code of the wide ones. The table, the schema folder and one line buffer
 * are shared by all calls without a lock.
 */
#include "parasolid/session/frustrum_files.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/encoding.h"
#include "platform/files.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

using Status = FrustrumStatus;

constexpr std::size_t kMaxOpenFiles = 32;
// Counts the characters of the whole name, with folder and extension.
constexpr std::size_t kMaxNameLength = 255;
constexpr int kNoStream = -1;

// Both the line that HeaderText writes first and the mark by which SkipHeader knows a header.
// Changing it would make the headers of existing files be read as data.
constexpr std::string_view kFirstHeaderLine =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************";
constexpr std::string_view kSecondHeaderLine =
    "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************";
constexpr std::string_view kEndOfHeader = "**END_OF_HEADER";
constexpr std::string_view kOwnHeaderItems =
    "MC=unknown;\nMC_MODEL=unknown;\nMC_ID=unknown;\nOS=unknown;\nOS_RELEASE=unknown;\n"
    "FRU=sdl_parasolid_customer_support;\nAPPL=parasolid_acceptance_tests;\nSITE=unknown;\nUSER=unknown;\n";

// How a guise or a format shows in a file's name and in its header.
struct Naming {
  std::wstring_view extension;
  std::string_view header_name = "unknown";
};

// The rows follow the order of FileGuise from Rollback on, so a new guise must be added at the
// same place in both.
Naming NamingOf(FileGuise guise) {
  constexpr auto kGuises = std::to_array<Naming>({
      {L"", "rollback"},
      {L".n", "snapshot"},
      {L".j", "journal"},
      {L".x", "transmit"},
      {L".xmt", "unknown"},
      {L".s", "schema"},
      {L".l", "licence"},
      {L".p", "transmit_partition"},
      {L".d", "transmit_deltas"},
  });
  // A guise that lies before Rollback wraps round to a huge index and gets the nameless default,
  // like one beyond the table.
  const std::size_t index = static_cast<std::size_t>(guise) - static_cast<std::size_t>(FileGuise::Rollback);
  return index < kGuises.size() ? kGuises[index] : Naming{};
}

Naming NamingOf(TransmitFileFormat format) {
  if (format == TransmitFileFormat::Binary) return {L"_b", "binary"};
  return format == TransmitFileFormat::Text ? Naming{L"_t", "text"} : Naming{};
}

struct OpenFile {
  platform::File file;  // Null in a free slot.
  // Set only for a file being written, where FFCLOS needs it to delete an abandoned one.
  std::filesystem::path path;
  FileGuise guise = FileGuise::Transmit;
  TransmitFileFormat format = TransmitFileFormat::Binary;
  bool writing = false;
};

struct FileTable {
  std::filesystem::path schema_folder;
  std::array<OpenFile, kMaxOpenFiles> slots;  // Stream n is slot n - 1.
  // The buffer of ReadLine, shared by all streams. It keeps the largest size it has reached until
  // FSTOP.
  std::string line;
};

FileTable& Files() {
  static FileTable table;
  return table;
}

OpenFile* FindFile(int stream) {
  // Stream 0 and the -1 of a failed open wrap round to huge values here, so the one comparison
  // below refuses them too.
  const std::size_t slot = static_cast<std::size_t>(stream) - 1;
  return slot < kMaxOpenFiles && Files().slots[slot].file ? &Files().slots[slot] : nullptr;
}

// 0 when all are taken.
int LowestFreeStream() {
  for (int stream = 1; stream <= static_cast<int>(kMaxOpenFiles); ++stream) {
    if (FindFile(stream) == nullptr) return stream;
  }
  return 0;
}

// The caller must have made sure that a stream is free, since the 0 of a full table would index
// outside it.
int Keep(OpenFile open) {
  const int stream = LowestFreeStream();
  Files().slots[static_cast<std::size_t>(stream) - 1] = std::move(open);
  return stream;
}

// A file's name without its extension.
std::wstring StemOf(FileGuise guise, std::wstring_view key, bool reading) {
  std::wstring stem(key);
  if (guise != FileGuise::Schema) return stem;
  for (wchar_t& letter : stem) {
    // Schema keys are put into lower case only for reading, and only the letters A to Z. A file
    // being written keeps the case of its key.
    if (reading && letter >= L'A' && letter <= L'Z') letter += L'a' - L'A';
  }
  const std::wstring folder = platform::WideText(SchemaFolder());
  // The folder is left away when the joined name would reach 255 characters. With a folder of 200,
  // a key of 53 gives 254 and is joined, while a key of 54 is used alone. The extension is not
  // counted yet.
  return folder.size() + 1 + stem.size() < kMaxNameLength ? folder + L'\\' + stem : stem;
}

std::wstring NameOf(std::wstring stem, FileGuise guise, TransmitFileFormat format) {
  stem += NamingOf(guise).extension;
  // OldTransmit has an extension that is complete without the format; the others join both, as
  // ".x" and "_b" give ".x_b".
  if (guise != FileGuise::OldTransmit) stem += NamingOf(format).extension;
  return stem;
}

// The 8-bit opens know the schema folder only by its 8-bit name.
std::wstring WidenKey(FileGuise guise, std::string_view key) {
  if (guise == FileGuise::Schema) SchemaFolder() = platform::ToPath(platform::NarrowText(SchemaFolder()));
  return platform::Widen(key);
}

// An empty read looks the same at the end of the file and after an error, and only the stream's
// own flag tells them apart.
Status ReadFailure(std::FILE* file) { return std::feof(file) != 0 ? Status::EndOfFile : Status::ReadFailed; }

// The line stays valid until the next one is read.
Status ReadLine(std::FILE* file, std::size_t max_length, std::string_view& line) {
  std::string& buffer = Files().line;
  if (buffer.size() <= max_length) buffer.resize(max_length + 1);
  // fgets counts the closing null, hence the one more. A longer line comes in pieces over several
  // calls, and only the last piece has the line feed.
  if (std::fgets(buffer.data(), static_cast<int>(max_length + 1), file) == nullptr) return ReadFailure(file);
  line = buffer.c_str();
  return Status::Ok;
}

// Leaves the file at the first byte of data. A file that does not begin with the known first line
// has no header and is read from its start. A header without its end line runs into the end of the
// file, and the open fails with that status.
Status SkipHeader(std::FILE* file) {
  constexpr std::size_t kMaxLine = 287;
  for (bool is_first = true;; is_first = false) {
    std::string_view line;
    if (const Status status = ReadLine(file, kMaxLine, line); status != Status::Ok) return status;
    if (line.starts_with(kEndOfHeader)) return Status::Ok;
    // A file from Windows keeps its carriage returns elsewhere.
    if (is_first && line.substr(0, line.find_first_of("\r\n")) != kFirstHeaderLine) {
      std::rewind(file);
      return Status::Ok;
    }
  }
}

std::string HeaderText(FileGuise guise, TransmitFileFormat format, std::string_view kernel_items) {
  std::string text;
  text.append(kFirstHeaderLine).append("\n").append(kSecondHeaderLine).append("\n**PART1;\n").append(kOwnHeaderItems);
  text.append("FORMAT=").append(NamingOf(format).header_name).append(";\nGUISE=").append(NamingOf(guise).header_name);
  text.append(";\nKEY=key;\nFILE=name;\nDATE=unknown;\n**PART2;\n");
  // Puts each of the kernel's items on a line of its own. Text after the last ';' is dropped:
  // "A=1;B=2;C" gives the lines "A=1;" and "B=2;".
  for (std::size_t end = kernel_items.find(';'); end != std::string_view::npos; end = kernel_items.find(';')) {
    text.append(kernel_items.substr(0, end + 1)).append("\n");
    kernel_items.remove_prefix(end + 1);
  }
  // The end line is filled with asterisks to the length of the first line.
  text.append("**PART3;\n").append(kEndOfHeader).append(kFirstHeaderLine.size() - kEndOfHeader.size(), '*');
  return text.append("\n");
}

Status OpenForReading(FileGuise guise, TransmitFileFormat format, std::wstring_view key, bool skip_header,
                      bool is_narrow, int& stream) {
  stream = kNoStream;
  // Tested before any file is touched, because Keep relies on a free stream.
  if (LowestFreeStream() == 0) return Status::OpenFailed;
  const std::wstring stem = StemOf(guise, key, true);
  std::wstring name = NameOf(stem, guise, format);
  if (name.size() > kMaxNameLength) return Status::BadName;

  const char* mode = format == TransmitFileFormat::Binary ? "rb" : "r";
  platform::File file = platform::OpenFile(platform::StoredPath(name), mode);
  if (is_narrow) {
    // The name is replaced within the call, so that the report below names the file that was tried
    // last.
    if (!file) file = platform::OpenFile(platform::StoredPath(name = stem + L".sch_txt"), mode);
    WriteReadReportLine((file ? "OK Find Schema : " : "Don't find Schema : ") + platform::Narrow(name));
  }
  if (!file) return Status::NotFound;

  const Status status = skip_header ? SkipHeader(file.get()) : Status::Ok;
  // The path stays empty, as a file that is only read is never deleted. If the header could not be
  // skipped, nothing enters the table and the stream stays -1.
  if (status == Status::Ok) stream = Keep({std::move(file), {}, guise, format, false});
  return status;
}

}  // namespace

std::filesystem::path& SchemaFolder() { return Files().schema_folder; }

FrustrumStatus StartFrustrum() {
  // Closes what an earlier run left open. The schema folder is kept, so it may be set before the
  // start.
  Files().slots = {};
  return Status::Ok;
}

FrustrumStatus AbortFrustrum() { return Status::Ok; }

FrustrumStatus FSTOP() {
  // The folder is copied into the new table before the old one is overwritten, so it outlives the
  // stop.
  Files() = {.schema_folder = SchemaFolder()};
  return Status::Ok;
}

FrustrumStatus FFOPRD(FileGuise guise, TransmitFileFormat format, std::string_view key, bool skip_header, int& stream) {
  return OpenForReading(guise, format, WidenKey(guise, key), skip_header, true, stream);
}

FrustrumStatus PKF_Unicode_open_read(FileGuise guise, TransmitFileFormat format, std::wstring_view key,
                                     bool skip_header, int& stream) {
  return OpenForReading(guise, format, key, skip_header, false, stream);
}

FrustrumStatus FFOPWR(FileGuise guise, TransmitFileFormat format, std::string_view key, std::string_view header,
                      int& stream) {
  return PKF_Unicode_open_write(guise, format, WidenKey(guise, key), header, stream);
}

FrustrumStatus PKF_Unicode_open_write(FileGuise guise, TransmitFileFormat format, std::wstring_view key,
                                      std::string_view header, int& stream) {
  stream = kNoStream;
  if (LowestFreeStream() == 0) return Status::OpenFailed;
  const std::wstring name = NameOf(StemOf(guise, key, false), guise, format);
  if (name.size() > kMaxNameLength) return Status::BadName;

  OpenFile open{.path = platform::StoredPath(name), .guise = guise, .format = format, .writing = true};
  // Binary mode for text files too, so that line feeds are written as they are on every platform.
  open.file = platform::OpenFile(open.path, "wb");
  if (!open.file) return Status::OpenFailed;
  // The flush brings a full disk or a similar failure to light here, before the kernel gets a
  // stream.
  if (!platform::Write(open.file.get(), HeaderText(guise, format, header)) || std::fflush(open.file.get()) != 0) {
    return Status::WriteFailed;
  }
  stream = Keep(std::move(open));
  return Status::Ok;
}

FrustrumStatus FFREAD(FileGuise guise, int stream, std::span<char> buffer, std::size_t& count) {
  count = 0;
  const OpenFile* open = FindFile(stream);
  if (open == nullptr || open->guise != guise || open->writing) return Status::Unspecified;
  // A text read into a buffer of at most one character goes this way too, without looking for
  // lines.
  if (open->format == TransmitFileFormat::Binary || buffer.size() <= 1) {
    count = std::fread(buffer.data(), 1, buffer.size(), open->file.get());
    // Fewer bytes than asked for are still a success, with `count` telling how many. The end of
    // the file is reported only when nothing came.
    return count > 0 ? Status::Ok : ReadFailure(open->file.get());
  }
  std::string_view line;
  const Status status = ReadLine(open->file.get(), buffer.size(), line);
  // Copied without a closing null. With a buffer of 80, a line of 100 characters and its line feed
  // come as 80 and then 21. After a failed read the line is empty and the count is 0.
  count = line.copy(buffer.data(), buffer.size());
  return status;
}

FrustrumStatus FFWRIT(FileGuise guise, int stream, std::string_view data) {
  const OpenFile* open = FindFile(stream);
  if (open == nullptr || open->guise != guise || !open->writing) return Status::Unspecified;
  // Text ends at its first null character, and without one it is written whole. A single character
  // is written as it is, even a null.
  if (open->format != TransmitFileFormat::Binary && data.size() > 1) data = data.substr(0, data.find('\0'));
  if (!platform::Write(open->file.get(), data)) return Status::WriteFailed;
  // A journal is flushed after every write, so that its entries have left the process's buffer if
  // the program ends abruptly.
  if (guise == FileGuise::Journal) std::fflush(open->file.get());
  return Status::Ok;
}

FrustrumStatus FFCLOS(int stream, CloseAction action) {
  OpenFile* slot = FindFile(stream);
  if (slot == nullptr) return Status::CloseFailed;
  // The entry is moved out of the table before anything can fail, which frees the stream on every
  // path below.
  OpenFile open = std::exchange(*slot, {});
  if (!platform::Close(std::move(open.file))) return Status::CloseFailed;
  // Only after the close, since Windows does not normally delete a file that is still open. A file
  // that was opened for reading is kept even when it is abandoned.
  if (open.writing && action == CloseAction::Abandon && !platform::RemoveFile(open.path)) return Status::CloseFailed;
  return Status::Ok;
}

}  // namespace ostrel
