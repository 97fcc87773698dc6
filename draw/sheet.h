// sheet: the drawing's fixed sizes, in tenths of a sheet millimetre (a
// millimetre, a tenth of a centimetre, or 0.04 in: draw/unit.h), and the
// bound on its coordinates.
//
// Text sizes are cap heights (a digit's height), in every file: DXF's
// text height is the cap height by its own definition, and the SVG writer
// gives a font size of kEmPerCap times it, since a sans-serif capital is
// about 0.7 of the em.
#ifndef DRAW_SHEET_H
#define DRAW_SHEET_H

#include <cstdint>

#include "draw/exact.h"
#include "draw/layout.h"

namespace draw {

inline constexpr std::int64_t kMaxSheet = 1000000 * kMicro;  // a million units

// Sizes in tenths of a sheet millimetre.
inline constexpr std::int64_t kMargin = 100;
inline constexpr std::int64_t kTitleHeight = 21;  // cap heights: an em of 3 and of 2
inline constexpr std::int64_t kTextHeight = 14;
inline constexpr std::int64_t kTitleY = 130;
inline constexpr std::int64_t kTitleStep = 45;  // from one line of a wrapped title to the next
inline constexpr std::int64_t kMainLabelY = 180;
inline constexpr std::int64_t kEdge = 250;
inline constexpr std::int64_t kMajorLine = 60;  // the three tiers of the main scale
inline constexpr std::int64_t kHalfLine = 45;
inline constexpr std::int64_t kShortLine = 30;
inline constexpr std::int64_t kVernierEnd = 60;  // the vernier's numbered lines and its ends
inline constexpr std::int64_t kVernierLine = 40;
inline constexpr std::int64_t kVernierLabelY = 340;
// The calibration L: its upright leg on the left margin, 50 up from its
// corner, its bar 100 across, end ticks 2 each way; the drawing 5 right of
// the leg, the corner 50 under the top margin or, under a taller drawing,
// 12 under it, room for the words inside the L.
inline constexpr std::int64_t kInset = 50;
inline constexpr std::int64_t kWordsRoom = 120;
inline constexpr std::int64_t kBarTick = 20;
inline constexpr std::int64_t kBarLength = 1000;
inline constexpr std::int64_t kBarDown = 500;
inline constexpr std::int64_t kWordsIn = 30;     // the words' start right of the upright leg
inline constexpr std::int64_t kWordsAbove = 30;  // the lower line's baseline above the bar
inline constexpr std::int64_t kWordsStep = 40;
inline constexpr std::int64_t kMaxLineWidth = 100;
// A character of text is taken as 0.6 of its em wide (digits of common
// sans-serif faces are 0.55): 6/7 of its cap height. Labels keep half a
// sheet millimetre apart.
inline constexpr std::int64_t kEmPerCapNum = 10;
inline constexpr std::int64_t kEmPerCapDen = 7;
inline constexpr std::int64_t kLabelGap = 5;
// Parts to cut: their outlines 5 apart, 3 about their lines and numbers,
// and the rows of a straight drawing moved down to make room for them.
inline constexpr std::int64_t kPartsGap = 50;
inline constexpr std::int64_t kPartMargin = 30;
inline constexpr std::int64_t kPartsDrop = 40;
inline constexpr std::int64_t kHole = 30;        // the vernier disc's centre hole, across
inline constexpr std::int64_t kCrossReach = 20;  // the centre cross beyond the hole
// A circular scale: numbers a sheet millimetre beyond the long lines, the
// box of the arcs from under the title, and the vernier's numbers kept a
// sheet millimetre off the centre.
inline constexpr std::int64_t kRingGap = 10;
inline constexpr std::int64_t kLabelDrop = 7;  // half the cap height: digits' middle
inline constexpr std::int64_t kBoxTop = 160;
inline constexpr std::int64_t kCentreClear = 10;
inline constexpr std::int64_t kPointer = 10;             // the reading's triangle, deep and across
inline constexpr double kMaxRadius = 250000.0 * kMicro;  // a quarter of the sheet bound

// A size of the sheet in millionths of the unit.
inline std::int64_t sized(const Plan& p, std::int64_t tenths) { return p.sheet_mm / 10 * tenths; }

}  // namespace draw

#endif  // DRAW_SHEET_H
