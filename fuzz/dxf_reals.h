// What the fuzz targets hold the DXF text that they write to: every real a finite number.
#pragma once

namespace ostrel::fuzz {

// Whether the groups of this code hold reals, as the DXF reference gives them.
inline bool IsRealGroupCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

}  // namespace ostrel::fuzz
