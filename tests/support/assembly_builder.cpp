/*
 * Builds the occurrence block of an assembly part. The constructor adds the own part and the top
 * occurrence; Add creates the objects of a component and links it to its parent, but leaves their
 * contents unwritten. Finish then writes them all, followed by the table of files. It has to come
 * once, after the last Add and AddShadowPart, because child links still change until then and file
 * references are numbered from the final count of objects.
 */
#include "support/assembly_builder.h"

#include <algorithm>

namespace ostrel::test {
namespace {

constexpr PartBlock kBlock = PartBlock::Occurrences;
constexpr int32_t kFirstCodeOfNx5 = 46;
constexpr int32_t kInstanceType = 68;
constexpr uint32_t kDisplayBitsKey = 0x11EE0;  // The translucency in the low byte.
// The bits of the word behind an occurrence's fields that say which display values replace the component's.
constexpr int32_t kColourSet = 1;
constexpr int32_t kLayerSet = 2;

// Writes four rows of four: each of the first three holds one coordinate of x, y, z and the
// origin, and the last holds the divisor. The z axis is derived, so x and y should be
// perpendicular and of length 1.
void WriteMatrix(RecordWriter& out, const OccurrenceSettings& at) {
  const Zel_Vector3D z = at.x.Cross(at.y);
  for (int row = 0; row < 3; ++row) out.Doubles({at.x[row], at.y[row], z[row], at.origin[row]});
  out.Doubles({0, 0, 0, at.divisor});
}

// An empty text is a single zero byte, without a length; otherwise a 1, the length and the
// characters follow.
void WriteOptionalText(RecordWriter& out, const std::string& text) {
  out.Byte(!text.empty());
  if (!text.empty()) out.Int(static_cast<int32_t>(text.size())).Raw(text);
}

void WriteLink(RecordWriter& out, const PartObject* object) { object ? out.Ref(*object) : out.NoRef(); }

void WriteLink(RecordWriter& out, const Occurrence* occurrence) {
  WriteLink(out, occurrence ? occurrence->object : nullptr);
}

}  // namespace

AssemblyBuilder::AssemblyBuilder(PartBuilder& part, std::string stored_folder)
    : part_(part), stored_folder_(std::move(stored_folder)), own_part_(part.Add("OCC_part", kBlock)) {
  // The top occurrence refers to the own part instead of a reference object and has no instance,
  // so the code below treats it apart.
  occurrences_.push_back({.object = &part.Add("OCC_part_occurrence", kBlock), .reference = &own_part_});
}

Occurrence& AssemblyBuilder::Add(Occurrence& parent, const std::string& file, OccurrenceSettings settings) {
  // Each file is listed once, so components of the same file share one index.
  if (std::ranges::count(files_, file) == 0) files_.push_back(file);
  // Only direct children of the top get an instance. The returned reference and the sibling links
  // point into occurrences_, so its elements must stay in place as it grows.
  Occurrence& added = occurrences_.emplace_back(
      Occurrence{.object = &part_.Add("OCC_part_occurrence", kBlock),
                 .instance = &parent == &top() ? &part_.Add("OCC_instance", kBlock) : nullptr,
                 .reference = &part_.Add("OCC_part_reference", kBlock),
                 .file = static_cast<std::size_t>(std::ranges::find(files_, file) - files_.begin()),
                 .settings = std::move(settings),
                 .next_sibling = parent.first_child});
  // A new child goes in front of its siblings: after adding A and then B, the parent points to B
  // and B to A.
  parent.first_child = &added;
  if (added.instance) ++instance_count_;
  return added;
}

void AssemblyBuilder::AddShadowPart(const std::string& name, const Occurrence& top) {
  part_.Add("OCC_shadow_part", PartBlock::Occurrences).Name(name).Data().Shorts({0, 0, 0, 0}).Ref(*top.object);
  // Shadow parts count as objects too; without this the file references would start too low.
  ++shadow_part_count_;
}

void AssemblyBuilder::Finish() {
  own_part_.Bare().Short(0).Short(0).Int(0).Ref(*top().object);
  for (const Occurrence& occurrence : occurrences_) {
    WriteOccurrence(occurrence);
    if (occurrence.instance) WriteInstance(occurrence);
    // The top has the own part as its reference, and that was written above.
    if (&occurrence != &top()) WriteFileReference(occurrence.reference->Display(), occurrence.file);
  }
  WriteFileTable();
}

// The root object and the own part come with the occurrences, their instances and their references.
int32_t AssemblyBuilder::ObjectCount() const {
  // Twice the number of occurrences covers the occurrence objects, the references of all but the
  // top, and the own part. A top with two direct children gives 1 + 2 * 3 + 2 = 9.
  return static_cast<int32_t>(1 + 2 * std::ssize(occurrences_) + instance_count_ + shadow_part_count_);
}

// A file is named by an extra object; those are numbered on from the last real one.
void AssemblyBuilder::WriteFileReference(RecordWriter& out, std::size_t file) const {
  // With nine objects, the first file is number 9 and the second 10.
  out.AbsoluteRef(ObjectCount() + static_cast<int32_t>(file));
}

void AssemblyBuilder::WriteOccurrence(const Occurrence& occurrence) const {
  const OccurrenceSettings& settings = occurrence.settings;
  if (settings.translucency != 0) occurrence.object->Int(kDisplayBitsKey, settings.translucency);
  // A colour of 0 means that none was set, but at least 1 is stored; the bits at the end of the
  // record tell whether it counts.
  RecordWriter& out = occurrence.object->Display({.colour = std::max(settings.colour, 1), .layer = settings.layer});
  WriteMatrix(out, settings);
  WriteLink(out, occurrence.first_child);
  WriteLink(out, occurrence.next_sibling);
  out.Byte(0).NoRef().NoRef();
  WriteOptionalText(out, settings.reference_set);
  out.Int(0).AbsoluteRef(0);
  // From this format on the instance link comes before the reference to the part and the fillers
  // lie differently, so the two branches cannot be merged.
  if (part_.format().format_code >= kFirstCodeOfNx5) {
    WriteLink(out, occurrence.instance);
    out.Int(0).AbsoluteRef(occurrence.reference->index()).NoRef().Int(0);
  } else {
    WriteLink(out.Int(0).NoRef(), occurrence.instance);
    out.Int(0).AbsoluteRef(occurrence.reference->index());
  }
  // A layer without a colour gives 2, a colour alone 1, both together 3.
  out.Short((settings.layer != 0 ? kLayerSet : 0) | (settings.colour != 0 ? kColourSet : 0)).Zeros(2);
}

void AssemblyBuilder::WriteInstance(const Occurrence& occurrence) const {
  const bool from_nx5 = part_.format().format_code >= kFirstCodeOfNx5;
  std::vector<int32_t> words(4);
  // Checked access: a place outside 0 to 3 throws instead of writing past the four words.
  words.at(static_cast<std::size_t>(occurrence.settings.instance_type_place)) = kInstanceType;
  RecordWriter& out = occurrence.instance->Data().Shorts(words);
  WriteMatrix(out, occurrence.settings);
  // Older formats have 0 here and carry the reference after the texts instead.
  out.Int(0).AbsoluteRef(from_nx5 ? occurrence.reference->index() : 0).NoRef().NoRef();
  // The second of the three texts is left empty but still takes its zero byte.
  for (const std::string& text : {occurrence.settings.name, std::string(), occurrence.settings.reference_set}) {
    WriteOptionalText(out, text);
  }
  if (!from_nx5) out.AbsoluteRef(occurrence.reference->index());
}

void AssemblyBuilder::WriteFileTable() const {
  RecordWriter& out = part_.Trailer(kBlock);
  // The order must be that of files_, since the components name their file by its index there.
  for (const std::string& file : files_) {
    for (const std::string& text : {"2RM" + file + " O", stored_folder_})
      out.Fixed32(static_cast<int32_t>(text.size())).Raw(text);
    out.Fixed32(0);
  }
  // A second list follows with one entry per file, again by index, and a zero byte closes it.
  for (int32_t file = 0; file < std::ssize(files_); ++file) out.Byte(5).AbsoluteRef(file).AbsoluteRef(1).AbsoluteRef(0);
  out.Byte(0);
}

}  // namespace ostrel::test
