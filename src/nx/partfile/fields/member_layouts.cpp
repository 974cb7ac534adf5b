// The layout of each type of structured field element.
#include "nx/partfile/fields/member_layouts.h"

#include <algorithm>
#include <iterator>

namespace ostrel {
namespace {

using enum UgTypeCode;

// One bit for each integer of a column, the lowest for the first. A set bit marks a plain number
// and a clear one a possible reference, as the mask 0b10110 below shows: bits 0 and 3 are clear,
// for the first and the fourth value.
constexpr std::uint64_t kAllValues = ~std::uint64_t{0};

constexpr UgMemberColumn Doubles(std::size_t count) { return {UgFieldKind::Doubles, count, count}; }
constexpr UgMemberColumn Texts(std::size_t count) { return {UgFieldKind::Strings, count, count}; }
// With every bit set, none of the integers is taken as a reference. The mask has 64 bits, and the
// longest column made this way has 48 integers.
constexpr UgMemberColumn Ints(std::size_t count) { return {UgFieldKind::Ints, count, count, kAllValues}; }
// Integers that may be references, in the integer coding.
constexpr UgMemberColumn Links(std::size_t count) { return {UgFieldKind::Ints, count, count}; }

// The first and the fourth value are references.
constexpr UgMemberColumn kViewEdit = {UgFieldKind::Ints, 5, 5, 0b10110};
// The one column whose two counts differ; the helpers above give the same number for both.
constexpr UgMemberColumn kPaddedDoubles = {UgFieldKind::Doubles, 21, 24};

// Each row names a type and the columns of one element: CLRDEF has three doubles, one text and one
// integer. Most rows put doubles before texts and texts before integers, but RSINST and ATTRS have
// their integers ahead of the texts, so the order within a row must be kept. ATTRS is also the
// only row that sets the member behind the columns. Whether a column is written with Ints or Links
// decides if its numbers may be references.
constexpr UgMemberLayout kMemberLayouts[] = {
    {NAMREC, {Texts(1), Ints(1)}},
    {ATTDIS, {Doubles(3), Links(2)}},
    {ATTRBT, {Texts(2), Ints(1)}},
    {FTE, {Texts(1), Ints(1)}},
    {LIGHT, {Doubles(14), Ints(6)}},
    {CLRDEF, {Doubles(3), Texts(1), Ints(1)}},
    {VMODSG, {kViewEdit}},
    {BBOXVL, {Doubles(16)}},
    {GBND, {Doubles(7), Ints(1)}},
    {MBND, {Doubles(15), Ints(2)}},
    {TXTBL1, {Doubles(10), Links(6)}},
    {ANASOC, {Links(5)}},
    {PBFMDP, {Doubles(2), Ints(3)}},
    {PBDIMR, {Doubles(14), Ints(34)}},
    {ARWBLK, {Doubles(6), Ints(3)}},
    {LINEBK, {Links(3)}},
    {EDTEXT, {Texts(1), Ints(1)}},
    {MTE, {Texts(1), Ints(48)}},
    {DRPLOT, {Doubles(6), Texts(1), Ints(19)}},
    {DRAWNG, {Doubles(2), Links(1)}},
    {PBSXL3, {Doubles(35), Ints(7)}},
    {TXTBLK, {Doubles(10), Links(6)}},
    {PBNOT3, {Doubles(4), Ints(6)}},
    {ARCBK, {Doubles(3), Links(3)}},
    {HTCHNG, {Doubles(4), Ints(1)}},
    {PBXHA6, {Doubles(13), Texts(1), Ints(9)}},
    {XHLDEF, {Ints(22)}},
    {MASSPR, {kPaddedDoubles, Texts(2), Ints(7)}},
    {RPXTRA, {Texts(1), Ints(7)}},
    {RPMODS, {Doubles(1), Texts(1), Ints(6)}},
    {BCSAPR, {Doubles(1), Ints(1)}},
    {CAATTR, {Doubles(6), Ints(3)}},
    {MARPNT, {Links(3)}},
    {PBCLN4, {Doubles(9), Ints(6)}},
    {ORDORG, {Links(3)}},
    {FAENT, {Links(3)}},
    {PBORD1, {Doubles(2), Ints(1)}},
    {PBAPX3, {Doubles(7), Ints(5)}},
    {RPMEMB, {Doubles(1), Texts(1), Ints(3)}},
    {CSMEM, {Ints(2)}},
    {GENDAT, {Doubles(7), Ints(1)}},
    {PBLBL4, {Doubles(6), Ints(23)}},
    {BASSHD, {Doubles(6), Ints(9)}},
    {OPTSHD, {Doubles(30)}},
    {TRNSHD, {Doubles(10), Texts(1)}},
    {DSPSHD, {Doubles(9), Ints(2)}},
    {PATSHD, {Doubles(12), Texts(1), Ints(1)}},
    {RSINST, {Links(1), Texts(2)}},
    {ATTRBI, {Texts(1), Ints(2)}},
    {ATTRBD, {Texts(1), Ints(3)}},
    {REFLCT, {Doubles(2), Ints(5)}},
    {CAMSO, {Ints(5)}},
    {MF18SM, {Ints(2)}},
    {MA20MA, {Doubles(4), Links(2)}},
    {MF14SM, {Doubles(3), Ints(4)}},
    {MB14SM, {Doubles(5), Ints(11)}},
    {MC0103, {Ints(2)}},
    {MB18SM, {Doubles(12), Links(5)}},
    {VMODNW, {kViewEdit}},
    {BCSLOP, {Doubles(3), Ints(2)}},
    {PBIDS4, {Doubles(5), Ints(23)}},
    {ATTRBN, {Texts(1), Ints(1)}},
    {PBFPS4, {Doubles(6), Ints(23)}},
    {ATTRR, {Links(2)}},
    {DORTHO, {Doubles(9), Ints(1)}},
    {UDO3LN, {Ints(2)}},
    {GRDPRM, {Doubles(6)}},
    {MARGIN, {Doubles(7)}},
    {BSSAPR, {Ints(1)}},
    {TXTBOX, {Ints(1)}},
    {SYMBK, {Doubles(2), Links(4)}},
    {SYMDT1, {Doubles(3), Links(5)}},
    {ATTRBF, {Doubles(1), Texts(1), Ints(1)}},
    {ATTRS, {Ints(1), Texts(1)}, true},
    {ATTRI, {Ints(3)}},
    {ATTRL, {Doubles(1), Ints(2)}},
    {NOTEVW, {Doubles(9), Links(1)}},
    {PBTAR3, {Doubles(6), Ints(5)}},
    {M0701C, {Links(5)}},
    {MC0106, {Links(2)}},
    {M717SM, {Doubles(33), Links(62)}},
    {MAPOST, {Links(2)}},
    {M716SM, {Doubles(90), Texts(2), Links(85)}},
    {M703SM, {Doubles(125), Links(50)}},
    {M702SM, {Doubles(56), Texts(1), Links(70)}},
    {FACSRF, {Doubles(1), Links(1)}},
    {M0801C, {Links(2)}},
    {MAGEOM, {Links(2)}},
    {MA11SM, {Doubles(12), Links(13)}},
    {MA14PG, {Doubles(10), Links(5)}},
    {PBFRDM, {Doubles(3)}},
    {BCCVTR, {Doubles(3), Ints(2)}},
    {DIMFUN, {Texts(1), Ints(1)}},
    {PBAFIL, {Doubles(7), Links(5)}},
};
// The look-up below halves the table, which works only when the rows ascend by the value of their
// type, not by its name. A row put in the wrong place stops the build here. Two rows of the same
// type side by side would pass, and only the first would ever be found.
static_assert(std::ranges::is_sorted(kMemberLayouts, {}, &UgMemberLayout::type));

}  // namespace

// Gives a pointer into the constant table, which stays valid for the whole run and is not the
// caller's to free, or null for a type without a row.
const UgMemberLayout* FindUgMemberLayout(UgTypeCode type) {
  const UgMemberLayout* found = std::ranges::lower_bound(kMemberLayouts, type, {}, &UgMemberLayout::type);
  // For a type without a row the search stops at the next larger type or at the end. The end has
  // to be ruled out before the row is looked at.
  return found != std::end(kMemberLayouts) && found->type == type ? found : nullptr;
}

}  // namespace ostrel
