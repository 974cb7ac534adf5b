// The records of the components, whose layout differs from release to release, and the search for their files.
#include "formats/solidworks/components.h"

#include <cmath>
#include <span>
#include <string>
#include <unordered_map>

#include "runtime/reports.h"
#include "util/text.h"

namespace ostrel {
namespace {

using namespace std::string_view_literals;

// Reads the component records of a SolidWorks assembly and finds a file and a placement for each.
// ReadSolidWorksComponents loads the object data and the references, settles the references'
// paths, walks the records and finally searches for the files. All record readers share the
// SwObjectReader and its position, so they work only in the order of ReadComponentPlacements:
// name, gap, placement, configuration. A placement holds three axes in elements 0 to 8, the origin
// from 9 and the scale at 12.
constexpr std::size_t kOriginAt = 9, kScaleAt = 12;

Zel_String FolderOf(const Zel_String& path) { return path.GetDrive() + path.GetDirectory(); }

void ResolveReferencePaths(std::vector<SwReference>& references, const Zel_String& document) {
  for (SwReference& reference : references) {
    const Zel_String extension = reference.is_assembly ? ".sldasm" : ".sldprt";
    const Zel_String file_name = reference.path.GetFileName();
    const Zel_String by_name = FolderOf(document) + reference.name + extension;
    const Zel_String by_file_name = FolderOf(document) + file_name + extension;
    // The stored name is kept as the alias before `name` may change below, because the component
    // records can still use it.
    reference.alias = reference.name;
    // The recorded path comes first, then the document's folder with the reference's name, then
    // with the file's name. If none exists, the path stays as recorded.
    if (reference.path.IsExistingFile()) {
      reference.name = file_name;
    } else if (by_name.IsExistingFile()) {
      reference.path = by_name;
    } else if (by_file_name.IsExistingFile()) {
      reference.path = by_file_name;
      reference.name = file_name;
    }
  }
}

// A part that is saved out of an assembly takes the assembly's name, or the start of it, in front of its own; the
// shortest start is none, so that only the "_" is left.
std::optional<Zel_String> FindFileWithAssemblyPrefix(const Zel_String& document, const Zel_String& component) {
  const Zel_String rest = "_" + component.GetFileName() + component.GetExtension();
  // For the document "pump" and the component "bolt.sldprt" this tries "pump_bolt.sldprt",
  // "pum_bolt.sldprt" and so on down to "_bolt.sldprt". The longest match wins.
  for (std::wstring prefix(document.GetFileName().wide());; prefix.pop_back()) {
    const Zel_String candidate = FolderOf(document) + prefix + rest;
    if (candidate.IsExistingFile()) return candidate;
    // Tested after the candidate, so that the empty prefix gets its turn, and before pop_back,
    // which must not run on an empty string.
    if (prefix.empty()) return std::nullopt;
  }
}

Zel_String ResolveComponentFile(const Zel_String& document, const Zel_String& path) {
  const Zel_String::PathParts parts = path.SplitPath();
  // The new name stays in the component's own folder and is returned without a look whether the
  // file exists.
  if (parts.extension.CompareNoCase(".PRT") == 0) return FolderOf(path) + parts.name + ".SLDPRT";
  if (path.IsExistingFile()) return path;
  Zel_String beside = FolderOf(document) + parts.name + parts.extension;
  if (beside.IsExistingFile()) return beside;
  // What becomes of an e with an acute accent when a name passes through the console's code page.
  beside.ReplaceChar(L'\xE9', L'\xDA');
  if (beside.IsExistingFile()) return beside;
  // When the last search fails too, the caller gets the path it passed in, not one of the names
  // tried here.
  return FindFileWithAssemblyPrefix(document, path).value_or(path);
}

// "bracket-3" is an instance of "bracket".
std::wstring_view WithoutInstanceSuffix(std::wstring_view name) {
  // Drops the last character, so "a1" gives "a". The test for an empty name keeps size() - 1 from
  // wrapping round.
  if (name.size() <= 2) return name.substr(0, name.empty() ? 0 : name.size() - 1);
  // The last dash counts, so "left-arm-2" gives "left-arm".
  const std::size_t dash = name.rfind(L'-');
  return name.substr(0, dash != std::wstring_view::npos && dash > 1 ? dash : 1);
}

// Finds the reference that a component record means, by position or by name. It keeps pointers
// into the reader's references, so that list must not be changed or resized while the index is in
// use, and the reader must outlive it.
class ReferenceIndex {
 public:
  explicit ReferenceIndex(const SwObjectReader& reader) : reader_(reader) {
    for (const SwReference& reference : reader.references) {
      // emplace does not replace an entry, so when two references share a name the earlier one is
      // found.
      by_name_.emplace(Key(reference.name), &reference);
      by_name_.emplace(Key(reference.alias), &reference);
    }
  }

