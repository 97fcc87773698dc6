#include "draw/pages.h"

#include <cstring>
#include <iterator>

namespace draw {
namespace {

struct PaperRow {
  const char* name;
  Paper paper;
  std::int64_t width, height;  // portrait, in millionths of a mm
};

constexpr PaperRow kPapers[] = {
    {"fit", Paper::kFit, 0, 0},
    {"a4", Paper::kA4, 210000000, 297000000},
    {"a3", Paper::kA3, 297000000, 420000000},
    {"letter", Paper::kLetter, 215900000, 279400000},  // 8.5 x 11 in
    {"legal", Paper::kLegal, 215900000, 355600000},    // 8.5 x 14 in
};

const PaperRow& row_of(Paper paper) {
  for (const PaperRow& r : kPapers) {
    if (r.paper == paper) return r;
  }
  return kPapers[0];
}

constexpr std::int64_t kMicroMm = 1000000;

// Parts of a length: one when it fits a part, else one more for each step
// (the part less the overlap) it reaches past the first.
long parts(std::int64_t length, std::int64_t part, std::int64_t step) {
  if (length <= part) return 1;
  return 1 + static_cast<long>((length - part + step - 1) / step);
}

// The drawing on a sheet of that size: as one page when it fits the
// printable area, else cut into parts that leave room for the notes.
Tiling laid(PageSize sheet, bool landscape, PageSize drawing, const design::Rational& unit_mm) {
  Tiling t{};
  t.sheet = sheet;
  t.landscape = landscape;
  t.margin = from_mm(kPageMarginMm * kMicroMm, unit_mm);
  const std::int64_t overlap = from_mm(kOverlapMm * kMicroMm, unit_mm);
  const std::int64_t notes = from_mm(kNotesMm * kMicroMm, unit_mm);
  const PageSize printable{sheet.width - 2 * t.margin, sheet.height - 2 * t.margin};
  t.tiled = drawing.width > printable.width || drawing.height > printable.height;
  t.part = printable;
  if (t.tiled) t.part.height -= notes;
  t.step_x = t.part.width - overlap;
  t.step_y = t.part.height - overlap;
  t.across = t.tiled ? parts(drawing.width, t.part.width, t.step_x) : 1;
  t.down = t.tiled ? parts(drawing.height, t.part.height, t.step_y) : 1;
  // A part needs no more than the drawing: the notes stay close under it.
  if (t.across == 1 && drawing.width < t.part.width) t.part.width = drawing.width;
  if (t.down == 1 && drawing.height < t.part.height) t.part.height = drawing.height;
  t.notes_y = t.margin + t.part.height;
  return t;
}

}  // namespace

bool paper_named(const char* name, Paper* paper) {
  for (const PaperRow& r : kPapers) {
    if (std::strcmp(r.name, name) == 0) {
      *paper = r.paper;
      return true;
    }
  }
  return false;
}

std::int64_t from_mm(std::int64_t micro_mm, const design::Rational& unit_mm) {
  std::int64_t v = 0;
  scaled(micro_mm, design::ratio(unit_mm.den, unit_mm.num), 0, &v);  // papers' sizes: fits
  return v;
}

Tiling tiling(Paper paper, PageSize drawing, const design::Rational& unit_mm) {
  const PaperRow& r = row_of(paper);
  if (r.paper == Paper::kFit) {
    Tiling t{};
    t.sheet = drawing;
    t.part = drawing;
    t.step_x = drawing.width;
    t.step_y = drawing.height;
    t.across = 1;
    t.down = 1;
    t.notes_y = drawing.height;
    return t;
  }
  const PageSize portrait{from_mm(r.width, unit_mm), from_mm(r.height, unit_mm)};
  const Tiling upright = laid(portrait, false, drawing, unit_mm);
  const Tiling turned = laid(PageSize{portrait.height, portrait.width}, true, drawing, unit_mm);
  return page_count(turned) < page_count(upright) ? turned : upright;
}

Tile tile_at(const Tiling& t, long k) {
  const long across = t.across > 0 ? t.across : 1;
  return Tile{(k % across) * t.step_x, (k / across) * t.step_y};
}

}  // namespace draw
