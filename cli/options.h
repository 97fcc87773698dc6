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

#include <cstdio>

#include "draw/draw.h"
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
  bool help = false;
  bool version = false;
  bool json = false;            // the design as one JSON object, not the transcript
  const char* table = nullptr;  // the graduation table's file ("-": standard output)
  const char* svg = nullptr;    // the drawing's files
  const char* dxf = nullptr;
  draw::Unit unit = draw::Unit::kMm;         // the answers' unit of length (--unit)
  bool degrees = false;                      // --unit deg: the answers are angles
  Given line_width;                          // the drawing's; not given: the sheet unit's default
  Given radius;                              // a circular scale's, in radius_unit
  draw::Unit radius_unit = draw::Unit::kMm;  // the radius's own unit, mm when it has none
  int modulus = 0;                           // the proposal's modulus K, 0 when not chosen
  bool retrograde = false;                   // the proposal read backwards: K n + 1
  Given min_pitch;                           // the smallest vernier division to propose
  bool choices = false;                      // list the working spans for K = 1, 2, 3
  Given length;                              // the main scale drawn from 0 to this
  MainNumbers main_numbers = MainNumbers::kDistance;
  bool parts = false;           // the two scales as parts to cut
  Given hole;                   // the vernier disc's centre hole
  const char* answers[4] = {};  // the answers given on the command line
  int answer_count = 0;         // 0, 3 or 4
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
//   quorvel --unit ft "quorvel: unknown unit 'ft' for --unit (mm, cm, in or deg)" -> 2
//   quorvel --modulus 0 "quorvel: --modulus needs a whole number from 1 to 1000, not '0'" -> 2
//   quorvel --radius 30 --svg s.svg  "quorvel: --radius draws a circular scale of
//                     angles: give --unit deg too" -> 2
//   quorvel --hole 3 --svg s.svg  "quorvel: --hole is the circular vernier's:
//                     give --parts and --radius too" -> 2
//   quorvel --main-numbers tens  "quorvel: --main-numbers is distance or count,
//                     not 'tens'" -> 2
// Answers that begin with '-' follow "--": quorvel -- -1 8 -1/32.
int parse(int argc, char** argv, Command* c);

// Writes the usage, for --help: one short screen.
//   "Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]\n..."
void put_usage(std::FILE* out);

}  // namespace cli

#endif  // CLI_OPTIONS_H