  // The reference of the component with this name and running number, or null.
  const SwReference* FindReferenceIndex(std::wstring_view instance_name, std::size_t number) const {
    // In numbered documents the name is ignored and the number is a position in the list of
    // references.
    if (reader_.is_numbered) return number < reader_.references.size() ? &reader_.references[number] : nullptr;
    const Zel_String name{std::wstring(WithoutInstanceSuffix(instance_name))};
    const auto found = by_name_.find(Key(name));
    if (found == by_name_.end()) return nullptr;
    if (found->second->path.Length() > 0) return found->second;
    WriteTraceLine("Unable to find file : " + name.narrow() + "  ");
    return nullptr;
  }

 private:
  // Stored and looked-up names both pass through here, which makes the comparison ignore case.
  static std::string Key(const Zel_String& name) { return ToUpper(name.narrow()); }

  const SwObjectReader& reader_;
  std::unordered_map<std::string, const SwReference*> by_name_;
};

// The bytes that stand in front of the name of every component. The position stays before the first of them.
std::string FindComponentTag(SwObjectReader& reader) {
  constexpr std::int64_t kClassTagSize = 2, kStepBack = 10;
  std::int64_t size = kClassTagSize;
  if (reader.is_unicode) {
    reader.FindAndPass(kSwUnicodeMark);
    size += std::ssize(kSwUnicodeMark);
  }
  // Where the mark is used, the position is behind it, so going back by `size` takes in the two
  // bytes in front of the mark and the mark itself.
  const std::string tag(ByteView(reader.data).Slice(reader.position - size, size).text());
  // Without this step back, the search for the tag would start behind the first component's tag
  // and miss that component.
  reader.Skip(-kStepBack);
  return tag;
}

// From the end of a component's name to its placement. Gives the name that newer records hold on the way.
std::wstring PassToPlacement(SwObjectReader& reader) {
  constexpr int kFirstVersionOf2013 = 6000;
  const SwRelease& release = reader.release;
  std::wstring name;
  // These records have a layout of their own and need none of the corrections at the end.
  if (release.version >= kFirstVersionOf2013) {
    reader.Skip(71 + std::ssize(kSwUnicodeMark));
    name = reader.ReadCountedText();
    reader.Skip(57);
    return name;
  }

  bool is_long = false, is_longer = false;
  if (release.code == 1997) {
    reader.Skip(36);
  } else if (release.code == 2001) {
    reader.Skip(64);
  } else if (release.code == 2003) {
    reader.Skip(66);
    // The byte counts units of two bytes: a value of 5 makes the skip 2 * 5 + 15 = 25.
    reader.Skip(2 * reader.Byte() + 15);
    if (reader.Byte() != 1) reader.Skip(1);
  } else {
    reader.Skip(63);
    // The mark's place reveals the variant. If it stands 4 bytes further on, those are skipped and
    // it is then found at 0; if it is at neither place, 6 bytes are assumed in front of it.
    is_long = reader.HasAt(4, kSwUnicodeMark);
    if (is_long) reader.Skip(4);
    is_longer = !reader.HasAt(0, kSwUnicodeMark);
    reader.Skip((is_longer ? 6 : 0) + std::ssize(kSwUnicodeMark));
    name = reader.ReadCountedText();
    reader.Skip(std::ssize(kSwUnicodeMark));
    reader.Skip(2 * reader.Byte() + 20 + (release.code == 2005 ? 13 : 0));
  }

  // Takes back the 6 bytes added above, as the tail of the longer variant is that much shorter.
  if (is_longer) reader.Skip(-6);
  if (release.sub_code == 2004) reader.Skip(-4);
  // Adds 13 bytes, except for release code 2005, where it is 12 in the longer variant and nothing
  // otherwise.
  if (release.sub_code == 2007) reader.Skip(release.code != 2005 ? 13 : is_longer ? 12 : 0);
  if (is_long) reader.Skip(2);
  // The result is ignored because these bytes are optional. The sv suffix matters: as a plain C
  // string the text would end at its first zero and be empty.
  reader.Take("\0\0\0\0\xFF\xFF\xFF\xFF"sv);
  return name;
}

// False when no more than `spare` bytes would remain behind the values.
bool ReadDoubles(SwObjectReader& reader, std::span<double> values, std::int64_t spare = 0) {
  // Tested before the first read, so a failure leaves the values untouched. Nine values with one
  // spare byte need more than 9 * 8 + 1 = 73 bytes.
  if (reader.remaining() <= std::ssize(values) * 8 + spare) return false;
  for (double& value : values) value = reader.ReadDouble();
  return true;
}

// In a record of a layout that we do not know, other bytes stand in the place of these numbers.
bool IsRotation(const ListedPlacement& placement) {
  constexpr double kTolerance = 1e-3;
  // Each axis multiplied by itself must give 1 and by another axis 0, within the tolerance.
  // Handedness is not tested, so a mirrored frame passes.
  for (std::size_t a = 0; a < kOriginAt; a += 3) {
    for (std::size_t b = a; b < kOriginAt; b += 3) {
      double dot = 0;
      for (std::size_t i = 0; i < 3; ++i) dot += placement[a + i] * placement[b + i];
      // Written as a negated "less than" so that a NaN, which fails every comparison, is refused
      // as well.
      if (!(std::abs(dot - (a == b ? 1 : 0)) < kTolerance)) return false;
    }
  }
  return true;
}

// Zero, negative numbers and NaN fail the first comparison.
bool IsScale(double scale) { return scale > 1e-9 && scale < 1e9; }

SwReadingCode ReadPlacement(SwObjectReader& reader, ListedPlacement& placement) {
  const std::span<double> values(placement);
  if (reader.Byte(-1) != 1) reader.Skip(1);
  const bool is_turned = reader.Byte() == 1;
  reader.Skip(1);
  // The nine numbers are stored only when the flag is set. Otherwise nothing is read and the axes
  // keep the identity that the component started with.
  if (is_turned && !(ReadDoubles(reader, values.first(kOriginAt), 1) && IsRotation(placement))) {
    return SwReadingCode::BadRotation;
  }
  if (!ReadDoubles(reader, values.subspan(kOriginAt, 3))) return SwReadingCode::BadTranslation;
  if (!ReadDoubles(reader, values.last(1)) || !IsScale(values.back())) return SwReadingCode::BadScale;
  return SwReadingCode::Done;
}

std::wstring ReadConfigurationText(SwObjectReader& reader) {
  constexpr std::int64_t kBoundsSize = 10 * 8;
  reader.Skip(1);
  // The block of ten doubles is there only when the flag byte is 1.
  if (reader.Take("\x01")) reader.Skip(kBoundsSize);
  reader.Skip(10);
  return reader.Take(kSwUnicodeMark) ? reader.ReadCountedText() : std::wstring();
}

// Carries the inner axes and origin through the outer axes, then adds the outer origin. With outer
// axes x = (0, 1, 0) and y = (-1, 0, 0) and outer origin (10, 0, 0), the inner origin (1, 0, 0)
// becomes (10, 1, 0).
ListedPlacement Compose(const ListedPlacement& outer, const ListedPlacement& inner) {
  ListedPlacement result{};
  for (std::size_t i = 0; i < 3; ++i) {
    result[kOriginAt + i] = outer[kOriginAt + i];
    // The bound is inclusive because the origin, at 9, is transformed like a fourth row.
    for (std::size_t row = 0; row <= kOriginAt; row += 3) {
      for (std::size_t axis = 0; axis < 3; ++axis) result[row + i] += inner[row + axis] * outer[3 * axis + i];
    }
  }
  result[kScaleAt] = inner[kScaleAt];
  return result;
}

SwComponents ReadComponentPlacements(const SwComponent& document, SwObjectReader& reader) {
  if (!reader.FindAndPass("moReference_c")) return {SwReadingCode::NoComponents};
  const std::string tag = FindComponentTag(reader);
  const ReferenceIndex index(reader);
  SwComponents result;
  while (reader.FindAndPass(tag)) {
    const std::int64_t behind_tag = reader.position;
    const std::wstring name = reader.ReadCountedText();
    // The running number is the count of components accepted so far, so records that were passed
    // over do not advance it.
    const SwReference* reference = index.FindReferenceIndex(name, result.components.size());
    if (!reference) {
      // The tag's bytes may occur where no known component starts, and the text read there may
      // have moved the position far. The search resumes right behind the tag so that no real
      // record is jumped over.
      reader.position = behind_tag;
      continue;
    }
    // Members are initialised in the order written, and PassToPlacement moves the reader while it
    // supplies the configuration. It must run after the name is read and before ReadPlacement.
    SwComponent component{.path = reference->path,
                          .configuration = PassToPlacement(reader),
                          .instance_name = reader.is_numbered ? name : reference->alias,
                          .is_assembly = reference->is_assembly};
    // One bad placement discards the components read so far; the caller gets only the code.
    if (const SwReadingCode code = ReadPlacement(reader, component.placement); code != SwReadingCode::Done)
      return {code};
    // A text behind the placement takes precedence over the name found in front of it.
    if (std::wstring text = ReadConfigurationText(reader); !text.empty()) component.configuration = std::move(text);
    component.placement = Compose(document.placement, component.placement);
    result.components.push_back(std::move(component));
  }
  return result;
}

}  // namespace

SwDocumentType SwDocumentKind(const Zel_String& path) {
  const std::string extension = ToUpper(path.GetExtension().narrow());
  if (extension == ".SLDASM") return SwDocumentType::Assembly;
  return extension == ".SLDPRT" ? SwDocumentType::Part : SwDocumentType::Other;
}

SwComponents ReadSolidWorksComponents(const SwComponent& document, int configuration) {
  if (document.path.GetFileName().Length() == 0) return {SwReadingCode::NoDocumentName};
  SwObjectReader reader;
  SwReadingCode code = LoadSolidWorksObjectData(reader, document.path.path(), configuration);
  if (code == SwReadingCode::Done) code = ReadSolidWorksReferences(reader);
  if (code != SwReadingCode::Done) return {code};
  // Must come before the placements are read, since the index takes its keys from the names and
  // aliases set here.
  ResolveReferencePaths(reader.references, document.path);

  SwComponents result = ReadComponentPlacements(document, reader);
  for (SwComponent& component : result.components) component.path = ResolveComponentFile(document.path, component.path);
  return result;
}

std::optional<SwComponentList> ListSolidWorksComponents(const Zel_String& path) {
  if (SwDocumentKind(path) == SwDocumentType::Other) return std::nullopt;
  // The document gets the identity as its placement, so the results are relative to the assembly
  // itself.
  const SwComponents read = ReadSolidWorksComponents({.path = path}, kEveryConfiguration);
  SwComponentList result{.code = read.code};
  for (const SwComponent& component : read.components) {
    result.list.components.push_back({component.path, component.placement});
  }
  return result;
}

}  // namespace ostrel
