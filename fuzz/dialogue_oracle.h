// dialogue_oracle: the design rules worked out again from the answers' text,
// with a reader of its own and GMP's exact rationals, for the dialogue
// harness to hold the run against. It reads the plain answers only (decimals,
// fractions a/b, w-a/b and w a/b, whole counts); for any other text it has
// nothing to say, and the harness's other properties stand alone.
//
//   "0.7\n7\n0.01\n\n"       -> a count of 10, whole though 0.1 / 0.01 is not
//                               in 64-bit reals; the proposal 9 main divisions
//   "1\n40\n1/1000\n0.65\n"  -> 25 divisions, 26 main divisions typed: no warning
//   "1\n3\n1/180\n19.67\n"   -> 60 divisions; 19.67 is 59/3 to two places only: warned
#ifndef FUZZ_DIALOGUE_ORACLE_H
#define FUZZ_DIALOGUE_ORACLE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/run.h"
#include "fuzz/harness.h"
#include "fuzz/oracle.h"

namespace dialogue_oracle {

using oracle::Q;

// The answer lines, as far as the oracle reads them: the first four lines,
// each short enough for every prompt (39 characters), of the characters of
// plain numbers only. False for anything else.
inline bool answer_lines(const std::uint8_t* data, std::size_t size, std::string line[4]) {
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    line[i].clear();
    for (; at < size && data[at] != '\n'; ++at) {
      if (std::strchr("0123456789.-+/ \t", data[at]) == nullptr || data[at] == 0) return false;
      line[i] += static_cast<char>(data[at]);
    }
    if (line[i].size() > 38) return false;
    if (at < size) ++at;  // the line feed
  }
  return true;
}

inline bool blank(char c) { return c == ' ' || c == '\t'; }

