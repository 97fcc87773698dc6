// The command line's own routines: an argument quoted back safely, and the
// JSON writer's strings and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/json.h"
#include "cli/quote.h"
#include "design/run.h"
#include "tests/tempfile.h"
#include "typed/escape.h"
#include "typed/utf8.h"

namespace {

// One row shape serves two tables: kQuoted holds what cli::quote gives, kEchoed what shown_piece
// gives. The text ends at its first NUL, so a NUL byte cannot be put to the test this way.
struct Quoted {
  const char* scenario;
  const char* text;
  const char* want;
};

// Escapes are three octal digits, a byte at a time: 0xff is 3*64 + 7*8 + 7, hence \377. Some
// literals are split in two because a hex escape takes in every hex digit after it: "\x9b2J" would
// read 9b2 as one value.
constexpr Quoted kQuoted[] = {
    {"plain", "-x", "'-x'"},
    {"empty", "", "''"},
    {"escape sequence", "a\033[2J", "'a\\033[2J'"},
    {"byte that is not UTF-8", "\xff", "'\\377'"},
    {"quote and backslash", "it's \\", "'it\\'s \\\\'"},
    {"line ends", "1\n2\r\t", "'1\\n2\\r\\t'"},
    {"degree sign kept", "19\xc2\xb0", "'19\xc2\xb0'"},
    {"lone lead byte", "\xc2x", "'\\302x'"},
    {"overlong NUL", "\xc0\x80", "'\\300\\200'"},
    {"surrogate", "\xed\xa0\x80", "'\\355\\240\\200'"},
    {"delete", "\x7f", "'\\177'"},
    {"C1 control as UTF-8",
     "a\xc2\x9b"
     "2J",
     "'a\\302\\2332J'"},
    {"C1 control as a raw byte",
     "\x9b"
     "2J",
     "'\\2332J'"},
    {"next line, U+0085",
     "1\xc2\x85"
     "2",
     "'1\\302\\2052'"},
    {"no-break space past C1 kept", "\xc2\xa0", "'\xc2\xa0'"},
};

// The transcript's echo of an answer, as a terminal shows keys.
constexpr Quoted kEchoed[] = {
    {"escape sequence", "\033]0;t\a", "^[]0;t^G"},
    {"delete", "8\x7f", "8^?"},
    {"tab kept", "1\t2", "1\t2"},
    {"carriage return", "\r5", "^M5"},
    {"quote and backslash as they are", "it's \\", "it's \\"},
    {"C1 control as UTF-8",
     "1\xc2\x9b"
     "2J",
     "1\\302\\2332J"},
    {"C1 control as a raw byte", "\x9b", "\\233"},
    {"byte that is not UTF-8", "\xff", "\\377"},
    {"degree sign kept", "19\xc2\xb0", "19\xc2\xb0"},
};

TEST(Echo, ShowsAnswersAsATerminalWould) {
  for (const Quoted& q : kEchoed) {
    std::string got;
    // The loop relies on shown_piece setting used to at least 1 for each piece; at 0 it would not
    // end.
    for (const auto* p = reinterpret_cast<const unsigned char*>(q.text); *p != '\0';) {
      char piece[8];
      int used = 0;
      // The returned count says how much of piece to append, so the piece needs no terminator.
      got.append(piece, static_cast<std::size_t>(
                            quorvel::shown_piece(p, quorvel::Shown::kEcho, piece, &used)));
      p += used;
    }
    EXPECT_EQ(got, q.want) << q.scenario;
  }
}

TEST(Quote, ShowsAValueUnquotedByTheSameRule) {
  // The carriage return below comes out as \r, where the echo table has ^M for the same byte: the
  // two forms share their treatment of C1 controls but not of line ends.
  char out[64];
  cli::unquoted("\n2000", out, sizeof out);
  EXPECT_STREQ(out, "\\n2000");
  cli::unquoted("\r5\xc2\x9b", out, sizeof out);
  EXPECT_STREQ(out, "\\r5\\302\\233");
}

TEST(Quote, EscapesWhatIsNotPlainText) {
  for (const Quoted& q : kQuoted) {
    // Roomy enough for every row of the table, so no expected text here involves the cut.
    char out[64];
    cli::quote(q.text, out, sizeof out);
    EXPECT_STREQ(out, q.want) << q.scenario;
  }
}

TEST(Quote, CutsALongArgumentAndStillClosesIt) {
  // Each 0xff takes four characters when shown, so the whole would need 2000 and the quotes, far
  // past the 32 of the buffer.
  const std::string lots(500, '\xff');
  char out[32];
  cli::quote(lots.c_str(), out, sizeof out);
  const std::string got = out;
  EXPECT_LT(got.size(), sizeof out);
  EXPECT_EQ(got.substr(got.size() - 4), "...'");
  // The opening quote and one whole escape. The exact length of the cut text is left open here;
  // the next test pins it down for plain characters.
  EXPECT_EQ(got.substr(0, 5), "'\\377");
}

// The cut is kept for a text that does not fit: one that fits exactly, to
// its last byte, is shown whole, and one a byte longer is cut.
TEST(Quote, ShowsAnArgumentThatJustFitsWhole) {
  char out[16];
  const std::string fits(16 - 3, 'x');  // 13 bytes, two quotes and the end
  cli::quote(fits.c_str(), out, sizeof out);
  EXPECT_EQ(std::string(out), "'" + fits + "'");
  // Fourteen characters need 17 bytes with the quotes and the terminator. Cut, the 16 bytes go to
  // two quotes, three dots, the terminator and the ten characters left.
  const std::string over = fits + "x";
  cli::quote(over.c_str(), out, sizeof out);
  EXPECT_EQ(std::string(out), "'" + std::string(10, 'x') + "...'");
  // Room is counted in characters shown, not in bytes of the argument: ten bytes here fill the
  // same 13 places as the first text. The escape comes last, where the dots would otherwise stand,
  // so a routine that set their room aside too early would fail.
  const std::string escape = std::string(9, 'x') + "\xff";  // 9 + 4 bytes shown
  cli::quote(escape.c_str(), out, sizeof out);
  EXPECT_EQ(std::string(out), "'" + std::string(9, 'x') + "\\377'");
}

// Each bound of the well-formed forms, on both sides: the lead bytes of
// two, three and four bytes, and the second bytes that rule out overlong
// forms, surrogates and what lies beyond U+10FFFF.
TEST(Utf8, TakesWellFormedCharactersOnly) {
  // A length of 0 does not by itself mean a bad byte: ASCII gives it too, so a caller has to tell
  // the two apart. The texts cut short end in the terminator, which is no continuation byte, and
  // that must stop the check before it reads further.
  const struct {
    const char* scenario;
    const char* text;
    int length;
  } cases[] = {
      {"the degree sign", "\xc2\xb0", 2},
      {"the euro sign", "\xe2\x82\xac", 3},
      {"an emoji", "\xf0\x9f\x98\x80", 4},
      {"ASCII", "a", 0},
      {"a lone continuation byte", "\x80\x80", 0},
      {"an overlong lead of two, C0", "\xc0\x80", 0},
      {"an overlong lead of two, C1", "\xc1\xbf", 0},
      {"the first lead of two, U+0080", "\xc2\x80", 2},
      {"the last lead of two, U+07FF", "\xdf\xbf", 2},
      {"the first lead of three, overlong", "\xe0\x9f\xbf", 0},
      {"the first lead of three, U+0800", "\xe0\xa0\x80", 3},
      {"below the surrogates, U+D7FF", "\xed\x9f\xbf", 3},
      {"a surrogate, U+D800", "\xed\xa0\x80", 0},
      {"the last lead of three, U+FFFF", "\xef\xbf\xbf", 3},
      {"the first lead of four, overlong", "\xf0\x8f\xbf\xbf", 0},
      {"the first lead of four, U+10000", "\xf0\x90\x80\x80", 4},
      {"the last character, U+10FFFF", "\xf4\x8f\xbf\xbf", 4},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", 0},
      {"a lead past F4", "\xf5\x80\x80\x80", 0},
      {"the byte FF", "\xff", 0},
      {"two bytes cut short by the end", "\xc2", 0},
      {"three bytes cut short by the end", "\xe2\x82", 0},
      {"four bytes cut short by the end", "\xf0\x9f\x98", 0},
      {"a continuation that is not one", "\xc2\xc2\xb0", 0},
  };
  for (const auto& c : cases) {
    // The cast matters where plain char is signed: a lead byte such as 0xc2 would otherwise be
    // negative and miss comparisons with the bounds.
    EXPECT_EQ(quorvel::utf8_length(reinterpret_cast<const unsigned char*>(c.text)), c.length)
        << c.scenario;
  }
}

struct JsonText {
  const char* scenario;
  const char* text;
  const char* want;
};

constexpr JsonText kStrings[] = {
    {"plain", "49/50", "\"49/50\""},
    {"quote and backslash", "a\"b\\", "\"a\\\"b\\\\\""},
    {"control bytes", "\n\t\x01\x7f", "\"\\n\\t\\u0001\\u007f\""},
    {"UTF-8 kept", "19\xc2\xb0", "\"19\xc2\xb0\""},
    {"byte that is not UTF-8", "\xff", "\"\\u00ff\""},
    {"C1 control", "a\xc2\x9b", "\"a\\u009b\""},
};

TEST(JsonString, EscapesEverythingJsonForbids) {
  for (const JsonText& t : kStrings) {
    char out[64];
    cli::json_string(t.text, out, sizeof out);
    EXPECT_STREQ(out, t.want) << t.scenario;
  }
}

struct JsonNumber {
  const char* scenario;
  double x;
  const char* want;
};

// JSON has no infinity or NaN, hence null. In the tie row, doubles of that size lie 0.25 apart:
// sixteen digits, 1125899906842624, read back as a neighbour, while .2 and .3 at the seventeenth
// both read back as .25, so the rounding rule alone picks .3.
const JsonNumber kNumbers[] = {
    {"whole", 49.0, "49"},
    {"tenths", 0.98, "0.98"},
    {"a third", 1.0 / 3, "0.3333333333333333"},
    {"tiny", 1e-300, "1e-300"},
    {"large", 1e20, "1e+20"},
    {"negative", -0.28125, "-0.28125"},
    // Plain from 10^-5 up to below 10^17, in exponent form outside.
    {"the smallest plain", 1e-5, "0.00001"},
    {"below the smallest plain", 1.5e-6, "1.5e-06"},
    {"the largest plain", 1e16, "10000000000000000"},
    {"seventeen digits", 12345678901234568.0, "12345678901234568"},
    {"above the largest plain", 1e17, "1e+17"},
    {"the smallest subnormal", 4.9406564584124654e-324, "5e-324"},
    {"the largest double", 1.7976931348623157e308, "1.7976931348623157e+308"},
    {"huge", 1e300, "1e+300"},
    {"tiny, just below a power of ten", 1e-304, "1e-304"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "-0"},
    {"a tie at the seventeenth digit, rounded away from zero", 1125899906842624.25,
     "1125899906842624.3"},
    {"infinity", HUGE_VAL, "null"},
    {"not a number", std::nan(""), "null"},
};

// The number of a quantity in the object write_json gives: the main
// division's value, as it is written for a design whose one subdivision is x.
std::string main_division_value(double x) {
  design::Outcome o;
  // With a single subdivision the main division is x itself, so the number written can be compared
  // with x directly.
  o.values.nsub = 1;
  o.values.mdiv = x;
  std::FILE* f = temp_file();
  // The texts in parentheses match no expected number, so a failure in the helper shows up in the
  // test's message with its cause.
  if (f == nullptr) return "(no scratch file)";
  cli::write_json(f, o);
  // A stream open for both needs a repositioning between writing and reading; this one also goes
  // back to the start.
  std::rewind(f);
  std::string text;
  for (int ch = std::fgetc(f); ch != EOF; ch = std::fgetc(f)) text += static_cast<char>(ch);
  std::fclose(f);
  // The spacing is part of the key, so a change in how write_json lays out its objects makes the
  // search fail.
  const std::string key = "\"main_division\": {\"value\": ";
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return "(no main division)";
  const std::size_t from = at + key.size();
  // The value runs to the next comma, which works because the number itself contains none and
  // another member follows it in the object.
  return text.substr(from, text.find(',', from) - from);
}

TEST(JsonNumber, IsTheShortestTextThatReadsBack) {
  for (const JsonNumber& n : kNumbers) {
    const std::string out = main_division_value(n.x);
    EXPECT_EQ(out, n.want) << n.scenario;
    // strtod reads "null" as 0, so the values written that way are checked by their text alone.
    if (std::isfinite(n.x)) {
      // Equality is exact, with no tolerance: one digit too few and a third would not read back.
      // It cannot tell -0 from 0, so the sign of zero rests on the text comparison above.
      EXPECT_EQ(std::strtod(out.c_str(), nullptr), n.x) << n.scenario;
    }
  }
}

}  // namespace
