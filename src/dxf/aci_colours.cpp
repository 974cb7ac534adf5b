// From the converter's colour numbers to the AutoCAD Color Index.
#include "dxf/aci_colours.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "runtime/config.h"
#include "util/keys.h"

namespace ostrel {
namespace {

using Rgb = std::array<int, 3>;
using AciTable = std::array<Rgb, 256>;

constexpr int kAciGreen = 3;
constexpr int kFirstHueIndex = 10;
constexpr int kFirstGreyIndex = 250;
constexpr int kHueCount = 24;

// 7 shows white on a dark screen and black on paper. It is listed as black, so that black lines stay visible.
constexpr Rgb kNamedColours[] = {{0, 0, 0},   {255, 0, 0},   {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
                                 {0, 0, 255}, {255, 0, 255}, {0, 0, 0},     {128, 128, 128}, {192, 192, 192}};
constexpr int kGreys[] = {45, 91, 137, 183, 179, 255};
constexpr int kBrightnessLevels[] = {255, 165, 127, 76, 38};

// What the brightness is divided by, at full and at half saturation, for a primary that makes 0 to 4 quarters of a hue.
// 0 stands for none of it.
constexpr double kDivisors[5][2] = {{0, 2.0}, {4.0, 1.6}, {2.0, 4.0 / 3}, {4.0 / 3, 1.14}, {1.0, 1.0}};

// Around the wheel a primary is full within four hues of its own, and fades over the next four.
constexpr int QuartersOfPrimary(int primary, int hue) {
  const int turn = (hue + kHueCount - primary * kHueCount / 3) % kHueCount;
  return std::clamp(8 - std::min(turn, kHueCount - turn), 0, 4);
}

constexpr Rgb Shade(int hue, int brightness, bool half_saturated) {
  Rgb colour{};
  for (int primary = 0; primary < 3; ++primary) {
    const double divisor = kDivisors[QuartersOfPrimary(primary, hue)][half_saturated];
    if (divisor > 0) colour[primary] = static_cast<int>(brightness / divisor + 0.5);
  }
  return colour;
}

constexpr AciTable BuildAciColourTable() {
  AciTable table{};
  std::ranges::copy(kNamedColours, table.begin());
  int index = kFirstHueIndex;
  for (int hue = 0; hue < kHueCount; ++hue) {
    for (const int brightness : kBrightnessLevels) {
      table[index++] = Shade(hue, brightness, false);
      table[index++] = Shade(hue, brightness, true);
    }
  }
  index = kFirstGreyIndex;
  for (const int grey : kGreys) table[index++] = {grey, grey, grey};
  return table;
}

constexpr AciTable kAciTable = BuildAciColourTable();

// The lowest index wins a tie. Index 0 means "by block" and is no colour.
int SearchAciTable(const Zel_Key& key) {
  const auto distance = [&](const Rgb& colour) {
    std::int64_t sum = 0;
    for (int primary = 0; primary < 3; ++primary) sum += std::abs(std::int64_t{key.words[primary]} - colour[primary]);
    return sum;
  };
  const auto nearest = std::ranges::min_element(kAciTable.begin() + 1, kAciTable.end(), {}, distance);
  return static_cast<int>(nearest - kAciTable.begin());
}

int MappedColour(int colour_number) {
  const std::optional<Zel_Key> key = LookupKeyWords(colour_number);
  if (!key) return kAciGreen;
  for (const ColourMapEntry& entry : CurrentOptions().dxf.colour_map) {
    if (key->IsEqualWords(entry.red, entry.green, entry.blue, key->words[3])) return entry.aci;
  }
  return kAciGreen;
}

}  // namespace

int NearestAciColour(int colour_number) {
  if (CurrentOptions().dxf.couleur == 1) return MappedColour(colour_number);
  if (const int cached = LookupColourCache(colour_number); cached != kAbsent) return cached;

  std::optional<Zel_Key> key = LookupKeyWords(colour_number);
  if (!key) StoreKeyWords(colour_number, key.emplace(255, 255, 255, 255));
  const int index = SearchAciTable(*key);
  StoreColourCache(colour_number, index);
  return index;
}

}  // namespace ostrel
