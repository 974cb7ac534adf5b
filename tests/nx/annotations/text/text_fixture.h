// Says in words where the pieces of a text and the lines around it lie.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "nx/records/output_entities.h"
#include "records/annotations.h"
#include "util/number_text.h"

namespace ostrel::test {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

inline std::string Rounded(double value) { return GeneralText(std::round(value * 1000) / 1000 + 0.0); }

inline std::string Place(const Zel_Point3D& point) { return Rounded(point.x) + "," + Rounded(point.y); }

// "AB 1,2 5x2.5" for each piece that shows something: its text, position, width and height.
inline std::vector<std::string> Pieces(const st_composite_text& text) {
  std::vector<std::string> pieces;
  for (const Ref<st_text_occurrence>& piece : text.collected_text) {
    if (piece->item.literal == " ") continue;
    pieces.push_back(piece->item.literal + " " + Place(piece->position()) + " " + Rounded(piece->style.box_width) +
                     "x" + Rounded(piece->style.box_height));
  }
  return pieces;
}

// "0,0 5,0" for each line, "1,1 r2" for each circle, and the pieces of each text.
inline std::vector<std::string> Drawn(const OutputEntityList& list) {
  std::vector<std::string> drawn;
  for (const Ref<st_tagged_select>& item : list) {
    if (const auto* line = item->Get<st_line>()) drawn.push_back(Place(line->pnt) + " " + Place(line->end_pnt));
    if (const auto* circle = item->Get<st_circle>()) {
      drawn.push_back(Place(circle->position.location) + " r" + Rounded(circle->radius));
    }
    if (const auto* text = item->Get<st_composite_text>()) {
      for (const std::string& piece : Pieces(*text)) drawn.push_back(piece);
    }
  }
  return drawn;
}

}  // namespace ostrel::test
