// typed: typed console values.
//
// A caller names the type and the look of one value with a short printf-style
// conversion text such as "d" or "lf", and the kit classifies it, prints the
// value, or asks the user for it with the current value as a bracketed default.
//
// The vocabulary is that of a small machine whose plain int has 16 bits and
// whose long has 32: "d" names a 16-bit value and "ld" a 32-bit one, whatever
// this compiler's int and long are. The text printed is what binds.
//
// Every real the kit prints rounds an exact decimal tie away from zero
// (0.03125 to four places is 0.0313, 2.5 to none is 3), unlike a plain printf.
//
// Output goes to standard output and answers come from standard input unless
// rebound with typed::bind (typed/tio.h). Nothing allocates memory.
#ifndef TYPED_TYPED_H
#define TYPED_TYPED_H

#include <cstdint>

namespace typed {

// Conversion kinds. The value type at the caller's location is given beside.
enum Kind : std::int8_t {
  CF_BAD = -1,    // none: the text names no kind
  CF_CHAR = 0,    // char          'c'
  CF_STRING = 1,  // char[]        's' (and no 'c')
  CF_HINT = 2,    // std::int8_t   'd' or 'i', with 'h'
  CF_HUINT = 3,   // std::uint8_t  'u', with 'h'
  CF_INT = 4,     // std::int16_t  'd' or 'i'
  CF_UINT = 5,    // std::uint16_t 'u'
  CF_LONG = 6,    // std::int32_t  'd' or 'i', with 'l' or 'L'
  CF_ULONG = 7,   // std::uint32_t 'u', with 'l' or 'L'
  CF_FLOAT = 8,   // float         one of "eEfFgG"
  CF_DOUBLE = 9,  // double        one of "eEfFgG", with 'l' or 'L'
};

// Classifies a conversion text by the letters it holds anywhere: 'c' first,
// then 's', then d/i, u and "eEfFgG" in that order (later ones win), then 'h'
// takes 2 off and 'l' or 'L' adds 1 to a real and 2 to anything else.
// A negative kind prints "cf ERROR" and a line feed. A null text is empty.
//   cf("d")     -> CF_INT        cf("%hu")   -> CF_HUINT
//   cf("lf")    -> CF_DOUBLE     cf("%Lg")   -> CF_DOUBLE
//   cf("%ld")   -> CF_LONG       cf("%lu")   -> CF_ULONG
//   cf("%hf")   -> CF_LONG       (8 for the 'f', 2 off for the 'h')
//   cf("%.2f cm") -> CF_CHAR     (the 'c' of "cm" is tested first)
//   cf("x")     -> CF_BAD, after printing "cf ERROR\n"
Kind cf(const char* conv);

// Prints the value at `value`, of the type that cf(conv) names, on standard
// output: "label = " first when the label is not empty, then the value.
// A conversion text with a '%' is the format, used as it stands; without one,
// "%" is put in front ("d" -> "%d"), and a real gets just the decimals it
// needs (ndp). A line feed follows only when conv holds one and the printed
// text does not.
//   vpr("", &n16 /* 8 */, "d")          prints "8"
//   vpr("width", &x /* 12.5 */, "lf")   prints "width = 12.5"
//   vpr("", &x /* 3.14159 */, "%.2lf")  prints "3.14"
//   vpr("", &x /* 0.03125 */, "%.4lf")  prints "0.0313"
//   vpr("", &x /* 12.5 */, "%Lg")       prints "12.5"
// A text that does not hold exactly one conversion fitting the kind's value
// (a bad kind, "%ln", "%*d", "%s%s", "%lx", "%.2f cm", a width or precision
// above 999) prints "vpr ERROR" and a line feed, and nothing else; so does a
// printed text that would not fit in 4095 characters (strings only, in
// practice: every number fits whole).
void vpr(const char* label, const void* value, const char* conv);

// The fewest decimal places, 0 to 9, with which the real at `value` prints
// and reads back within 1e-9 under the conversion letter of conv (the first of
// "eEfFgG" in it); 10 when none does, as for infinities and NaN. A float
// (CF_FLOAT) is read back at float precision. A conv of any other kind reads
// nothing and gives 0.
//   ndp(&x /* 0.1 */, "lf")    -> 1     ndp(&x /* 0.875 */, "lf") -> 3
//   ndp(&x /* 4.0 */, "lf")    -> 0     ndp(&x /* 1/3.0 */, "lf") -> 9
//   ndp(&x /* 1e-10 */, "lf")  -> 0     ndp(&f /* 0.1f */, "f")   -> 1
//   ndp(&x /* 12345.678 */, "le") -> 7  (1.2345678e+04)
int ndp(const void* value, const char* conv);

// Asks for one value: prints the label, " [", the default in the look that
// conv gives it (through vpr), " units" when units is not empty, and "] ? ",
// then reads one line. An answer that reads as a value of the kind is stored
// at dest; an empty or unreadable answer stores the default there instead.
//   vin("number of subdivisions", &n16, "d", 8.0, "")
//     shows "number of subdivisions [8] ? "; "" stores 8, "12" stores 12,
//     "twelve" stores 8, "8.5" stores 8
//   vin("width", &x, "lf", 2.5, "mm")   shows "width [2.5 mm] ? "
//   vin("span", &x, "lf", 0.875, "")    shows "span [0.875] ? "; "1e-1" stores 0.1
// The default is converted to the kind: integers truncate toward zero and keep
// the kind's low bits (3.9 -> 3, -3.9 -> -3, 40000 as "d" -> -25536), a
// non-finite default is 0 for them; a float rounds.
// Integer answers read as "%d" reads them (leading blanks, a sign, digits;
// 8.5 is 8) and keep the kind's low bits when out of range. Real answers are
// plain decimal or exponent notation only: "inf" and "nan" keep the default,
// "0x10" is 0 (the number ends at the x), "7/8" is 7.
// CF_CHAR stores the first character of the line, a blank included.
// CF_STRING shows the current text at dest and replaces it with a non-empty
// answer: dest must hold 40 characters. An answer line longer than 39
// characters is read to its end and counts as unreadable.
// A conv without a kind prints "VIN ERROR\n" (after cf's "cf ERROR\n"),
// reads nothing and leaves dest alone.
void vin(const char* label, void* dest, const char* conv, double def, const char* units);

}  // namespace typed

// The kit's routines have always been called by their bare names; keep that
// working for callers that include this header. Define TYPED_NO_GLOBAL_NAMES
// to keep them in the namespace only.
#ifndef TYPED_NO_GLOBAL_NAMES
using typed::cf;
using typed::CF_BAD;
using typed::CF_CHAR;
using typed::CF_DOUBLE;
using typed::CF_FLOAT;
using typed::CF_HINT;
using typed::CF_HUINT;
using typed::CF_INT;
using typed::CF_LONG;
using typed::CF_STRING;
using typed::CF_UINT;
using typed::CF_ULONG;
using typed::Kind;
using typed::ndp;
using typed::vin;
using typed::vpr;
#endif

#endif  // TYPED_TYPED_H