// The text with its blanks at both ends taken off.
inline std::string stripped(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Whether the program holds a value of these terms exactly: 64 bits each.
inline bool fits64(mpq_srcptr q) {
  return mpz_sizeinbase(mpq_numref(q), 2) <= 64 && mpz_sizeinbase(mpq_denref(q), 2) <= 64;
}

// Whether a plain decimal's digits, less leading and trailing zeros, stay
// below 2^128: the program gathers them in 128 bits before it cancels.
inline bool digits_held(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  const std::size_t last = digits.find_last_not_of('0');
  oracle::Z k;
  mpz_set_str(k.get(), digits.substr(first, last - first + 1).c_str(), 10);
  return mpz_sizeinbase(k.get(), 2) <= 128;
}

// A piece of an entry (a decimal, a whole part, a numerator or a
// denominator) that the program holds exactly.
inline bool piece_held(const std::string& text, mpq_srcptr q) {
  return digits_held(text) && fits64(q);
}

// A length answer's exact value; false when it is not a form the oracle
// reads. An empty line is the default def (its exact value).
//   "" -> def   "-0.5" -> -1/2   "3/8" -> 3/8   "1-1/2", "1 - 1 / 2", "1 1/2" -> 3/2
//   "x/0" -> 0 (nothing to divide by)
// *held: whether every piece the program forms on the way (each number, the
// fraction's quotient) has terms it holds exactly; where one does not, the
// program's exact value is not known and its rules fall back to the 64-bit
// reals, as exact/rational.h says.
inline bool length(const std::string& line, const char* def, mpq_ptr q, bool* held) {
  *held = true;
  if (line.empty()) return oracle::read_decimal(def, def + std::strlen(def), q);
  const std::size_t bar = line.find('/');
  if (bar == std::string::npos) {
    if (!oracle::read_decimal(line, q, true)) return false;
    *held = piece_held(line, q);
    return true;
  }
  if (line.find('/', bar + 1) != std::string::npos) return false;
  const std::string before = line.substr(0, bar);
  Q whole(0);
  std::string numerator;
  const std::size_t dash = before.find('-');
  if (dash != std::string::npos) {
    // w - n / d: a whole part, then the fraction.
    const std::string w = stripped(before.substr(0, dash));
    if (!oracle::read_decimal(w, whole.get())) return false;
    *held = piece_held(w, whole.get());
    numerator = stripped(before.substr(dash + 1));
  } else {
    // w n / d, a whole part of digits alone; or n / d.
    const std::string body = stripped(before);
    const std::size_t gap = body.find_first_of(" \t");
    if (gap != std::string::npos) {
      const std::string w = body.substr(0, gap);
      numerator = stripped(body.substr(gap));
      if (w.find_first_not_of("0123456789") != std::string::npos || numerator.empty() ||
          numerator[0] < '0' || numerator[0] > '9' || !oracle::read_decimal(w, whole.get())) {
        return false;
      }
      *held = piece_held(w, whole.get());
    } else {
      numerator = body;
    }
  }
  Q n, d;
  const std::string denominator = stripped(line.substr(bar + 1));
  if (!oracle::read_decimal(numerator, n.get()) || !oracle::read_decimal(denominator, d.get())) {
    return false;
  }
  *held = *held && piece_held(numerator, n.get()) && piece_held(denominator, d.get());
  if (mpq_sgn(d.get()) == 0) {
    mpq_set_ui(q, 0, 1);  // no value at all
    return true;
  }
  mpq_div(q, n.get(), d.get());
  *held = *held && fits64(q);
  mpq_add(q, q, whole.get());
  return true;
}

// The count of subdivisions as a 16-bit prompt keeps it: an empty line the
// default 8; blanks, a sign and digits (what follows them is not read) the
// number's low 16 bits, read as signed. False for anything else.
inline bool subdivisions(const std::string& line, long* nsub) {
  if (line.empty()) {
    *nsub = 8;
    return true;
  }
  std::size_t p = 0;
  while (p < line.size() && blank(line[p])) ++p;
  bool negative = false;
  if (p < line.size() && (line[p] == '-' || line[p] == '+')) negative = line[p++] == '-';
  const std::size_t digits = p;
  while (p < line.size() && line[p] >= '0' && line[p] <= '9') ++p;
  if (p == digits) return false;
  oracle::Z v;
  mpz_set_str(v.get(), line.substr(digits, p - digits).c_str(), 10);
  if (negative) mpz_neg(v.get(), v.get());
  mpz_fdiv_r_ui(v.get(), v.get(), 65536);
  const long low = static_cast<long>(mpz_get_ui(v.get()));
  *nsub = low >= 32768 ? low - 65536 : low;
  return true;
}

// Whether c main divisions work for n vernier divisions: c = k n -+ 1, k >= 1.
inline bool works(long long c, long long n) {
  if (c < 1) return false;
  return ((c + 1) % n == 0 && (c + 1) / n >= 1) || ((c - 1) % n == 0 && (c - 1) / n >= 1);
}

// The same for a count of any size: m = k n - 1 or k n + 1, k >= 1.
inline bool works_big(mpz_srcptr m, long long n) {
  if (mpz_cmp_ui(m, 1) < 0) return false;
  oracle::Z k;
  mpz_add_ui(k.get(), m, 1);
  if (mpz_divisible_ui_p(k.get(), static_cast<unsigned long>(n)) &&
      mpz_cmp_ui(k.get(), static_cast<unsigned long>(n)) >= 0) {
    return true;
  }
  mpz_sub_ui(k.get(), m, 1);
  return mpz_divisible_ui_p(k.get(), static_cast<unsigned long>(n)) &&
         mpz_cmp_ui(k.get(), static_cast<unsigned long>(n)) >= 0;
}

// The main divisions the proposal spans: 0 for one major division less one
// main division, when that works; else the largest k n - 1 below nsub;
// else n - 1, or 1 for a single division.
inline long proposed(long nsub, long n) {
  if (works(nsub - 1, n)) return 0;
  long best = 0;
  for (long k = 1; k * n - 1 < nsub; ++k) {
    if (k * n - 1 >= 1) best = k * n - 1;
  }
  if (best > 0) return best;
  return n > 1 ? n - 1 : 1;
}

// 10^-d.
inline void decimal_unit(mpq_ptr q, long d) {
  mpq_set_ui(q, 1, 1);
  oracle::scale_by_ten(q, -d);
}

inline bool wider_than_64(mpq_srcptr q) {
  return mpz_sizeinbase(mpq_numref(q), 2) > 64 || mpz_sizeinbase(mpq_denref(q), 2) > 64;
}

// Whether a typed span makes a working vernier, exactly or up to rounding
// (a span typed to the places shown, or the proposal typed in full).
inline bool span_works(double vspan, mpq_srcptr major, long nsub, long n) {
  if (!oracle::small(major) || mpq_sgn(major) == 0) return true;  // nothing exact to hold to
  Q s, mdiv, q;
  oracle::set_shortest(s.get(), vspan);
  // The program's exact values hold 64-bit terms: a span whose shortest
  // decimal, or whose count of main divisions, needs more has nothing exact
  // to be held to, and stands.
  if (wider_than_64(s.get())) return true;
  if (mpq_sgn(s.get()) == 0 || mpq_sgn(s.get()) != mpq_sgn(major)) return false;
  mpq_set_si(mdiv.get(), nsub, 1);
  mpq_div(mdiv.get(), major, mdiv.get());
  mpq_div(q.get(), s.get(), mdiv.get());
  if (wider_than_64(q.get())) return true;
  if (mpz_cmp_ui(mpq_denref(q.get()), 1) == 0) {
    if (works_big(mpq_numref(q.get()), n)) return true;
  }
  // The working count nearest q, from the multiples of n next to it.
  oracle::Z f;
  mpz_fdiv_q(f.get(), mpq_numref(q.get()), mpq_denref(q.get()));
  if (mpz_sizeinbase(f.get(), 2) > 60) return false;  // so far out no rounding test applies
  const long long k0 = mpz_get_si(f.get()) / n;
  long long best = 0;
  Q gap, best_gap, c;
  for (long long k = k0 - 1; k <= k0 + 2; ++k) {
    for (const long long m : {k * n - 1, k * n + 1}) {
      if (!works(m, n)) continue;
      mpq_set_si(c.get(), static_cast<long>(m), 1);
      mpq_sub(gap.get(), q.get(), c.get());
      mpq_abs(gap.get(), gap.get());
      if (best == 0 || mpq_cmp(gap.get(), best_gap.get()) < 0) {
        best = m;
        mpq_set(best_gap.get(), gap.get());
      }
    }
  }
  if (best == 0) return false;
  Q w, diff, unit;
  mpq_set_si(w.get(), static_cast<long>(best), 1);
  mpq_mul(w.get(), w.get(), mdiv.get());
  mpq_set_d(diff.get(), vspan);
  mpq_sub(diff.get(), diff.get(), w.get());
  mpq_abs(diff.get(), diff.get());
  // (a) the span as a 64-bit real within 4 units in the last place of w's
  // nearest real, where 8 such units are short of mdiv.
  const double wd = oracle::nearest(w.get());
  const double ulp = std::nextafter(std::fabs(wd), HUGE_VAL) - std::fabs(wd);
  if (8 * ulp < std::fabs(oracle::nearest(mdiv.get()))) {
    Q vd, gap64;
    mpq_set_d(vd.get(), vspan);
    mpq_set_d(gap64.get(), wd);
    mpq_sub(gap64.get(), vd.get(), gap64.get());
    mpq_abs(gap64.get(), gap64.get());
    mpq_set_d(unit.get(), 4 * ulp);
    if (mpq_cmp(gap64.get(), unit.get()) <= 0) return true;
  }
  // (b) the shortest decimal, of d >= 4 places, is w rounded to d places,
  // with 10^-d below mdiv.
  const long d = oracle::places(s.get());
  if (d < 4) return false;
  decimal_unit(unit.get(), d);
  Q amdiv;
  mpq_abs(amdiv.get(), mdiv.get());
  if (mpq_cmp(unit.get(), amdiv.get()) >= 0) return false;
  mpq_sub(diff.get(), s.get(), w.get());
  mpq_abs(diff.get(), diff.get());
  mpq_add(diff.get(), diff.get(), diff.get());
  return mpq_cmp(diff.get(), unit.get()) <= 0;
}

inline bool shows(const char* text, const char* words) {
  return std::strstr(text, words) != nullptr;
}

// Holds the run's text and outcome to the rules worked out from the answers:
// the refusals, whether the count is whole and what it is, the proposal's
// main divisions, and the warning.
inline void check(const std::uint8_t* data, std::size_t size, const char* text,
                  const design::Outcome& o) {
  std::string line[4];
  Q major, least;
  long nsub = 0;
  bool major_held = true;
  bool least_held = true;
  if (!answer_lines(data, size, line) || !length(line[0], "1", major.get(), &major_held) ||
      !subdivisions(line[1], &nsub) || !length(line[2], "0.03125", least.get(), &least_held)) {
    return;
  }
  fuzz::require(oracle::same(o.major, major.get()) || !oracle::small(major.get()) ||
                    (!major_held && !o.major.known),
                "oracle: the major division is the answer's exact value");
  if (nsub == 0) {
    fuzz::require(shows(text, "number of subdivisions must not be zero"), "oracle: nsub 0 refused");
    return;
  }
  if (mpq_sgn(least.get()) == 0) {
    fuzz::require(shows(text, "vernier scale must not be zero"), "oracle: a reading of 0 refused");
    return;
  }
  // No exact rule: terms beyond what the rules promise, or a piece on the way
  // the program could not hold.
  if (!oracle::small(major.get()) || !oracle::small(least.get()) || !major_held || !least_held) {
    return;
  }
  Q count;
  mpq_set_si(count.get(), nsub, 1);
  mpq_mul(count.get(), count.get(), least.get());
  mpq_div(count.get(), major.get(), count.get());
  const bool whole = mpz_cmp_ui(mpq_denref(count.get()), 1) == 0 &&
                     mpz_cmp_si(mpq_numref(count.get()), -32768) >= 0 &&
                     mpz_cmp_si(mpq_numref(count.get()), 32767) <= 0;
  if (!whole) {
    fuzz::require(shows(text, "number of vernier subdivisions not an integer"),
                  "oracle: a count that is not whole is refused");
    return;
  }
  const long n = mpz_get_si(mpq_numref(count.get()));
  char words[80];
  std::snprintf(words, sizeof words, "number of subdivisions required on vernier scale = %ld\n", n);
  fuzz::require(shows(text, words), "oracle: the count is the exact quotient");
  if (n == 0) return;

  // The proposal: major - mdiv, or m main divisions.
  Q mdiv, proposal;
  mpq_set_si(mdiv.get(), nsub, 1);
  mpq_div(mdiv.get(), major.get(), mdiv.get());
  const long m = nsub < 1 || n < 1 || mpq_sgn(least.get()) < 0 ? 0 : proposed(nsub, n);
  if (m == 0) {
    mpq_sub(proposal.get(), major.get(), mdiv.get());
  } else {
    mpq_set_si(proposal.get(), m, 1);
    mpq_mul(proposal.get(), proposal.get(), mdiv.get());
  }
  if (o.proposal.known) {
    fuzz::require(oracle::same(o.proposal, proposal.get()), "oracle: the proposal's divisions");
  }
  if (!o.values.reported) return;  // a span out of range

  // The warning, for a typed span alone.
  Q typed;
  const std::string span = stripped(line[3]);
  if (line[3].empty()) {
    fuzz::require(!o.values.warned && !shows(text, "with this span"),
                  "oracle: the proposal kept is never warned about");
    return;
  }
  if (span != line[3] || !oracle::read_decimal(span, typed.get(), true)) return;
  const double vspan = std::strtod(span.c_str(), nullptr);
  const bool warn = nsub >= 1 && n >= 1 && !span_works(vspan, major.get(), nsub, n);
  if (warn != shows(text, "\nwith this span, one division on vernier scale does not measure ")) {
    std::fprintf(stderr, "oracle: span %s, warning expected: %s\n", span.c_str(),
                 warn ? "yes" : "no");
  }
  fuzz::require(
      warn == shows(text, "\nwith this span, one division on vernier scale does not measure "),
      "oracle: the warning appears exactly when the span does not work");
}

}  // namespace dialogue_oracle

#endif  // FUZZ_DIALOGUE_ORACLE_H
