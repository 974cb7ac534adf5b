// The table of extensions, and the probes of a file's first bytes.
#include "formats/file_format.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "formats/compound/part_storage.h"
#include "util/byte_view.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Tells which CAD format a file holds by weighing its extension against markers in its first
// bytes. DetectFileFormat normalises the extension, looks it up in the table and then decides
// which probes may overrule or replace that answer, so the order of its tests is part of the
// result. The probes share ReadStart, which yields no bytes for a file that cannot be opened; a
// marker is then simply not found and the extension decides.
struct ExtensionRow {
  std::string_view extension;
  FileFormat format;
};

// The search compares exactly, so extensions must be in upper case with their dot. ".PRT" has no
// row on purpose of the lookup: several systems use it, and DetectFileFormat settles it by
// content.
constexpr ExtensionRow kExtensions[] = {
    {".SLDPRT", FileFormat::SolidWorks},
    {".SLDASM", FileFormat::SolidWorks},
    {".PAR", FileFormat::SolidEdge},
    {".ASM", FileFormat::SolidEdge},
    {".PSM", FileFormat::SolidEdge},
    {".PWD", FileFormat::SolidEdge},
    {".CGR", FileFormat::Cgr},
    {".XAS", FileFormat::ProE},
    {".DRW", FileFormat::ProE},
    {".XPR", FileFormat::ProE},
    {".JT", FileFormat::Jt},
    {".MODEL", FileFormat::CatiaV4},
    {".DLV", FileFormat::CatiaV4},
    {".EXP", FileFormat::CatiaV4},
    {".SESSION", FileFormat::CatiaV4},
    {".IPT", FileFormat::Inventor},
    {".IAM", FileFormat::Inventor},
    {".XMT_TXT", FileFormat::Parasolid},
    {".XMT_BIN", FileFormat::Parasolid},
    {".X_T", FileFormat::Parasolid},
    {".X_B", FileFormat::Parasolid},
    {".SAT", FileFormat::Acis},
    {".SAB", FileFormat::Acis},
    {".STP", FileFormat::Step},
    {".STEP", FileFormat::Step},
    {".IGS", FileFormat::Iges},
    {".IGES", FileFormat::Iges},
    {".VDA", FileFormat::Vda},
    {"._PD", FileFormat::Cadds},
    {"._DB", FileFormat::Cadds},
};

Bytes ReadStart(const Zel_String& path, std::size_t count) {
  const platform::File file = path.OpenFile("rb");
  Bytes start(file ? count : 0);
  // A file shorter than `count` gives a shorter array, so callers can tell from its size how much
  // was really there.
  if (file) start.resize(std::fread(start.data(), 1, count, file.get()));
  return start;
}

bool FirstLineHolds(const Zel_String& path, std::string_view marker) {
  constexpr std::size_t kLongestLine = 99;
  const Bytes start = ReadStart(path, kLongestLine);
  const std::string_view text = ByteView(start).TextBeforeZero();
  // Without a newline, find gives npos and substr keeps the whole text. A marker that ends beyond
  // byte 99 is not seen.
  return text.substr(0, text.find('\n')).find(marker) != std::string_view::npos;
}

constexpr bool IsDecimalDigit(char c) { return IsDigit(c); }

std::string FormatExtension(const Zel_String& path) {
  const std::string extension = path.GetExtension().narrow();
  // For "bracket.prt.12" the extension is ".12"; the digit behind the dot marks a version, so the
  // extension is taken again from "bracket.prt" and gives ".PRT". Only that first character is
  // tested.
  const bool is_version = extension.size() > 1 && IsDecimalDigit(extension[1]);
  return ToUpper(is_version ? path.GetFileName().GetExtension().narrow() : extension);
}

}  // namespace

FileFormat DetectFileFormat(const Zel_String& path) {
  if (path.Length() == 0) return FileFormat::Unknown;
  const std::string extension = FormatExtension(path);
  const auto row = std::ranges::find(kExtensions, extension, &ExtensionRow::extension);
  const FileFormat listed = row == std::end(kExtensions) ? FileFormat::Unknown : row->format;

  // Pro/ENGINEER files can carry an extension from the Solid Edge rows, such as ".ASM", so here
  // the marker outranks the table.
  if (listed == FileFormat::SolidEdge) return HasProEMarker(path) ? FileFormat::ProE : listed;
  // These return before any probe, so the file is not opened for them.
  if (listed == FileFormat::SolidWorks || listed == FileFormat::Cgr) return listed;
  // From here on the content outranks the table: a file with this marker is CATIA V5 even if its
  // extension is listed for another format or is unknown.
  if (HasCatiaV5Marker(path)) return extension == ".CATDRAWING" ? FileFormat::CatiaV5Drawing : FileFormat::CatiaV5;
  if (listed != FileFormat::Unknown) return listed;

  const std::string name = ToUpper(path.GetFileName().narrow());
  if (name == "_PD" || name == "_DB") return FileFormat::Cadds;
  if (extension != ".PRT") return FileFormat::Unknown;
  if (IsUgPartFile(path)) return FileFormat::UgPart;
  return HasProEMarker(path) ? FileFormat::ProE : FileFormat::Unknown;
}

bool IsUgPartFile(const Zel_String& path) {
  constexpr std::string_view kSignature = "UGII";
  constexpr std::int64_t kSignatureAt = 2, kSignatureBehindPrefixAt = 2562;
  constexpr std::size_t kProbeSize = kSignatureBehindPrefixAt + kSignature.size();
  const Bytes start = ReadStart(path, kProbeSize);
  // The probe needs 2562 + 4 = 2566 bytes. A shorter file is refused here, before either offset or
  // the storage is looked at.
  if (start.size() < kProbeSize) return false;
  const auto is_signed_at = [&](std::int64_t at) {
    return StartsWithNoCase(ByteView(start).From(at).text(), kSignature);
  };
  // The cheap comparisons stand first; the compound document is searched only when both fail.
  return is_signed_at(kSignatureAt) || is_signed_at(kSignatureBehindPrefixAt) || HasUgPartStorage(path.path());
}

bool HasCatiaV5Marker(const Zel_String& path) { return FirstLineHolds(path, "V5_CFV2"); }

bool HasProEMarker(const Zel_String& path) { return FirstLineHolds(path, "#UGC"); }

}  // namespace ostrel
