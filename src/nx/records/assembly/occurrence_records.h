// The records of the occurrence block from which a node of the component tree is filled.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nx/records/assembly/component_info.h"
#include "nx/records/assembly/part_file_table.h"

namespace ostrel {

// The objects that an occurrence names.
struct UgOccurrenceLinks {
  static constexpr int32_t kNone = -1;

  int32_t first_child = kNone;
  int32_t next_sibling = kNone;
  int32_t part_reference = kNone;
  int32_t instance = kNone;
};

// An OCC_instance object: a part as its parent holds it. It has an occurrence for each place of the parent in the tree.
struct UgInstanceRecord {
  // Whether the type of an instance opens or closes the four words before the matrix, as the release has it.
  bool typed = false;
  std::array<double, 16> matrix{};  // Row by row. The last element divides the others.
  int32_t part_reference = UgOccurrenceLinks::kNone;
  int32_t second_reference = 0;
  std::optional<std::string> name;
  std::optional<std::string> reference_set;
  std::vector<int32_t> parent_sets;  // The parent's reference sets that hold it.
};

// Reads objects of the current part's occurrence block, which must be the selected one.
class UgOccurrenceReader {
 public:
  UgOccurrenceReader(UgPartContext& part, const UgPartFileTable& files);

  bool Holds(int32_t object) const { return object >= 0 && object < count_; }

  // The occurrence at the top of the part's tree; none for a part without one.
  int32_t ReadRootOccurrence() const;

  UgOccurrenceLinks ReadUgOccurrence(int32_t object, ComponentInfoData& data) const;
  // Nothing for a record that ends too soon.
  std::optional<UgInstanceRecord> ReadInstance(int32_t object) const;
  void ReadUgInstanceObject(int32_t object, ComponentInfoData& data) const;

  // The file that a part reference leads to.
  UgPartFileEntry ResolveUgOccurrencePart(int32_t reference, ComponentInfoData& data) const;

  // Turns the `referenceSetIds` that the instance gave into `referenceSets`.
  void ResolveUgReferenceSetNames(int32_t instance, ComponentInfoData& data) const;

  // The object of the main block that an extra object of the occurrence block stands for; -1 when there is none.
  int32_t FindUgObjectListIndex(int32_t extra_object) const;

 private:
  struct Record;

  Record Open(int32_t object) const;
  std::string GetUgObjectClassName(int32_t object) const;
  void ReadAttributes(const Record& record, std::vector<NamedItem>& items) const;
  void ReadUgTitleValuePairs(const Record& record, std::vector<NamedItem>& items) const;
  uint16_t ReadUgOccurrenceTail(Record& record, UgOccurrenceLinks& links, ComponentInfoData& data) const;
  void TakeLayerSettings(int32_t object, Record& record, ComponentInfoData& data) const;
  int32_t ReadUgPartReference(int32_t object, ComponentInfoData& data) const;
  int32_t FollowUgPartReference(int32_t reference, ComponentInfoData& data) const;

  UgPartContext& part_;
  const UgPartFileTable& files_;
  int32_t count_;
};

}  // namespace ostrel
