// The palette: nine named colours, 24 hues in ten shades each, and six greys.
#include "plugin/utilities/colors.h"

#include <algorithm>
#include <cstdlib>

namespace quillat {
inline namespace ArxUtilityHelpers {
namespace {

constexpr int kFirstHueIndex = 10;
constexpr int kFirstGreyIndex = 250;
constexpr int kLastIndex = 255;
constexpr int kShadesPerHue = 10;
constexpr int kHuesPerThird = 8;

constexpr RgbBytes kNamedColors[] = {{255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},  {0, 0, 255},
                                     {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
constexpr int kBrightnesses[] = {255, 204, 153, 128, 76};
constexpr std::uint8_t kGreys[] = {84, 118, 152, 187, 221, 255};

// Each brightness comes twice: pure, then halfway to white.
RgbBytes WheelColor(int hue, int shade) {
  RgbBytes rgb{};
  for (int primary = 0; primary < 3; ++primary) {
    const int apart = std::abs(hue - primary * kHuesPerThird);
    const int quarters = std::clamp(kHuesPerThird - std::min(apart, 3 * kHuesPerThird - apart), 0, 4);
    const int eighths = shade % 2 == 0 ? 2 * quarters : 4 + quarters;
    rgb[primary] = static_cast<std::uint8_t>((kBrightnesses[shade / 2] * eighths + 4) / 8);
  }
  return rgb;
}

}  // namespace

PackedRgb AciIndexToRgb(int index) {
  if (index < 1 || index > kLastIndex) return kWhite;
  if (index < kFirstHueIndex) return PackRgb(kNamedColors[index - 1]);
  if (index < kFirstGreyIndex)
    return PackRgb(WheelColor((index - kFirstHueIndex) / kShadesPerHue, index % kShadesPerHue));
  const std::uint8_t grey = kGreys[index - kFirstGreyIndex];
  return PackRgb({grey, grey, grey});
}

AcCmColor MakeRgbColor(PackedRgb rgb) {
  const auto byte = [rgb](int place) { return static_cast<std::uint8_t>(rgb >> 8 * place); };
  return AcCmColor::FromRgb({byte(0), byte(1), byte(2)});
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
