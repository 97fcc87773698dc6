// draw: a vernier design as a graduation table (CSV) and as exact 1:1
// drawings (SVG, DXF; the PDF in draw/pdf_drawing.h), streamed to a file.
//
// The drawing is one sheet: a title line with the design, the main scale on
// top with its lines hanging from the edge it shares with the vernier, the
// vernier under it with its lines standing on that edge (its zero under the
// main zero), and a calibration L of 100 mm across and 50 mm down (10 and 5
// cm, 4 and 2 in) to check the print's size by, both ways, since a printer
// can scale x and y apart. With parts, each scale is drawn apart from the
// other inside the outline it is cut along. One drawing unit is one unit of the answers: a 10 mm
// major division is 10 units long, whatever --unit says; the unit sets the
// file's physical size and the words.
//
// Every coordinate is a whole number of millionths of the unit, rounded
// once from its exact value: vernier line i stands at exactly i * vspan / n
// from the zero (a retrograde vernier's, m = k n + 1, at -i * vspan / n:
// it reaches back from its index, numbered 0, its lines numbered outward,
// and the title says "retrograde"), main line j at j * major / nsub.
//
// A circular scale (a Sheet with a radius) is a scale of angles: both
// scales are arcs about one centre, the main scale's lines pointing in to
// the circle of that radius from outside it, the vernier's pointing out to
// it from inside, both zeros at the angle 0 (to the right of the centre),
// the angles running counter-clockwise. Each line's angle is exact, its
// direction worked out from it once (draw/circle.h), and each end point is
// centre + r (cos, sin) rounded once to millionths of the unit. A sheet may
// put the zero at the top, left or bottom instead and run the angles
// clockwise: quarter turns and a mirror, exact on the cosine and sine. The
// centre is marked by a cross (with parts, the disc's), and the sheet holds
// it. A main
// scale whose drawn range reaches 360 degrees is the whole circle, its
// lines from 0 up to the last before 360, never one at 0 and 360 both.
//
// A circle unrolled (a Sheet with a radius and unroll) is drawn straight,
// as the band of its circumference to wrap round a cylinder of the radius
// (draw/band.h): laid out as a straight scale, but value v at v / turn of
// 2 pi r along the band. Such a length is irrational: each is worked out
// once in long double from the exact terms and rounded once to millionths.
// Its numbers are the circle's (degrees, minutes and seconds while the
// turn is 360 degrees or the answers are angles; else decimals of the
// turn's unit), and a band whose range reaches the turn closes on itself
// like a whole circle, its two ends cut lines one turn apart.
//   thimble: 0.5 / 50 / 0.001, 10 over 0.09, turn 0.5, radius 8 mm,
//   length 0.5: main lines 0 .. 49, line 1 at 1.005310 (2 pi 8 / 50),
//   numbered "0", "0.1", ...; the seam 0.502655 before the zero and
//   50.265482 from one end to the other
//
//   draw::Scale caliper{major 10, nsub 10, least 1/50, nvern 50, vspan 49, nullptr};
//   draw::Sheet mm{draw::Unit::kMm, draw::default_line_width(draw::Unit::kMm)};
//   draw::Plan plan;
//   draw::plan_drawing(caliper, mm, &plan) -> nullptr (it can be drawn)
//   draw::write_svg(out, plan) -> draw::kWritten; vernier line 50 at
//       x = 74.000000, main line 49 at x = 74.000000 (the zero is at 25)
//
// The run plans once: the check, the pitch, the warning and every writer
// take that one plan.
//
// Nothing here takes memory from the heap: each writer formats into small
// buffers on the stack and hands them to the stream, line by line, so a
// drawing of 32,767 vernier lines needs no more memory than one of ten.
#ifndef DRAW_DRAW_H
#define DRAW_DRAW_H

#include <cstdio>

#include "exact/rational.h"

