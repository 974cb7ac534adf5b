/*
 * Stretches the cells of merged groups and marks those that are taken in. A merge list is matched
 * against its own row first; what is left names peers in other rows, which are widened together
 * before cells are merged down their columns. The passes share the corner points and `absorbed`
 * flags of the grid, so their order matters. Matched entries are overwritten, not removed, so a
 * list that is not empty still tells that its cell heads a group.
 */
#include "nx/annotations/tables/merged_cells.h"

#include <algorithm>

namespace ostrel {
namespace {

// An entry of a merge list whose cell has been taken in.
constexpr int32_t kConsumed = -1;

// The two cells come to span the same stretch of their row.
void MergeUgCellsAcross(UgTabularCell& cell, UgTabularCell& other, bool other_is_later) {
  if (other.absorbed) return;
  UgTabularCell& left = other_is_later ? cell : other;
  UgTabularCell& right = other_is_later ? other : cell;
  // Cells from x 0 to 10 and from 10 to 30 both end up from 0 to 30.
  left.firstEnd = right.firstEnd;
  left.secondEnd = right.secondEnd;
  right.firstStart = left.firstStart;
  right.secondStart = left.secondStart;
}

// y falls from row to row. A cell whose lower boundary is at 80 must be stretched to a later one
// at 60, while a cell that already reaches 40 gives false and so does not shrink.
bool IsUgCellBeyond(const UgTabularCell& cell, const UgTabularCell& other, bool other_is_earlier) {
  return other_is_earlier ? cell.firstStart.y < other.firstStart.y : cell.secondStart.y >= other.secondStart.y;
}

void MergeUgCellsDown(UgTabularCell& cell, UgTabularCell& other, bool other_is_earlier) {
  if (other.absorbed) return;
  other.absorbed = true;
  if (!other_is_earlier) {
    // The later cell lies at the bottom of the group, so its edge style is taken even where the
    // stretch below is skipped.
    cell.stored.codes[UgTableCell::kSecondEdgeStyle] = other.stored.codes[UgTableCell::kSecondEdgeStyle];
  }
  if (!IsUgCellBeyond(cell, other, other_is_earlier)) return;
  UgTabularCell& upper = other_is_earlier ? other : cell;
  UgTabularCell& lower = other_is_earlier ? cell : other;
  upper.secondStart = lower.secondStart;
  upper.secondEnd = lower.secondEnd;
  lower.firstStart = upper.firstStart;
  lower.firstEnd = upper.firstEnd;
}

// Merging down takes `secondEnd` from the lower cell, which may end at another x, so the right
// edge is made upright again.
void AlignUgCellRightEdge(UgTabularCell& cell) { cell.secondEnd.x = cell.firstEnd.x; }

class CellMerger {
 public:
  CellMerger(UgTabularGrid& grid, const UgCellIndexMap& originals) : grid_(grid), originals_(originals) {}

  // MarkUgCellsAbsorbed comes last because the merges pass over absorbed cells: peers marked
  // earlier would not be widened or joined.
  void Run() {
    for (UgTabularRow& row : grid_) MergeWithinRow(row);
    CollectUgCellPeers();
    for (UgTabularRow& row : grid_) MergePeers(row);
    for (size_t row = 0; row < grid_.size(); ++row) {
      for (size_t column = 0; column < grid_[row].size(); ++column) MergeWithinColumn(row, column);
    }
    MarkUgCellsAbsorbed();
  }

 private:
  template <class Action>
  void ForEachCell(Action action) {
    for (UgTabularRow& row : grid_) std::ranges::for_each(row, action);
  }

  // A list may name a cell by the one that it repeats.
  int32_t OriginalOf(const UgTabularCell& cell) const {
    const auto found = originals_.find(cell.objectIndex);
    return found == originals_.end() ? cell.objectIndex : found->second;
  }

  auto NamesCell(const UgTabularCell& cell) const {
    return [own = cell.objectIndex, original = OriginalOf(cell)](int32_t id) {
      return id != kConsumed && (id == own || id == original);
    };
  }

  void MergeWithinRow(UgTabularRow& row) {
    for (size_t at = 0; at < row.size(); ++at) {
      std::vector<int32_t>& list = row[at].mergeList;
      for (size_t other = 0; other < row.size() && !list.empty(); ++other) {
        if (std::ranges::none_of(list, NamesCell(row[other]))) continue;
        MergeUgCellsAcross(row[at], row[other], other > at);
        row[other].absorbed = true;
        // A list of 12 and 20, with 12 in this row, becomes -1 and 20.
        std::ranges::replace_if(list, NamesCell(row[other]), kConsumed);
      }
    }
  }

  // What is left in a list lies in other rows. Those cells are peers, and must span the group's width too.
  void CollectUgCellPeers() {
    // A list with 20 and 21 left is filed under both, so either cell can find the other through
    // it.
    ForEachCell([this](const UgTabularCell& cell) {
      for (const int32_t id : cell.mergeList) {
        if (id != kConsumed) peers_.emplace(id, &cell.mergeList);
      }
    });
  }

  bool ArePeers(const UgTabularCell& cell, const UgTabularCell& other) const {
    const auto names_other = NamesCell(other);
    // `other` may repeat `cell` and so answer to its index too; without the first test that one id
    // would make them peers.
    const auto is_peer = [&](int32_t id) { return id != cell.objectIndex && names_other(id); };
    const auto lists = peers_.equal_range(cell.objectIndex);
    return std::any_of(lists.first, lists.second,
                       [&](const auto& entry) { return std::ranges::any_of(*entry.second, is_peer); });
  }

  // Looking to the right is enough, because a merge gives both cells the joint stretch.
  void MergePeers(UgTabularRow& row) {
    for (size_t at = 0; at < row.size(); ++at) {
      if (!peers_.contains(row[at].objectIndex)) continue;
      for (size_t other = at + 1; other < row.size(); ++other) {
        if (ArePeers(row[at], row[other])) MergeUgCellsAcross(row[at], row[other], true);
      }
    }
  }

  void MergeWithinColumn(size_t row, size_t column) {
    UgTabularCell& cell = grid_[row][column];
    for (size_t other_row = 0; other_row < grid_.size() && !cell.mergeList.empty(); ++other_row) {
      // The same column is read in each row, hence the need for rows of equal length.
      UgTabularCell& other = grid_[other_row][column];
      if (std::ranges::any_of(cell.mergeList, NamesCell(other))) MergeUgCellsDown(cell, other, other_row < row);
    }
  }

  void MarkUgCellsAbsorbed() {
    ForEachCell([this](UgTabularCell& cell) {
      if (!cell.mergeList.empty()) AlignUgCellRightEdge(cell);
      if (peers_.contains(cell.objectIndex) || peers_.contains(OriginalOf(cell))) cell.absorbed = true;
    });
  }

  UgTabularGrid& grid_;
  const UgCellIndexMap& originals_;
  // The pointers lead into the grid, so its rows must not be resized once they are collected.
  std::unordered_multimap<int32_t, const std::vector<int32_t>*> peers_;  // the merge lists that name a cell
};

}  // namespace

void MergeUgTabularCells(UgTabularGrid& grid, const UgCellIndexMap& originals) { CellMerger(grid, originals).Run(); }

}  // namespace ostrel
