// options: the command line, read with getopt_long.
//
//   quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]
//
// Every argument is checked before anything is acted on, so a mistyped
// option never leaves a user facing the first question. Each option is one
// row of the table in options.cpp (its name, whether it takes an argument,
// its handler), each output one of cli/outputs.h; its value is one field
// here.
#ifndef CLI_OPTIONS_H
#define CLI_OPTIONS_H

#include <cstdint>
#include <cstdio>

#include "design/angle.h"
#include "draw/draw.h"
#include "draw/pages.h"
#include "exact/rational.h"

namespace cli {

// A length an option gives, read once: its exact value, and its text as
// typed for the messages that quote it back ("0.10" stays "0.10").
struct Given {
  bool given = false;
  design::Rational value;
  const char* typed = nullptr;
};

// What the main scale's numbers count (--main-numbers): the distance from
// the zero, or the major divisions 0, 1, 2, ...
enum class MainNumbers { kDistance, kCount };

// What the command line asks for, each value read and checked once. Texts
// point into argv.
struct Command {
  // The fields by their alignment, pointers and values first, the flags
  // last, so that the command carries no padding.
  const char* table = nullptr;  // the graduation table's file ("-": standard output)
  const char* svg = nullptr;    // the drawing's files
  const char* dxf = nullptr;
  const char* pdf = nullptr;         // laid out on paper (--page)
  Given line_width;                  // the drawing's; not given: the sheet unit's default
  Given radius;                      // a circular scale's, in radius_unit
  Given min_pitch;                   // the smallest vernier division to propose
  Given length;                      // the main scale drawn from 0 to this
  Given hole;                        // the vernier disc's centre hole
  Given at;                          // the vernier drawn set at this reading
  Given zoom;                        // --scale: the drawing this many times true size
  Given turn;                        // a circle's whole turn in the answers' unit (--turn)
  std::uint64_t seed = 0;            // the worksheet's seed, when seed_typed is not null
  const char* seed_typed = nullptr;  // --seed as typed (null: one is chosen and printed)
  const char* key = nullptr;         // the worksheet's answers' file (null: under the drawings)
  const char* answers[4] = {};       // the answers given on the command line
  int answer_count = 0;              // 0, 3 or 4
  draw::Paper paper = draw::Paper::kFit;     // --page: the PDF's paper
  draw::Unit unit = draw::Unit::kMm;         // the answers' unit of length (--unit)
  draw::Unit radius_unit = draw::Unit::kMm;  // the radius's own unit, mm when it has none
  int modulus = 0;                           // the proposal's modulus K, 0 when not chosen
  MainNumbers main_numbers = MainNumbers::kDistance;
  int quiz = 0;       // a worksheet of this many readings (1 to 100), 0: none
  int zero = 0;       // a circle's zero: quarter turns from the right
  int numbering = 0;  // the main numbers: 0 up, 1 down, 2 quadrants, 3 both
  design::AngleUnit angle_unit = design::AngleUnit::kDegrees;  // with degrees: deg or h
  bool help = false;
  bool version = false;
  bool json = false;           // the design as one JSON object, not the transcript
  bool paged = false;          // --page given
  bool degrees = false;        // --unit deg or h: the answers are angles
  bool retrograde = false;     // the proposal read backwards: K n + 1
  bool choices = false;        // list the working spans for K = 1, 2, 3
  bool parts = false;          // the two scales as parts to cut
  bool strokes = false;        // --text strokes: the drawings' texts as engraving lines
  bool clockwise = false;      // a circle's angles increase clockwise
  bool turned = false;         // --zero or --clockwise given
  bool radial_labels = false;  // --labels radial: a circle's numbers along their radius
  bool pair = false;           // a second vernier half a turn round
  bool twofold = false;        // --double: the vernier both ways from its index
  bool unroll = false;         // the circle drawn straight, as the band round its radius
};

// The result of parse() when the command is to be carried out.
constexpr int kCarryOut = -1;

// Reads the command line into *c. The result is kCarryOut, or an exit
// status after one line on standard error (status 2) when the command line
// is wrong:
//   quorvel                      -> kCarryOut, no answers
//   quorvel 10 10 0.02           -> kCarryOut, three answers
//   quorvel --svg s.svg 1 8 1/32 -> kCarryOut
//   quorvel -x       "quorvel: unknown option '-x' (try --help)" -> 2
//   quorvel --svg    "quorvel: option '--svg' needs an argument (try --help)" -> 2
//   quorvel 1 2      "quorvel: 2 answers given: give MAJOR SUBDIVISIONS READING [SPAN]
//                     (try --help)" -> 2
//   quorvel --unit ft "quorvel: unknown unit 'ft' for --unit (mm, cm, in, deg or h)" -> 2
//   quorvel --text bold "quorvel: unknown text form 'bold' for --text (font or strokes)" -> 2
//   quorvel --modulus 0 "quorvel: --modulus needs a whole number from 1 to 1000, not '0'" -> 2
//   quorvel --radius 30 --svg s.svg  "quorvel: --radius draws a circular scale of
//                     angles: give --unit deg too" -> 2 (or --unit h, or --turn)
//   quorvel --hole 3 --svg s.svg  "quorvel: --hole is the circular vernier's:
//                     give --parts and --radius too" -> 2
//   quorvel --main-numbers tens  "quorvel: --main-numbers is distance or count,
//                     not 'tens'" -> 2
//   quorvel --unit deg 1h 12 1m  "quorvel: '1h': h is not a degree, minute
//                     or second (try --unit h)" -> 2
//   quorvel --unit h 15d 12 1m  "quorvel: '15d': d is not an hour, minute
//                     or second (try --unit deg)" -> 2
//   quorvel --turn 2 2 100 0.002  "quorvel: --turn sets what a circle's whole
//                     turn is worth: give --radius too" -> 2
//   quorvel --turn 0 --radius 25  "quorvel: --turn needs a value above zero,
//                     not '0'" -> 2
//   quorvel --zero up  "quorvel: --zero is right, top, left or bottom, not 'up'" -> 2
//   quorvel --clockwise 1 1 1  "quorvel: --zero and --clockwise turn a circular
//                     scale: give --radius too" -> 2
//   quorvel --numbering sideways  "quorvel: --numbering is up, down, both
//                     or quadrants, not 'sideways'" -> 2
//   quorvel --numbering quadrants 1 1 1  "quorvel: --numbering quadrants
//                     numbers a circle: give --radius too" -> 2
//   quorvel --labels slanted  "quorvel: --labels is upright or radial, not
//                     'slanted'" -> 2
//   quorvel --labels radial 1 1 1  "quorvel: --labels radial turns a circle's
//                     numbers: give --radius too" -> 2
//   quorvel --pair 1 1 1  "quorvel: --pair sets a circle's second vernier:
//                     give --radius too" -> 2
//   quorvel --unroll 1 1 1  "quorvel: --unroll draws a circle's band: give
//                     --radius too" -> 2
//   quorvel --unit deg --radius 8 --unroll --zero top 1 1 1  "quorvel: --unroll
//                     draws the circle straight: --zero, --clockwise, --labels
//                     radial, --pair, --at and --quiz do not apply" -> 2
//   quorvel --at -1   "quorvel: --at needs a reading of 0 or more, not '-1'" -> 2
//   quorvel --quiz 0  "quorvel: --quiz needs a whole number from 1 to 100, not '0'" -> 2
//   quorvel --quiz 5 --dxf d.dxf  "quorvel: --quiz draws an SVG worksheet: give --svg
//                     and none of --dxf, --pdf, --table and --at" -> 2
//   quorvel --scale 1 "quorvel: --scale needs a factor above 1 and up to 50, in
//                     hundredths at most, not '1'" -> 2
//   quorvel --page b5 "quorvel: unknown paper 'b5' for --page (fit, a4, a3, letter
//                     or legal)" -> 2
//   quorvel --page a4 --svg s.svg  "quorvel: --page lays out the PDF: give --pdf
//                     too" -> 2
// Answers that begin with '-' follow "--": quorvel -- -1 8 -1/32.
int parse(int argc, char** argv, Command* c);

// The value of --at (and --turn) as the answers are typed: a decimal, a
// fraction or a mixed number, or under --unit deg (h) also degrees (hours),
// minutes and seconds; false for anything else, a value below zero, or one
// not held exactly.
//   "3.7" -> 37/10   "12-17/50" -> 617/50   "19°40'" (degrees) -> 59/3
//   "4h10m" (hours) -> 25/6   "0" -> 0   "-1", "abc", "1/0", "19°40'" (mm) -> false
bool read_at(const char* text, bool degrees, design::Rational* value,
             design::AngleUnit unit = design::AngleUnit::kDegrees);

// Writes the usage, for --help: one short screen.
//   "Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]\n..."
void put_usage(std::FILE* out);

}  // namespace cli

#endif  // CLI_OPTIONS_H
