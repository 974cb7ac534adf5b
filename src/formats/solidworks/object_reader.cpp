// Choosing the configuration data, and reading its table of referenced files.
#include "formats/solidworks/object_reader.h"

#include <algorithm>
#include <unordered_set>

#include "formats/solidworks/contents.h"
#include "platform/encoding.h"
#include "util/text.h"

namespace ostrel {
namespace {

using KnownNames = std::unordered_set<std::wstring>;

// Moves behind the class name that opens the table. Gives the number of its entries, or a negative reading code.
int FindReferenceTable(SwObjectReader& reader) {
  // The search starts from the front each time, so the table is found again after a first check
  // has moved the position. Success leaves the position right behind the class name, where
  // ReadSolidWorksReferences begins.
  reader.position = 0;
  reader.FindAndPass("moExtObjectList_c");
  const int count = ByteView(reader.data).Read<std::uint16_t>(reader.position);
  if (count == 0) return static_cast<int>(SwReadingCode::NoReferences);
  const bool has_class = reader.FindAndPass(reader.release.code == 2005 ? "moCStringHandle_c" : "moObjFileDef_c");
  return has_class ? count : static_cast<int>(SwReadingCode::NotFound);
}

bool CheckSolidWorksObjectData(SwObjectReader& reader) {
  constexpr std::int64_t kNumberedMarkAt = 60;
  if (FindReferenceTable(reader) < 0) return false;
  reader.is_numbered = ByteView(reader.data).HasAt(kNumberedMarkAt, "\x0EL");
  return true;
}

// The first candidate is taken as it is stored, and the others are unpacked. When none has a table of references, data
// that could not be unpacked is kept all the same, so that reading it tells what it lacks.
SwReadingCode LoadFirstUsable(SwObjectReader& reader, SolidWorksStorage& document,
                              const std::vector<std::string>& candidates) {
  std::optional<SolidWorksScratchFile> output;
  bool is_unpacked = false;
  for (const std::string& name : candidates) {
    // Empty data means that nothing has been read yet, so the reader must arrive without data. If
    // the first stream yields nothing, the next one is read as stored too.
    if (reader.data.empty()) {
      reader.data = ReadContentsStream(document, name).value_or(Bytes());
    } else {
      if (!output) output = SolidWorksScratchFile::Make("_datatmp.tmp");
      if (!output) return SwReadingCode::NoUsableConfiguration;
      is_unpacked = ExtractContentsStream(document, name, output->path);
      if (std::optional<Bytes> bytes = platform::ReadWholeFile(output->path)) reader.data = std::move(*bytes);
    }
    if (CheckSolidWorksObjectData(reader)) return SwReadingCode::Done;
  }
  // A lone candidate is not unpacked, so it ends as Done even without a table, and
  // ReadSolidWorksReferences then gives the code.
  return is_unpacked ? SwReadingCode::NoUsableConfiguration : SwReadingCode::Done;
}

std::wstring ReadReferencePath(SwObjectReader& reader) {
  if (reader.is_unicode) {
    reader.FindAndPass(kSwUnicodeMark);
  } else {
    reader.Skip(4);
    if (reader.Byte() == 0) return {};
  }
  if (reader.Byte() == 0) {
    reader.Skip(1 + 15);
    if (!reader.Take(kSwUnicodeMark)) return {};
    // Passes a text of 16-bit characters: its count byte, two bytes for each character and nine
    // more. A count of 5 gives 1 + 10 + 9 = 20 bytes.
    reader.Skip(2 * reader.Byte() + 10);
  }
  return reader.ReadCountedText();
}

// The two texts can arrive in either role. Without a path, the name serves as the path. A path
// without an extension, such as "bolt" beside the name "D:\parts\bolt.SLDPRT", changes places with
// the name. The assembly test comes last because it needs the final path: .SLDASM ends in M,
// .SLDPRT does not.
SwReference MakeReference(const Zel_String& name, const Zel_String& path) {
  SwReference reference{.name = name, .path = path};
  if (path.Length() == 0) {
    reference = {.name = name.GetFileName(), .path = name};
  } else if (path.GetExtension().Length() == 0) {
    std::swap(reference.name, reference.path);
  }
  reference.is_assembly = reference.path.wide().ends_with(L'M') || reference.path.wide().ends_with(L'm');
  return reference;
}

// The mark must begin less than `reach` bytes ahead. The slice is two bytes longer, to hold all of
// a mark that begins at the last place: a reach of 32 spans 34 bytes and accepts offsets 0 to 31.
// On failure the position stays.
bool PassMarkWithin(SwObjectReader& reader, std::int64_t reach) {
  const auto mark =
      ByteView(reader.data).Slice(reader.position, reach + std::ssize(kSwUnicodeMark) - 1).Find(kSwUnicodeMark);
  if (mark) reader.Skip(*mark + std::ssize(kSwUnicodeMark));
  return mark.has_value();
}

// Adds the next reference whose name is new, if there is one. False at the end of the table.
bool ReadSolidWorksReference(SwObjectReader& reader, KnownNames& known, bool is_first) {
  while (reader.remaining() > 0) {
    if (!is_first && reader.is_unicode && !PassMarkWithin(reader, 32)) return false;
    const std::wstring name = reader.ReadCountedText();
    if (name.empty()) return true;
    // Numbered data keeps repeated names, because components follow the order of the references
    // and a dropped entry would shift the later ones.
    if (reader.is_numbered || !known.contains(name)) {
      reader.references.push_back(MakeReference(name, ReadReferencePath(reader)));
      known.emplace(reader.references.back().name.wide());
      return true;
    }
    reader.FindAndPass(kSwUnicodeMark);
    reader.Skip(2 * reader.Byte() + (reader.release.code == 2004 ? 32 : 0));
  }
  return false;
}

void PassReferenceEnd(SwObjectReader& reader) {
  // From 2004 on, each mark found 47 bytes ahead adds 46 bytes to the final 32, so one mark makes
  // 78. Older Unicode tables need no step, because the next call searches for the text mark.
  if (reader.release.code >= 2004) {
    while (reader.HasAt(47, "\xF6TC")) reader.Skip(46);
    reader.Skip(32);
  } else if (!reader.is_unicode) {
    reader.Skip(18);
  }
}

}  // namespace

void SwObjectReader::Skip(std::int64_t count) {
  position = std::clamp<std::int64_t>(position + count, 0, std::ssize(data));
}

bool SwObjectReader::Take(std::string_view mark) {
  if (!HasAt(0, mark)) return false;
  Skip(std::ssize(mark));
  return true;
}

bool SwObjectReader::FindAndPass(std::string_view mark) {
  position = ByteView(data).Find(mark, position).value_or(std::ssize(data));
  return Take(mark);
}

std::wstring SwObjectReader::ReadCountedText() {
  // The count byte gives characters, not bytes: 5 in Unicode means 10 bytes of text, and the
  // position moves by 11. Text cut off by the end of the data keeps its whole characters.
  const std::int64_t width = is_unicode ? 2 : 1, size = Byte() * width;
  const ByteView text = ByteView(data).Slice(position + 1, size);
  std::u16string units;
  for (std::int64_t at = 0; text.Holds(at, width); at += width)
    units += is_unicode ? text.Read<char16_t>(at) : text[at];
  Skip(1 + size);
  return platform::FromUtf16(units);
}

double SwObjectReader::ReadDouble() {
  const auto value = ByteView(data).Read<double>(position);
  Skip(sizeof value);
  return value;
}

// Names are compared as texts, so that those of three digits count as late ones; release 1997 relies on it.
SwRelease SwReleaseOf(std::string_view version_storage, int version) {
  constexpr int kLastOf1997 = 629, kFirstOfFiveDigits = 10000;
  SwRelease release{.code = 2003};
  // The number is tested as well because, as text, "10000" sorts before "1950" and would count as
  // 2001. The tests run from late to early and the first that holds decides: 2600 gives 2004,
  // while 2450 meets none and stays 2003.
  if (version >= kFirstOfFiveDigits || version_storage >= "_MO_VERSION_3331") {
    release = {.code = 2005, .sub_code = 2007};
  } else if (version_storage >= "_MO_VERSION_2791") {
    release = {.code = 2005};
  } else if (version_storage >= "_MO_VERSION_2500") {
    release = {.code = 2004};
  } else if (version_storage == "_MO_VERSION_2443") {
    release = {.code = 2004, .sub_code = 2004};
  } else if (version_storage <= "_MO_VERSION_1950") {
    release = {.code = 2001};
  }
  if (version <= kLastOf1997) release.code = 1997;
  release.version = version;
  return release;
}

SwReadingCode LoadSolidWorksObjectData(SwObjectReader& reader, const std::filesystem::path& path, int configuration) {
  std::optional<SolidWorksStorage> document = OpenSolidWorksStorage(path);
  if (!document) return SwReadingCode::NotFound;
  const std::vector<std::string> versions = ListSolidWorksEntries(*document, "", "_MO_VERSION");
  if (versions.empty()) return SwReadingCode::NotFound;
  reader.release = SwReleaseOf(versions.front(), GetSolidWorksVersion(*document));

  std::vector<std::string> candidates =
      ListSolidWorksEntries(*document, "Contents", reader.release.code == 1997 ? "Definition" : "Config-");
  if (candidates.empty()) return SwReadingCode::NotFound;
  // The exact name is needed here: a listing by the text "Config-1" would also give "Config-10".
  if (configuration != kEveryConfiguration) candidates = {"Config-" + std::to_string(configuration)};
  return LoadFirstUsable(reader, *document, candidates);
}

SwReadingCode ReadSolidWorksReferences(SwObjectReader& reader) {
  const int count = FindReferenceTable(reader);
  if (count < 0) return static_cast<SwReadingCode>(count);
  // The mark tells the width of the texts. Taking it here also consumes the mark of the first
  // entry, which is why that entry is read without a search for one.
  reader.is_unicode = reader.Take(kSwUnicodeMark);
  KnownNames known;
  // The count is only an upper limit. When the table ends sooner, the references gathered so far
  // are kept and the result is still Done.
  for (int i = 0; i < count && ReadSolidWorksReference(reader, known, i == 0); ++i) PassReferenceEnd(reader);
  return SwReadingCode::Done;
}

}  // namespace ostrel
