// options: the command line, read with getopt_long.
//
//   quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]
//
// Every argument is checked before anything is acted on, so a mistyped
// option never leaves a user facing the first question.
#ifndef CLI_OPTIONS_H
#define CLI_OPTIONS_H

namespace cli {

// What the command line asks for. Texts point into argv.
struct Command {
  bool help = false;
  bool version = false;
  bool json = false;            // the design as one JSON object, not the transcript
  const char* table = nullptr;  // the graduation table's file ("-": standard output)
  const char* svg = nullptr;    // the drawing's files
  const char* dxf = nullptr;
  const char* unit = "mm";           // the answers' unit: mm, cm, in, or deg for angles
  const char* line_width = nullptr;  // the drawing's line width, as typed
  int modulus = 0;                   // the proposal's modulus K, 0 when not chosen
  bool retrograde = false;           // the proposal read backwards: K n + 1
  const char* min_pitch = nullptr;   // the smallest vernier division to propose, as typed
  bool choices = false;              // list the working spans for K = 1, 2, 3
  const char* radius = nullptr;      // a circular scale's radius, as typed
  const char* length = nullptr;      // the main scale drawn from 0 to this, as typed
  bool count_numbers = false;        // --main-numbers count: the majors 0, 1, 2, ...
  bool parts = false;                // the two scales as parts to cut
  const char* hole = nullptr;        // the vernier disc's centre hole, as typed
  int zero = 0;                      // a circle's zero: quarter turns from the right
  bool clockwise = false;            // a circle's angles increase clockwise
  int numbering = 0;                 // the main numbers: 0 up, 1 down, 2 quadrants, 3 both
  bool radial_labels = false;        // --labels radial: a circle's numbers along their radius
  bool pair = false;                 // a second vernier half a turn round
  bool twofold = false;              // --double: the vernier both ways from its index
  const char* answers[4] = {};       // the answers given on the command line
  int answer_count = 0;              // 0, 3 or 4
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
//   quorvel --unit deg 1h 12 1m  "quorvel: '1h': h is not a degree, minute
//                     or second" -> 2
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
// Answers that begin with '-' follow "--": quorvel -- -1 8 -1/32.
int parse(int argc, char** argv, Command* c);

// The usage, for --help: one short screen.
extern const char kUsage[];

}  // namespace cli

#endif  // CLI_OPTIONS_H
