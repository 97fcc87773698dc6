// sheet: the drawing's fixed sizes, in tenths of a sheet millimetre (a
// millimetre, a tenth of a centimetre, or 0.04 in: draw/unit.h), and the
// bound on its coordinates.
#ifndef DRAW_SHEET_H
#define DRAW_SHEET_H

#include <cstdint>

#include "draw/exact.h"
#include "draw/layout.h"

namespace draw {

inline constexpr std::int64_t kMaxSheet = 1000000 * kMicro;  // a million units

// Sizes in tenths of a sheet millimetre.
inline constexpr std::int64_t kMargin = 100;
inline constexpr std::int64_t kTitleHeight = 30;
inline constexpr std::int64_t kTextHeight = 20;
inline constexpr std::int64_t kTitleY = 130;
inline constexpr std::int64_t kMainLabelY = 180;
inline constexpr std::int64_t kEdge = 250;
inline constexpr std::int64_t kMajorLine = 60;
inline constexpr std::int64_t kHalfLine = 45;
inline constexpr std::int64_t kShortLine = 30;
inline constexpr std::int64_t kVernierEnd = 60;
inline constexpr std::int64_t kVernierLine = 40;
inline constexpr std::int64_t kVernierLabelY = 340;
inline constexpr std::int64_t kBarY = 400;
inline constexpr std::int64_t kBarTick = 20;  // each way from the bar
inline constexpr std::int64_t kBarLength = 1000;
inline constexpr std::int64_t kBarTextY = 450;
inline constexpr std::int64_t kHeight = 550;
inline constexpr std::int64_t kMaxLineWidth = 100;
// A character of text is taken as 0.6 of its height wide (digits of common
// sans-serif faces are 0.55), and labels keep half a sheet millimetre apart.
inline constexpr std::int64_t kAdvancePerHeight = 6;  // tenths
inline constexpr std::int64_t kLabelGap = 5;
// A circular scale: numbers a sheet millimetre beyond the long lines, the
// box of the arcs from under the title, the bar under the box, and the
// vernier's numbers kept a sheet millimetre off the centre.
inline constexpr std::int64_t kRingGap = 10;
inline constexpr std::int64_t kLabelDrop = 7;  // 0.35 of the text height: digits' half height
inline constexpr std::int64_t kBoxTop = 160;
inline constexpr std::int64_t kBarBelowBox = 70;
inline constexpr std::int64_t kCentreClear = 10;
inline constexpr double kMaxRadius = 250000.0 * kMicro;  // a quarter of the sheet bound

// A size of the sheet in millionths of the unit.
inline std::int64_t sized(const Plan& p, std::int64_t tenths) { return p.sheet_mm / 10 * tenths; }

}  // namespace draw

#endif  // DRAW_SHEET_H
