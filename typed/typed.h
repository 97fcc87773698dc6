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
// rebound with cf_bind (below). Nothing allocates memory.
//
// The header is C (C99 and later) as well as C++: the five routines have C
// linkage, so a C program calls them by the same names. C++ finds them in
// namespace quorvel too.
#ifndef TYPED_TYPED_H
#define TYPED_TYPED_H

#ifdef __cplusplus
#include <cstdint>
#include <cstdio>
#else
#include <stdint.h>
#include <stdio.h>
#endif

#ifdef __cplusplus
namespace quorvel {
#endif

// A conversion kind, a small signed number. It is a plain 8-bit integer and
// not an enum because it crosses between C and C++: a C enum cannot be given
// an 8-bit underlying type, and an int8_t is one and the same type, passed
// and returned the same way, in both languages.
#ifdef __cplusplus
typedef std::int8_t cf_kind;
#else
typedef int8_t cf_kind;
#endif

// The kinds. The value type at the caller's location is given beside.
enum {
  CF_BAD = -1,    // none: the text names no kind
  CF_CHAR = 0,    // char      'c'
  CF_STRING = 1,  // char[40]  's' (and no 'c')
  CF_HINT = 2,    // int8_t    'd' or 'i', with 'h'
  CF_HUINT = 3,   // uint8_t   'u', with 'h'
  CF_INT = 4,     // int16_t   'd' or 'i'
  CF_UINT = 5,    // uint16_t  'u'
  CF_LONG = 6,    // int32_t   'd' or 'i', with 'l' or 'L'
  CF_ULONG = 7,   // uint32_t  'u', with 'l' or 'L'
  CF_FLOAT = 8,   // float     one of "eEfFgG"
  CF_DOUBLE = 9   // double    one of "eEfFgG", with 'l' or 'L'
};

#ifdef __cplusplus
// The kind's name inside the namespace, for the kit's own C++.
typedef cf_kind Kind;
extern "C" {
#endif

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
cf_kind cf(const char* conv);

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
//
// Integer conversions keep what printf's length letters "hh" and "h" mean:
// the value is cut to its low 8 or 16 bits and read with the conversion's
// own sign. A longer letter ("l", "ll", "L") never widens a value: it prints
// at the kind's own width.
//   vpr("", &n16 /* 300 */, "l%hhd")      prints "l44"
//   vpr("", &u16 /* 57592 */, "%hhu hl")  prints "248 hl"
//   vpr("", &n32 /* 70000 */, "%hd f")    prints "4,464 f"  (a 32-bit kind: the 'f')
//   vpr("", &n16 /* -1 */, "%lx hd")      prints "ffff hd"
// Flags, width and precision mean what C's printf says, on every platform
// alike (some C libraries put a blank before a u: the kit does not).
//   vpr("", &n16 /* -42 */, "%06d")       prints "-00,042"  (zeros group as digits)
//   vpr("", &u16 /* 7 */, "% u")          prints "7"
//   vpr("", &n16 /* 0 */, "%.0d")         prints ""
//
// Digit grouping: the integer digits of every kind from CF_INT to CF_DOUBLE
// are grouped in threes with commas; the 8-bit kinds, characters, texts and
// the "o", "x", "X" conversions are not. A year is a number like any other.
// The commas go in after any field width, so the field grows by them.
//   vpr("", &n16 /* 2024 */, "d")         prints "2,024"
//   vpr("", &n16 /* 1234 */, "%8d")       prints "    1,234"  (nine characters)
//   vpr("", &x /* 1234567.891 */, "lf")   prints "1,234,567.891"
//   vpr("", &u16 /* 4660 */, "%x u")      prints "1234 u"
//
// Engineering form: a real whose printed text shows an exponent (always for
// "e" and "E", for "g" and "G" when printf chooses it) is shown as a
// mantissa from 1 up to 1000, a blank, 'E' and an exponent that is a
// multiple of three. The mantissa gets just the decimals it needs: a
// precision given in the text is not kept there. It is never grouped.
//   vpr("", &x /* 1234567.891 */, "le")     prints "1.234567891 E6"
//   vpr("", &x /* 1234567.891 */, "%.2le")  prints "1.234567891 E6"
//   vpr("", &x /* 0.00012 */, "le")         prints "120 E-6"
//
// The words of a text around its conversion are printed as they stand:
// never grouped, and their letters never taken for an exponent. They do
// count for the kind, like every letter of the text ("%d units" holds an 's').
//   vpr("", &n16 /* 1234 */, "%d mm2 1000")     prints "1,234 mm2 1000"
//   vpr("", &x /* 1234.5 */, "%.1lf degree")    prints "1,234.5 degree"
//
// A string value (CF_STRING) is read to its NUL or to its 40 bytes,
// whichever comes first: 40 characters with no NUL print as those 40.
//
// A text that does not hold exactly one conversion fitting the kind's value
// (a bad kind, "%ln", "%*d", "%s%s", "%lx", "%.2f cm", "%d units", a width
// or precision above 999) prints "vpr ERROR" and a line feed, and nothing
// else; so does a printed text that would not fit in 4095 characters
// (a long text around the conversion, in practice: every value fits whole).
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
// Every kind that vpr groups takes its digits grouped as vpr prints them:
// one to three digits, then commas between groups of three, before the
// point. A comma anywhere else ends the number.
//   "70,800" -> 70800     "1,234,567.5" -> 1234567.5    "-2,024" -> -2024
//   "00,001,234" -> 1234  "70,80" -> 70     "0,02" -> 0  "1,000" as "hd" -> 1
// CF_CHAR stores the first character of the line, a blank included.
// CF_STRING shows the current text at dest (to its NUL or its 40 bytes, as
// vpr reads it) and replaces it with a non-empty
// answer: dest must hold 40 characters (39 and the terminator). An answer
// line longer than 39 characters is read to its end and counts as unreadable.
// End of input is an empty answer: the default is stored, a text is kept.
//   vin("count", &n16, "d", 8.0, "") at end of input stores 8
// Input that cannot be read ends there as at its end, for this answer and
// every later one: a read error, or a line longer than 1 MiB (read that far
// and no further, so an endless line such as /dev/zero's ends too).
// A text that vpr would refuse for what the bracket shows, the format it
// stands for holding no single conversion that fits the kind's value or the
// text being too long to print, prints "VIN ERROR\n" right after the
// bracket (after cf's "cf ERROR\n" when it has no kind at all), reads
// nothing and leaves dest alone:
//   vin("label", &n32, "lx", 0.0, "")       shows "label [VIN ERROR\n"
//     ('l' alone is a text kind, and 'x' does not fit a text)
//   vin("label", &n16, "%d feet", 0.0, "")  shows "label [VIN ERROR\n"
//     (the 'f' and 'e' of "feet" make a real kind)
//   "ld %%" (its '%' makes it the format, and that holds no conversion),
//   "%d %d" and "lf" followed by 4,091 blanks (the format it stands for,
//   "%.3lf" and the blanks, takes 4096 characters) are refused the same way.
void vin(const char* label, void* dest, const char* conv, double def, const char* units);

// Sends everything the kit prints (questions, values, errors) to `out` and
// reads vin's answers from `in`, until the next call; a null stream is the
// standard one, so cf_bind(NULL, NULL) goes back to standard output and
// input. The streams stay the caller's: the kit reads and writes them, and
// never closes them; close them only once the kit is bound elsewhere.
//   FILE* log = fopen("dialogue.txt", "w");
//   cf_bind(NULL, log);               questions and values go to the file,
//   vin("count", &n, "d", 8.0, "");   the answer still comes from stdin
//   cf_bind(NULL, NULL);              stdout again
//   fclose(log);
// A program that is its own user's console (a test, a script) binds both:
//   cf_bind(answers, transcript);
#ifdef __cplusplus
void cf_bind(std::FILE* in, std::FILE* out);
#else
void cf_bind(FILE* in, FILE* out);
#endif

#ifdef __cplusplus
}  // extern "C"
}  // namespace quorvel

// The kit's routines have always been called by their bare names; keep that
// working for callers that include this header. Only the kit's own prefixed
// names are taken: a caller's own Kind is its own. Define
// TYPED_NO_GLOBAL_NAMES to keep them in the namespace only.
#ifndef TYPED_NO_GLOBAL_NAMES
using quorvel::cf;
using quorvel::CF_BAD;
using quorvel::cf_bind;
using quorvel::CF_CHAR;
using quorvel::CF_DOUBLE;
using quorvel::CF_FLOAT;
using quorvel::CF_HINT;
using quorvel::CF_HUINT;
using quorvel::CF_INT;
using quorvel::cf_kind;
using quorvel::CF_LONG;
using quorvel::CF_STRING;
using quorvel::CF_UINT;
using quorvel::CF_ULONG;
using quorvel::ndp;
using quorvel::vin;
using quorvel::vpr;
#endif
#endif  // __cplusplus

#endif  // TYPED_TYPED_H
