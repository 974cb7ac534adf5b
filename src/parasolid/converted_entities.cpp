/*
 * Keeps, inside the current session, a count for each kernel class and a map from entity tags to
 * the records made from them, and prints the counts in the read report. Registration feeds both,
 * though an entity that comes without a record is only counted. The lookups share one private
 * search, which finds nothing when there is no session or no map yet. The counts and the map live
 * apart, so the map can be dropped while the inventory still has its numbers.
 */
#include "parasolid/converted_entities.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kernel/pk/topology.h"
#include "parasolid/ug_session.h"
#include "runtime/config.h"
#include "runtime/reports.h"

namespace ostrel {

// Defined here and not in the header, so that code outside can reach the entries only through the
// functions below.
struct UgConvertedRecords {
  struct Entry {
    // The number of tags kept before this one. Single entries are not erased, so the numbers run
    // from 0 without gaps until the whole map is dropped.
    std::size_t index = 0;
    Ref<st_record> record;
  };
  std::unordered_map<PK_ENTITY_t, Entry> by_tag;
};

namespace {

struct ClassName {
  std::size_t code = 0;
  std::string_view name;
};

// The codes from 10050 to 10211 are those under which annotations are counted.
constexpr auto kClassNames = std::to_array<ClassName>({
    {1000, "ENTITY TYPE <BASE>"},
    {1001, "GEOMETRY ENTITY"},
    {1002, "TOPOLOGY ENTITY"},
    {1003, "ASSOC DATA ENTITY"},
    {2000, "GEOMETRY TYPE <BASE>"},
    {2001, "POINT"},
    {2002, "CURVE"},
    {2003, "SURFACE"},
    {2004, "TRANSFORM"},
    {2500, "POINT TYPE <BASE>"},
    {2501, "CARTESIAN POINT"},
    {3000, "CURVE TYPE <BASE>"},
    {3001, "STRAIGHT"},
    {3002, "CIRCLE"},
    {3003, "ELLIPSE"},
    {3004, "INTERSECTION-CURVE"},
    {3005, "PARAMETRIC-CURVE"},
    {3006, "SP-CURVE"},
    {3007, "FOREIGN CURVE"},
    {3008, "CONSTANT PARM CURVE"},
    {3009, "TRIMMED CURVE"},
    {4000, "SURFACE TYPE <BASE>"},
    {4001, "PLANE"},
    {4002, "CYLINDER"},
    {4003, "CONE"},
    {4004, "SPHERE"},
    {4005, "TORUS"},
    {4006, "PARAMETRIC-SURFACE"},
    {4007, "BLENDING-SURFACE"},
    {4008, "OFFSET-SURFACE"},
    {4009, "SWEPT-SURFACE"},
    {4010, "SWUNG-SURFACE"},
    {4011, "FOREIGN SURFACE"},
    {4600, "BLENDING SUB TYPES <BASE>"},
    {4601, "NON_OVERLAPPED"},
    {4602, "2 OVERLAPPING SAME SENSE"},
    {4603, "2 OVERLAPPING DIFFERENT SENSE"},
    {4604, "3 OVERLAPPING SAME SENSE"},
    {4605, "3 OVERLAPPING DIFFERENT SENSE"},
    {5000, "TOPOLOGY TYPE <BASE>"},
    {5001, "VERTEX"},
    {5002, "EDGE"},
    {5003, "LOOP"},
    {5004, "FACE"},
    {5005, "SHELL"},
    {5006, "BODY"},
    {5007, "INSTANCE"},
    {5008, "ASSEMBLY"},
    {5009, "WORLD"},
    {5010, "FIN"},
    {5011, "REGION"},
    {5050, "ASSEMBLY TYPE <BASE>"},
    {5051, "COLLECTIVE ASSEMBLY"},
    {5070, "INSTANCE TYPE <BASE>"},
    {5071, "POSITIVE INSTANCE"},
    {6000, "ASSOC DATA TYPE <BASE>"},
    {6001, "ATTRIBUTE"},
    {6002, "LIST"},
    {6003, "ATTRIBUTE DEFINITION"},
    {6005, "FEATURE"},
    {7000, "ATTRIBUTE TYPE <BASE>"},
    {7001, "SYSTEM ATTRIBUTE"},
    {7002, "USER ATTRIBUTE"},
    {8000, "SYSTEM ATTRIBUTE TYPE <BASE>"},
    {8001, "COLOUR ATTRIBUTE"},
    {8002, "BLEND ATTRIBUTE"},
    {8003, "HATCH ATTRIBUTE"},
    {8004, "DENSITY ATTRIBUTE"},
    {8005, "PLINES ATTRIBUTE"},
    {8006, "BEZIER HULL ATTRIBUTE"},
    {8013, "REGIONS ATTRIBUTE"},
    {8014, "REFLECTIVITY ATTRIBUTE"},
    {8015, "TRANSLUCENCY ATTRIBUTE"},
    {8017, "NAME"},
    {8018, "V5 BLEND ATTRIBUTE"},
    {8019, "FG NOT FOUND ATTRIBUTE"},
    {8020, "DELETED RUBBER FACES"},
    {8021, "PLANAR HATCH ATTRIBUTE"},
    {8022, "V9 BLEND ATTRIBUTE"},
    {8023, "REGION DENSITY"},
    {8024, "FACE DENSITY"},
    {8025, "EDGE DENSITY"},
    {8026, "VERTEX DENSITY"},
    {8027, "RADIAL HATCH ATTRIBUTE"},
    {8028, "PARAMETRIC HATCH ATTRIBUTE"},
    {9000, "USER ATTRIBUTE TYPE <BASE>"},
    {10000, "LIST TYPE <BASE>"},
    {10001, "INTEGER LIST"},
    {10002, "REAL LIST"},
    {10003, "TAG LIST"},
    {10050, "SYMBOL"},
    {10051, "TEXT"},
    {10055, "LEADER"},
    {10074, "COMPOSITE TEXT"},
    {10211, "FDT"},
    {12000, "FEATURE TYPE <BASE>"},
    {12001, "FACE FEATURE"},
    {12002, "EDGE FEATURE"},
    {12003, "VERTEX FEATURE"},
    {12004, "SURFACE FEATURE"},
    {12005, "CURVE FEATURE"},
    {12006, "POINT FEATURE"},
    {12007, "MIXED FEATURE"},
    {12008, "INSTANCE FEATURE"},
    {12009, "REGION FEATURE"},
});

// A code without a row, such as 6004, gives an empty name, and the inventory then prints blanks in
// its place.
std::string_view NameOfClass(std::size_t code) {
  const auto found = std::ranges::find(kClassNames, code, &ClassName::code);
  return found == kClassNames.end() ? "" : found->name;
}

// Text longer than the width is returned whole. The min keeps the unsigned subtraction from
// wrapping round to a huge count of blanks in that case.
std::string RightAligned(std::string_view text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ').append(text);
}

// The pointer leads into the session's map and ends with it, so the callers copy what they need at
// once.
const UgConvertedRecords::Entry* FindEntry(PK_ENTITY_t tag) {
  const UgSession* session = CurrentUgSession();
  if (session == nullptr || !session->convertedRecords) return nullptr;
  const auto found = session->convertedRecords->by_tag.find(tag);
  return found == session->convertedRecords->by_tag.end() ? nullptr : &found->second;
}

}  // namespace

// The class is asked for before the session is looked at, so the answer is the same with and
// without one. Each call counts, even for a tag that was registered before.
PK_CLASS_t RegisterKernelEntity(PK_ENTITY_t tag, Ref<st_record> record) {
  const PK_CLASS_t kernel_class = PK_ENTITY_ask_class(tag).value;
  UgSession* session = CurrentUgSession();
  if (session == nullptr) return kernel_class;
  // The class code itself is the position in the counters, which is what lets the inventory turn a
  // position back into a name.
  if (kernel_class != PK_CLASS_null) ++session->counters[static_cast<std::size_t>(kernel_class)];
  if (record) {
    if (!session->convertedRecords) session->convertedRecords = std::make_shared<UgConvertedRecords>();
    auto& by_tag = session->convertedRecords->by_tag;
    // The insertion does nothing for a tag that is already there, but still leads to its entry,
    // whose record is then replaced. Keeping tags 7, 9 and again 7 gives the indices 0 and 1, and
    // 7 stays at 0 with the newer record.
    by_tag.insert({tag, {by_tag.size()}}).first->second.record = std::move(record);
  }
  return kernel_class;
}

// Null also for an entity that was counted without a record.
Ref<st_record> FindConvertedRecord(PK_ENTITY_t tag) {
  const UgConvertedRecords::Entry* entry = FindEntry(tag);
  return entry != nullptr ? entry->record : nullptr;
}

std::optional<std::size_t> FindConvertedIndex(PK_ENTITY_t tag) {
  const UgConvertedRecords::Entry* entry = FindEntry(tag);
  return entry != nullptr ? std::optional(entry->index) : std::nullopt;
}

// The option comes first: with READ_TOPO at 0 a tag counts as not converted even if its record is
// in the map.
bool IsKernelEntityConverted(PK_ENTITY_t tag) {
  return CurrentOptions().xmt.read_topo >= 1 && FindEntry(tag) != nullptr;
}

// The next record that is kept starts a new map, and its index is 0 again.
void ForgetConvertedRecords() {
  if (UgSession* session = CurrentUgSession()) session->convertedRecords.reset();
}

void WriteXmtEntityInventory() {
  const UgSession* session = CurrentUgSession();
  if (session == nullptr || !IsReadReportOpen()) return;
  const std::vector<std::int32_t>& counts = session->counters;
  // This holds for an empty list as well, so a heading is not written without a line to follow it.
  if (std::ranges::all_of(counts, [](std::int32_t count) { return count == 0; })) return;

  WriteReadReportLine("LIST OF PARASOLID ENTITIES ");
  for (std::size_t code = 0; code < counts.size(); ++code) {
    if (counts[code] == 0) continue;
    // Twelve faces, class 5004, give 12 after three blanks and FACE after 26. The longest name in
    // the table has 29 characters and so fits the column of 30.
    WriteReadReportLine(RightAligned(std::to_string(counts[code]), 5) + " entitie(s) " +
                        RightAligned(NameOfClass(code), 30) + " ");
  }
  WriteReadReportLine(std::string(60, '-'));
}

}  // namespace ostrel
