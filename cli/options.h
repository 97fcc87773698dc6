// options: the command line, read with getopt_long.
//
//   quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]
//
// Every argument is checked before anything is acted on, so a mistyped
// option never leaves a user facing the first question. Each option is one
// row of the table in options.cpp (its name, whether it takes an argument,
// its handler); its value is one field here.
#ifndef CLI_OPTIONS_H
#define CLI_OPTIONS_H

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
  const char* answers[4] = {};               // the answers given on the command line
  int answer_count = 0;                      // 0, 3 or 4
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
// Answers that begin with '-' follow "--": quorvel -- -1 8 -1/32.
int parse(int argc, char** argv, Command* c);

// The usage, for --help: one short screen.
extern const char kUsage[];

}  // namespace cli

#endif  // CLI_OPTIONS_H
