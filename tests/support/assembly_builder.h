// Adds the occurrences of an assembly to a part that a test builds.
//
//   AssemblyBuilder assembly(part);
//   Occurrence& arm = assembly.Add(assembly.top(), "arm.prt", {.origin = {100, 0, 0}});
//   assembly.Add(arm, "pin.prt", {.origin = {100, 20, 0}});
//   assembly.Finish();
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/part_builder.h"
#include "util/geometry.h"

namespace ostrel::test {

struct OccurrenceSettings {
  Zel_Point3D origin;  // In the top assembly, as it is stored.
  Zel_Vector3D x = kUnitX;
  Zel_Vector3D y = kUnitY;
  double divisor = 1;  // 1 / 25.4 for an inch component of a millimetre assembly, whose origin is then in inches.
  std::string reference_set;
  std::string name;
  int layer = 0;                // Not 0: it replaces the component's layers.
  int colour = 0;               // Not 0: it replaces the component's colours.
  int translucency = 0;         // In percent; not 0: it replaces the component's.
  int instance_type_place = 3;  // Of the four words before the instance's matrix.
};

struct Occurrence {
  PartObject* object = nullptr;
  PartObject* instance = nullptr;  // Only a component of the top has one in this file.
  PartObject* reference = nullptr;
  std::size_t file = 0;
  OccurrenceSettings settings;
  const Occurrence* first_child = nullptr;
  const Occurrence* next_sibling = nullptr;
};

// For the format codes from 41 on.
class AssemblyBuilder {
 public:
  explicit AssemblyBuilder(PartBuilder& part, std::string stored_folder = "D:\\elsewhere");

  Occurrence& top() { return occurrences_.front(); }
  Occurrence& Add(Occurrence& parent, const std::string& file, OccurrenceSettings settings = {});

  // Another arrangement, which no view shows, of the components below an occurrence.
  void AddShadowPart(const std::string& name, const Occurrence& top);

  // Writes the records. No object may be added to the occurrence block afterwards.
  void Finish();

 private:
  int32_t ObjectCount() const;
  void WriteFileReference(RecordWriter& out, std::size_t file) const;
  void WriteOccurrence(const Occurrence& occurrence) const;
  void WriteInstance(const Occurrence& occurrence) const;
  void WriteFileTable() const;

  PartBuilder& part_;
  std::string stored_folder_;
  PartObject& own_part_;
  std::deque<Occurrence> occurrences_;
  int32_t instance_count_ = 0;
  std::vector<std::string> files_;
  int32_t shadow_part_count_ = 0;
};

}  // namespace ostrel::test