namespace draw {

// The unit the answers were typed in, which the drawing is measured in.
// Each has its row in the unit table (draw/unit.cpp): a new unit is a new
// row there.
enum class Unit { kMm, kCm, kIn };

// The design, exact.
struct Scale {
  design::Rational major;  // one major division (> 0)
  int nsub;                // subdivisions of one major division (1 to 32767)
  design::Rational least;  // the reading (> 0)
  int nvern;               // vernier divisions n (1 to 32767)
  design::Rational vspan;  // the span used (> 0): as typed (its shortest decimal) or proposed
  const char* warning;     // null, or words to append to the title (at most 255 bytes are used)
  // The span read backwards, m = K n + 1 (design/rule.h), as the run's
  // outcome says: the vernier is then numbered from its other end.
  bool retrograde = false;
};

// How the main scale's numbers count: up from the zero (as always), down
// from the other end (a full circle's zero is also its turn: 0, 350, 340
// on 10 degree majors), or, on a circle, 0 to 90 and back in each half turn
// (0-90-0-90, as protractors and declination circles are numbered); or up,
// each number with its count the other way beside it, smaller (a
// transit's 10 and 350).
enum class Numbering { kUp, kDown, kQuadrants, kBoth };
// How the drawings' texts are written: as text in a font the viewer picks
// (SVG <text>, DXF TEXT), or as the lines of the engraving font
// (draw/strokes.h), which laser and CNC programs cut as they cut the
// graduations: SVG <path> and DXF POLYLINE entities, the numbers kept apart
// by the glyphs' own advances. The text height is the cap height in both.
enum class TextForm { kFont, kStrokes };

// A circular scale (radius above zero) is a scale of angles in degrees,
// drawn about one centre: the radius is that of the edge the two scales
// share, in the sheet's unit. Zero, the default, draws the scale straight.
// A turn says what a whole turn of the answers is worth: 24 (hours), 720
// (a sextant's arc, reading twice its angle), 2 (a 2 mm lead screw's dial);
// a value v then stands at the angle v * 360 / turn (draw/circle.h), and
// the values are numbered as the answers are: in hours, minutes and seconds
// with hours, in the answers' unit of length (answers_unit) when they are
// not angles.
struct Sheet {
  Unit unit;
  design::Rational line_width;  // from 0.000001 to 10 mm (1 cm, 0.4 in)
  design::Rational radius{};    // zero: a straight scale
  design::Rational turn{};      // one full turn in the answers' unit; zero: 360 (degrees)
  design::Rational length{};    // the main scale from 0 to this (zero: from one major before
                                // the zero, a retrograde's as far before as after, to one
                                // past the vernier), in the answers' unit
  bool count_numbers = false;   // number the main scale's majors 0, 1, 2, ...
  bool parts = false;           // the two scales apart, each in its outline to cut
  design::Rational hole{};      // the vernier disc's centre hole (zero: 3 mm)
  // Where a circular scale's zero is, in quarter turns counter-clockwise
  // from the right of the centre (0 right, 1 top, 2 left, 3 bottom), and
  // whether its angles increase clockwise.
  int zero = 0;
  bool clockwise = false;
  Numbering numbering = Numbering::kUp;
  bool radial_labels = false;  // a circle's numbers turned along their radius, not upright
  bool pair = false;           // a circle's second vernier, half a turn round (A and B)
  bool twofold = false;        // the vernier drawn both ways from its index, n each side
  bool unroll = false;         // a circle drawn straight, as its band (draw/band.h)
  bool set = false;            // the vernier drawn set at a reading (draw/reading.h)
  design::Rational at{};       // at this value (0 or more), in the answers' unit
  design::Rational zoom{};     // drawn this many times true size (zero: true size)
  int question = 0;            // set, as question k of a worksheet: its reading not shown
  bool angles = false;         // the answers are angles, drawn or not (the reading's words)
  // Nothing is drawn from the plan (it is made for its refusals and its
  // pitch): which lines are numbered, a cost that grows with the lines, is
  // left unworked, and the plan must not be handed to a writer.
  bool unwritten = false;
  TextForm text = TextForm::kFont;
  bool hours = false;             // the angles are in hours, minutes and seconds of time
  Unit answers_unit = Unit::kMm;  // a circle's values' unit when they are no angles
};

// 0.1 mm, 0.01 cm, 0.004 in.
design::Rational default_line_width(Unit unit);

// The unit's name as the command line and the files spell it: "mm", "cm", "in".
const char* unit_name(Unit unit);

// Every coordinate and number of a drawing, worked out once (draw/layout.h).
struct Plan;

// Null and *plan filled in when the design can be drawn (declared in
// draw/layout.h), else why not, in words for a line on standard error.
// What is refused:
//   a length or line width not known exactly within 2^63 terms, or whose
//   main or vernier division (major / nsub, vspan / nvern) is not
//     -> "the design's exact values have too many digits to draw"
//   major <= 0  -> "the major division must be above zero"
//   nsub < 1 or > 32767  -> "the number of subdivisions must be from 1 to 32767"
//   least <= 0  -> "the reading must be above zero"
//   nvern < 1 or > 32767  -> "the number of vernier divisions must be from 1 to 32767"
//   vspan <= 0  -> "the span of the vernier scale must be above zero"
//   line width out of its range
//     -> "the line width must be from 0.000001 mm to 10 mm" (1 cm, 0.4 in)
//   a main or vernier division below 0.000002 (two of the coordinates'
//   millionths: finer lines would round onto each other)
//     -> "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals
//         can tell apart" (cm, in; degrees on a circular scale)
//   a length short of the vernier's span
//     -> "the main scale's length must reach the vernier's span"
//   set at a reading (draw/reading.h) that leaves the vernier past the length
//     -> "the vernier set at the reading must stay on the main scale"
//   a circle set at 360 degrees or more
//     -> "a circular scale is set at an angle below 360 degrees"
//     (with a turn: "a circular scale is set at a value below one turn")
//   more than 1,048,576 main-scale lines
//     -> "the main scale would have more than 1048576 lines"
//   a sheet wider than 1,000,000 units (1 km in mm)
//     -> "the drawing would be more than 1000000 mm wide" (cm, in)
//   quadrants on a straight scale, or where 90 degrees is no whole number
//   of main divisions
//     -> "quadrant numbers need a circle whose main divisions make 90 degrees"
//   a pair of verniers on less than the whole circle
//     -> "a pair of verniers needs the whole circle: give --length 360"
//     (with a turn, its value: "give --length 24")
// and for an unrolled band also:
//   set at a reading  -> "an unrolled band is not drawn set at a reading"
//   a span of a turn or more  -> "the vernier must span less than the turn"
//   a pitch along the band below two millionths  -> the finer pitch's text
//     above, in the unit
// and for a circular scale also:
//   a span of 360 degrees or more
//     -> "the vernier of a circular scale must span less than 360 degrees"
//     (with a turn: "... must span less than one turn")
//   a radius too small to keep the vernier's numbers off the centre (or,
//   with parts, 3 sheet millimetres off the hole)
//     -> "the radius is too small for the vernier's lines and numbers"
//   with parts, a hole wider than the usual 3 sheet millimetres that leaves
//   them no room where the usual one would (or beyond the sheet bound)
//     -> "the hole is too wide for the vernier disc's lines and numbers"
//   with parts, a hole below 0.000002 across (a circle of no radius)
//     -> "the hole is below 0.000002 mm across, finer than a file's 6 decimals
//         can tell apart" (cm, in)
//   a radius beyond half the sheet bound  -> "the drawing would be more than ..."
//   a scale factor whose sheet sizes are not whole millionths, or set at a
//   reading whose lines' terms pass 63 bits  -> the first text above
//   10 / 10 / 1/50, 50, 49 -> nullptr
//   10 / 0 / ... -> "the number of subdivisions must be from 1 to 32767"
//
// Whether the lines would run together: the line width is half the finer
// pitch (the main division or the vernier division) or more. The drawing is
// still made; the caller says so.
//   10 / 10 / 0.02 at 0.1 mm -> false    at 0.49 mm -> true (0.98 / 2 = 0.49)
// On a circular scale the pitch is the finer pitch's arc length at the
// radius (arc_pitch below), on a band its length along it.
bool illegible(const Plan& plan);

// The length of the arc that the finer pitch (in degrees, or its share of
// the turn) spans at the sheet's radius, in the sheet's unit; 0 for a
// straight scale.
//   turn 2, 2 / 100 / 0.002 (pitches 0.02 and 0.018) at 25 mm -> 1.41372
//     (0.018 / 2 of a circle of 25 mm)
//   1 / 3 / 1/180 (pitches 1/3 and 59/180 degrees) at a radius of 30 mm
//     -> 0.171624... (59/180 degrees of a circle of 30 mm)
//   1 / 1 / 1/12, 12, 23 (1 and 23/12 degrees) at 30 mm -> 0.52360 (1 degree)
// On an unrolled band, its length along the band, as the band rounds it:
//   the thimble above (finer pitch 0.009 of a 0.5 turn) -> 0.904779
double arc_pitch(const Plan& plan);

// What a writer returns.
constexpr int kWritten = 0;     // the whole file was handed to the stream
constexpr int kNotWritten = 2;  // the stream failed (std::ferror); errno may say why

// The graduation table, CSV: the header "scale,index,position,exact,label",
// then one row per line drawn, the main scale's first (from one major
// before the zero, a retrograde vernier's as far before the zero as after
// it, or from 0 with a length; a circular main scale that
// closes on itself from 0 up to its last line before 360 degrees), then the
// vernier's 0..n. position is from the zero in the unit, to 6 decimals;
// exact is its fraction; label is as drawn, empty where there is none.
//   main,-10,-10.000000,-10,
//   main,0,0.000000,0,0
//   main,1,1.000000,1,
//   vernier,1,0.980000,49/50,
//   vernier,5,4.900000,49/10,0.1
// (a double vernier's other side after it, indexed -1 .. -n).
// On a circular scale the positions are angles in degrees (in the answers'
// unit, with a turn); on an unrolled band they are along it, in the unit,
// and exact is the line's value (its place has no fraction).
int write_csv(std::FILE* out, const Plan& plan);

// The drawing as SVG 1.1: width and height in the unit ("93mm"), a viewBox
// of one user unit per unit, every line, outline and text of the drawing's
// items (draw/items.h) in the groups they name: "cut" (red hairlines, with
// parts), "main", "vernier", "labels" holding "main-numbers" and
// "vernier-numbers", "title", and "calibration" holding "calibration-bar"
// and "calibration-words" (blue); text in the generic family sans-serif,
// every text escaped. With TextForm::kStrokes each text is one <path> of
// the engraving font's lines in its group, stroked at the line width in the
// group's colour, and there is no <text> element.
int write_svg(std::FILE* out, const Plan& plan);

// The drawing as ASCII DXF R12 (AC1009), $INSUNITS 4, 5 or 1 for mm, cm, in
// and $MEASUREMENT beside it: the same items on layers CUT (colour 1, red),
// MAIN and VERNIER (7: each scale's lines and numbers) and NOTES (5, blue:
// the title and the calibration L). The same x as the SVG; y runs up from
// the sheet's bottom edge, where SVG's runs down. With TextForm::kStrokes
// each text is open POLYLINE entities of the engraving font's lines, on the
// layer its TEXT would be on, and there is no TEXT entity.
int write_dxf(std::FILE* out, const Plan& plan);

// A worksheet as one SVG: count (1 to 100) drawings stacked down the sheet,
// question k (1 .. count) the plan question(context, k, &plan) makes (set at
// its reading, with "k.  reading: ________" under it, nothing marked), each
// in a group "question-k"; then, with key, the answers under them in a
// group "answer-key": "Answers", and "k.  main scale 3 mm + line 7 x 0.1 mm
// = 3.7 mm" for each. The sheet is as wide as the widest drawing. kNotWritten
// also when a question cannot be planned (nothing is written then).
using Question = bool (*)(const void* context, int k, Plan* plan);
int write_quiz_svg(std::FILE* out, int count, Question question, const void* context, bool key);

}  // namespace draw

#endif  // DRAW_DRAW_H
