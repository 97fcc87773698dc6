// coordinates: every line, number and sheet size of one drawing, read back
// from the table, SVG and DXF the program wrote, held to the layout worked
// out here on its own: GMP's rationals for every straight position, MPFR's
// cosines and sines (256 bits) for every point on a circle, and the
// documented roundings (draw/layout.h, draw/sheet.h, draw/labels.h).
// Nothing of the program is linked in, so no fault of its arithmetic can
// hide here as well.
//
// What is held: every line's ends in its tier (the numbered step, the
// round tier under it, the rest), every number's text and place in its
// group and layer, the round steps of both scales, the title's wrapped
// lines, the calibration L, the sheet's size and, with --parts, the
// outlines (a straight scale's rectangles; a circle's ring's inner edge,
// its disc, hole and centre cross). A circle's centres are read from its
// zero lines, and its sheet (the box of its arcs) is not worked out here.
//
// usage: coordinates UNIT RADIUS MAJOR NSUB NVERN SPAN READING LENGTH PARTS
//                    CSV SVG DXF TOP_CLOCKWISE [TURN]
//   UNIT mm, cm or in (the drawing's unit); RADIUS 0 for a straight scale;
//   lengths as decimals or fractions ("0.02", "1/12", "49"); LENGTH 0 for
//   none; PARTS 1 with --parts, else 0.
//   coordinates mm 0 10 10 50 49 0.02 0 0 c.csv c.svg c.dxf
//     -> "straight: 71 main, 51 vernier lines, numbers every 10 and 5
//         lines, tiers 10/5, every point as computed"
// A circle's point is r (cos, sin) about the centre rounded to the nearest
// millionth; the program's cosine may be off by r * 1e-15 (draw/circle.h),
// so a point within that of a half may round either way, and no other may.
// With TURN (--unroll), the circle is drawn straight as the band of its
// circumference: a value v at v / TURN of 2 pi RADIUS along it, from MPFR's
// pi; the program's long double is within 1e-17 of it, and a design that
// puts a point that near a half is no test of the rounding (it fails).
// Exits 1 naming each point that is not where it belongs.
#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

int failures = 0;

void fail(const std::string& what) {
  if (++failures <= 30) std::printf("FAILED: %s\n", what.c_str());
}

void expect_eq(long got, long want, const std::string& what) {
  if (got != want) fail(what + ": " + std::to_string(got) + ", not " + std::to_string(want));
}

// ---- Exact numbers --------------------------------------------------------

mpq_class parse_q(const std::string& text) {
  const auto slash = text.find('/');
  if (slash != std::string::npos) {
    mpq_class q(mpz_class(text.substr(0, slash), 10), mpz_class(text.substr(slash + 1), 10));
    q.canonicalize();
    return q;
  }
  const auto point = text.find('.');
  if (point == std::string::npos) return mpq_class(mpz_class(text, 10));
  const std::string digits = text.substr(0, point) + text.substr(point + 1);
  mpz_class den;
  mpz_ui_pow_ui(den.get_mpz_t(), 10, text.size() - point - 1);
  mpq_class q(mpz_class(digits, 10), den);
  q.canonicalize();
  return q;
}

// The nearest whole number, an exact half away from zero.
mpz_class nearest(const mpq_class& q) {
  mpq_class a = abs(q) + mpq_class(1, 2);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), a.get_num_mpz_t(), a.get_den_mpz_t());
  return q < 0 ? mpz_class(-whole) : whole;
}

mpz_class ceiling(const mpq_class& q) {
  mpz_class c;
  mpz_cdiv_q(c.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return c;
}

// Positions are below 2^62 (draw/exact.h): a long of a 64-bit Linux holds them.
long ll(const mpz_class& z) { return std::stol(z.get_str()); }

// q in millionths, rounded once.
long micro(const mpq_class& q) { return ll(nearest(q * 1000000)); }

// A coordinate as the files write it, "-12.345678", to millionths; a text
// of any other form is a fault of its own.
bool read_micro(const std::string& text, long* out) {
  const auto point = text.find('.');
  if (point == std::string::npos || text.size() - point != 7) return false;
  const std::size_t start = text[0] == '-' ? 1 : 0;
  if (point == start) return false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  }
  const long whole = std::stol(text.substr(start, point - start));
  const long frac = std::stol(text.substr(point + 1));
  *out = (whole * 1000000 + frac) * (start == 1 ? -1 : 1);
  return true;
}

// ---- Texts of the numbers -------------------------------------------------

// A decimal to millionths, the zeros that end it left off: "0.1", "10".
std::string decimal_label(const mpq_class& q) {
  const long m = micro(q);
  const long a = m < 0 ? -m : m;
  std::string s = std::to_string(a / 1000000);
  std::string frac = std::to_string(1000000 + a % 1000000).substr(1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (!frac.empty()) s += "." + frac;
  return (m < 0 ? "-" : "") + s;
}

// Degrees, minutes and seconds (design/angle.h): parts that are zero left
// out but minutes between degrees and seconds, seconds exact to six
// decimals or rounded to them.
std::string dms_label(const mpq_class& degrees) {
  const bool negative = degrees < 0;
  const mpz_class us = nearest(abs(degrees) * 3600 * 1000000);  // millionths of a second
  const mpz_class per_degree = mpz_class(3600) * 1000000;
  const mpz_class d = us / per_degree;
  const mpz_class m = (us % per_degree) / (mpz_class(60) * 1000000);
  const mpz_class s = us % (mpz_class(60) * 1000000);
  std::string out = negative && us != 0 ? "-" : "";
  if (d != 0 || us == 0) out += d.get_str() + "\xc2\xb0";
  if (m != 0 || (d != 0 && s != 0)) out += m.get_str() + "'";
  if (s != 0) out += decimal_label(mpq_class(s, 1000000)) + "\"";
  return out;
}

// Characters as drawn: each UTF-8 character one.
long chars(const std::string& text) {
  long n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// ---- A circle's points ----------------------------------------------------

constexpr mpfr_prec_t kBits = 256;

// An MPFR number as the exact rational it is.
mpq_class exact_of(mpfr_srcptr v) {
  mpz_class m;
  const mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), v);
  mpq_class q(m);
  if (e >= 0) {
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(e));
  } else {
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
  }
  return q;
}

// Where the program may put the whole number nearest r * cos(angle) (or
// sin, or with ceil_not_round the ceiling), for an angle in degrees: the
// bounds low and high, equal unless the exact value lies within the
// program's error of a half. A rational component (0, 1/2, 1 and their
// negatives, at multiples of 30 degrees) the program has exactly.
void polar(const mpq_class& r, const mpq_class& degrees, bool sine, mpz_class* low, mpz_class* high,
           bool ceil_not_round = false) {
  mpq_class turn = degrees;
  mpz_class turns;
  mpz_fdiv_q(turns.get_mpz_t(), turn.get_num_mpz_t(), turn.get_den_mpz_t());
  mpz_class rest = turns % 360;
  if (rest < 0) rest += 360;
  turns -= rest;  // the multiple of 360 at or below
  turn -= turns;
  mpfr_t a, c, pi, v, two, diff, rr;
  mpfr_inits2(kBits, a, c, pi, v, two, diff, rr, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(pi, MPFR_RNDN);
  mpfr_set_q(a, turn.get_mpq_t(), MPFR_RNDN);
  mpfr_mul(a, a, pi, MPFR_RNDN);
  mpfr_div_ui(a, a, 180, MPFR_RNDN);
  if (sine) {
    mpfr_sin(c, a, MPFR_RNDN);
  } else {
    mpfr_cos(c, a, MPFR_RNDN);
  }
  // A rational component: 2c within 2^-200 of a whole number.
  mpfr_mul_ui(two, c, 2, MPFR_RNDN);
  mpfr_round(diff, two);
  mpfr_sub(diff, diff, two, MPFR_RNDN);
  mpfr_set_ui_2exp(v, 1, -200, MPFR_RNDN);
  const bool rational = mpfr_cmpabs(diff, v) < 0;
  if (rational) {
    mpfr_round(two, two);
    mpfr_div_ui(c, two, 2, MPFR_RNDN);
  }
  mpfr_set_q(rr, r.get_mpq_t(), MPFR_RNDN);
  mpfr_mul(v, rr, c, MPFR_RNDN);
  const mpq_class exact = exact_of(v);
  const mpq_class tol = rational ? mpq_class(0) : mpq_class(abs(r) / mpz_class("1000000000000000"));
  if (ceil_not_round) {
    *low = ceiling(exact - tol);
    *high = ceiling(exact + tol);
  } else {
    *low = nearest(exact - tol);
    *high = nearest(exact + tol);
  }
  mpfr_clears(a, c, pi, v, two, diff, rr, static_cast<mpfr_ptr>(nullptr));
}

// The single value, when the program's error cannot move it; false when it
// can (the check that needs it is then not made).
bool polar_one(const mpq_class& r, const mpq_class& degrees, bool sine, long* out,
               bool ceil_not_round = false) {
  mpz_class lo, hi;
  polar(r, degrees, sine, &lo, &hi, ceil_not_round);
  *out = ll(lo);
  return lo == hi;
}

void expect_polar(long got, long centre, int sign, const mpq_class& r, const mpq_class& degrees,
                  bool sine, const std::string& what) {
  mpz_class lo, hi;
  polar(r, degrees, sine, &lo, &hi);
  const long off = (got - centre) * sign;
  if (off < ll(lo) || off > ll(hi)) {
    fail(what + ": " + std::to_string(got) + ", not " + std::to_string(centre + sign * ll(lo)) +
         (lo == hi ? "" : " to " + std::to_string(centre + sign * ll(hi))));
  }
}

// ---- The files -------------------------------------------------------------

struct Seg {
  long x1, y1, x2, y2;
};
struct Text {
  long x, y;
  std::string text;
};

struct Svg {
  long width = 0, height = 0;
  std::string title;
  std::map<std::string, std::vector<Seg>> lines;  // by group
  std::map<std::string, std::vector<Text>> texts;
  std::map<std::string, std::vector<std::vector<long>>> paths;  // each path's numbers
  std::map<std::string, std::vector<Text>> circles;             // centre, and radius as text
};

std::string attribute(const std::string& line, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const auto at = line.find(key);
  if (at == std::string::npos) return "";
  const auto start = at + key.size();
  return line.substr(start, line.find('"', start) - start);
}

long coord(const std::string& text, const std::string& where) {
  long v = 0;
  if (!read_micro(text, &v)) fail(where + ": \"" + text + "\" is no coordinate of 6 decimals");
  return v;
}

std::string unescape(std::string s) {
  const char* const kEntities[][2] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& e : kEntities) {
    for (auto at = s.find(e[0]); at != std::string::npos; at = s.find(e[0], at + 1))
      s.replace(at, std::strlen(e[0]), e[1]);
  }
  return s;
}

Svg read_svg(const std::string& path) {
  Svg svg;
  std::ifstream in(path);
  std::string line, group;
  mpq_class scale(1);
  while (std::getline(in, line)) {
    if (line.rfind("<svg ", 0) == 0) {
      const std::string box = attribute(line, "viewBox");
      const auto space = box.rfind(' ');
      svg.height = coord(box.substr(space + 1), "svg height");
      svg.width = coord(box.substr(4, space - 4), "svg width");
    } else if (line.rfind("<title>", 0) == 0) {
      svg.title = unescape(line.substr(7, line.size() - 15));
    } else if (line.rfind("<g id=\"", 0) == 0) {
      group = attribute(line, "id");
      // Text is set in sheet millimetres, its group scaled to the unit.
      const std::string t = attribute(line, "transform");
      scale = t.rfind("scale(", 0) == 0 ? parse_q(t.substr(6, t.size() - 7)) : mpq_class(1);
    } else if (line.rfind("<line ", 0) == 0) {
      const std::string w = "svg " + group + " line";
      svg.lines[group].push_back(
          Seg{coord(attribute(line, "x1"), w), coord(attribute(line, "y1"), w),
              coord(attribute(line, "x2"), w), coord(attribute(line, "y2"), w)});
    } else if (line.rfind("<circle ", 0) == 0) {
      const std::string w = "svg " + group + " circle";
      svg.circles[group].push_back(Text{coord(attribute(line, "cx"), w),
                                        coord(attribute(line, "cy"), w), attribute(line, "r")});
    } else if (line.rfind("<path ", 0) == 0) {
      std::vector<long> numbers;
      std::string word;
      for (char c : attribute(line, "d") + " ") {
        if (c != ' ') {
          word += c;
          continue;
        }
        // Coordinates; an arc's flags (whole numbers) are not among them.
        if (word.find('.') != std::string::npos)
          numbers.push_back(coord(word, "svg " + group + " path"));
        word.clear();
      }
      svg.paths[group].push_back(numbers);
    } else if (line.rfind("<text ", 0) == 0) {
      const auto open = line.find('>') + 1;
      const std::string w = "svg " + group + " text";
      const mpq_class x = scale * coord(attribute(line, "x"), w);
      const mpq_class y = scale * coord(attribute(line, "y"), w);
      if (x.get_den() != 1 || y.get_den() != 1) fail(w + ": not on a millionth of the unit");
      svg.texts[group].push_back(Text{ll(nearest(x)), ll(nearest(y)),
                                      unescape(line.substr(open, line.rfind("</text>") - open))});
    }
  }
  return svg;
}

// The entities of a DXF, LINE and TEXT, by layer, with y as written (up).
struct Dxf {
  long width = 0, height = 0;
  std::map<std::string, std::vector<Seg>> lines;
  std::map<std::string, std::vector<Text>> texts;
};

Dxf read_dxf(const std::string& path) {
  Dxf dxf;
  std::ifstream in(path);
  std::vector<std::pair<int, std::string>> groups;
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
    groups.emplace_back(std::stoi(code), value);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].second == "$EXTMAX" && i + 2 < groups.size()) {
      dxf.width = coord(groups[i + 1].second, "dxf $EXTMAX");
      dxf.height = coord(groups[i + 2].second, "dxf $EXTMAX");
    }
    if (groups[i].first != 0 || (groups[i].second != "LINE" && groups[i].second != "TEXT"))
      continue;
    std::map<int, std::string> e;
    for (std::size_t k = i + 1; k < groups.size() && groups[k].first != 0; ++k)
      e[groups[k].first] = groups[k].second;
    const std::string w = "dxf " + e[8] + " " + groups[i].second;
    if (groups[i].second == "LINE") {
      dxf.lines[e[8]].push_back(
          Seg{coord(e[10], w), coord(e[20], w), coord(e[11], w), coord(e[21], w)});
    } else {
      dxf.texts[e[8]].push_back(Text{coord(e[10], w), coord(e[20], w), e[1]});
      if (e.count(72) != 0) {
        expect_eq(coord(e[11], w), coord(e[10], w), w + " " + e[1] + ": its alignment point x");
        expect_eq(coord(e[21], w), coord(e[20], w), w + " " + e[1] + ": its alignment point y");
      }
    }
  }
  return dxf;
}

// The DXF's form of a text: the degree sign as "%%d".
std::string dxf_text(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xc2\xb0") == 0) {
      out += "%%d";
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

struct Row {
  std::string scale;
  long index;
  long position;
  std::string exact, label;
};

std::vector<Row> read_csv(const std::string& path) {
  std::vector<Row> rows;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  if (line != "scale,index,position,exact,label") fail("csv header \"" + line + "\"");
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(',', start)) != std::string::npos; start = at + 1)
      f.push_back(line.substr(start, at - start));
    f.push_back(line.substr(start));
    if (f.size() != 5) {
      fail("csv row \"" + line + "\"");
      continue;
    }
    rows.push_back(Row{f[0], std::stol(f[1]), coord(f[2], "csv " + line), f[3], f[4]});
  }
  return rows;
}

// ---- The layout ------------------------------------------------------------

struct Design {
  mpq_class sheet;  // a sheet millimetre in the unit
  mpq_class radius, major, least, vspan, mdiv, vdiv, length;
  long nsub, nvern;
  bool circular, retrograde, parts;
  bool unrolled = false, angles = false;  // a band; its numbers in degrees
  mpq_class turn;
  // --zero top --clockwise: the turn mirrored on the diagonal, a point's x
  // from the sine and its y from the cosine.
  bool top_clockwise;
};

long sized(const Design& d, long tenths) { return micro(d.sheet * tenths / 10); }

bool too_near_a_half = false;

// Where the value v lies from the zero in millionths: itself on a straight
// scale, its arc on a band.
long place(const Design& d, const mpq_class& v) {
  if (!d.unrolled) return micro(v);
  mpfr_t pi, x, half;
  mpfr_inits2(kBits, pi, x, half, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(pi, MPFR_RNDN);
  const mpq_class factor = v / d.turn * d.radius * 2;  // the radius in millionths already
  mpfr_mul_q(x, pi, factor.get_mpq_t(), MPFR_RNDN);
  const mpq_class exact = exact_of(x);
  mpfr_clears(pi, x, half, static_cast<mpfr_ptr>(nullptr));
  const mpq_class tol = abs(exact) / mpz_class("100000000000000000");
  if (nearest(exact - tol) != nearest(exact + tol)) too_near_a_half = true;
  return ll(nearest(exact));
}

// A text's width: each character 0.6 of an em of 10/7 cap heights.
long text_width(long n, long height) { return n * height * 60 / 70; }

long reach(long width, long height) { return std::max(width / 2, height / 2); }

struct Spot {
  long x, y, width;
};

// Two numbers keep apart when their boxes, half a sheet millimetre about
// them, do not meet across or down.
bool clear(const Design& d, const Spot& a, const Spot& b) {
  const long gap = sized(d, 5);
  const long dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const long dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return 2 * dx >= a.width + b.width + 2 * gap || dy >= sized(d, 14) + gap;
}

std::string label_of(bool angles, const mpq_class& v) {
  // (a band's numbers are its circle's)
  return angles ? dms_label(v) : decimal_label(v);
}

// The round values, finest first: 1, 2, 5 x 10^k of the unit from a
// millionth; for angles 1", 5", 10", 30", 1', 5', 10', 30', 1, 5, 10, 30, 90
// degrees.
std::vector<mpq_class> round_values(bool angles) {
  std::vector<mpq_class> out;
  if (angles) {
    for (long s : {1L, 5L, 10L, 30L, 60L, 300L, 600L, 1800L}) {
      out.emplace_back(s, 3600);
      out.back().canonicalize();
    }
    for (long g : {1L, 5L, 10L, 30L, 90L}) out.emplace_back(g);
    return out;
  }
  for (int e = -6; e <= 18; ++e) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
    const mpq_class unit = e < 0 ? mpq_class(mpz_class(1), ten) : mpq_class(ten);
    for (long m : {1L, 2L, 5L}) out.push_back(unit * m);
  }
  return out;
}

// A scale's numbers: line k's at(k) on the sheet, k * value its number.
struct Numbers {
  long count;
  mpq_class value;
  bool angles;
  std::function<Spot(long, long)> at;  // line, width
  long wrap = 0;                       // a whole turn's band: its length
  Spot spot(const Design& d, long k) const {
    return at(k, text_width(chars(label_of(angles, value * k)), sized(d, 14)));
  }
  bool apart(const Design& d, long step) const {
    const Spot zero = spot(d, 0);
    Spot last = zero;
    for (long k = step; k <= count; k += step) {
      const Spot next = spot(d, k);
      if (!clear(d, last, next)) return false;
      last = next;
    }
    if (wrap != 0 && count >= step) return clear(d, last, Spot{zero.x + wrap, 0, zero.width});
    return !d.circular || count < step || clear(d, zero, last);
  }
};

// How many lines of per_line the value is, 0 when not a whole number.
long lines_in(const mpq_class& v, const mpq_class& per_line) {
  const mpq_class q = v / per_line;
  if (q.get_den() != 1 || q == 0) return 0;
  return q.get_num() > mpz_class(1L << 40) ? (1L << 40) : ll(q.get_num());
}

// The first round value of at least least that is a whole number of lines
// and keeps the numbers apart (or numbers the zero alone); 0 when none.
long round_step(const Design& d, const Numbers& n, const mpq_class& least) {
  for (const mpq_class& r : round_values(n.angles)) {
    const long lines = lines_in(r, n.value);
    if (lines == 0 || r < least) continue;
    if (lines > n.count || n.apart(d, lines)) return lines;
  }
  return 0;
}

long unit_step(const Design& d, const Numbers& n, long unit) {
  for (long decade = unit;; decade *= 10) {
    for (long m : {1L, 2L, 5L}) {
      if (m * decade > n.count || n.apart(d, m * decade)) return m * decade;
    }
  }
}

// Ten times the largest power of ten at or below a line's value.
mpq_class ten_decades(const mpq_class& per_line) {
  mpq_class decade(1, 1000000);
  while (decade * 10 <= per_line) decade *= 10;
  return decade * 10;
}

// The largest round value under the numbered step that divides it, and of
// those the largest of at most ten lines when any is: no more than ten
// short lines to count from a longer one.
long middle_tier(long every, const mpq_class& per_line, bool angles) {
  long best = 0, counted = 0;
  for (const mpq_class& r : round_values(angles)) {
    const long lines = lines_in(r, per_line);
    if (lines > 1 && lines < every && every % lines == 0) {
      best = lines;
      if (lines <= 10) counted = lines;
    }
  }
  return counted != 0 ? counted : best;
}

struct Steps {
  long main_every = 0, main_mid = 0, vernier_step = 0, vernier_skip = -1;
  bool vernier_last = false;
};

Steps steps_of(const Design& d, const Numbers& main, const Numbers& vernier) {
  Steps s;
  s.main_every = round_step(d, main, ten_decades(d.mdiv));
  if (s.main_every > main.count) {
    const long finer = round_step(d, main, 0);
    if (finer != 0 && finer < s.main_every) s.main_every = finer;
  }
  if (s.main_every != 0) {
    s.main_mid = middle_tier(s.main_every, d.mdiv, d.angles);
  } else {
    s.main_every = unit_step(d, main, d.nsub);
    s.main_mid = s.main_every > d.nsub ? d.nsub : (d.nsub % 2 == 0 ? d.nsub / 2 : 0);
  }
  const long step = round_step(d, vernier, 0);
  s.vernier_step = step != 0 ? step : unit_step(d, vernier, 1);
  const long n = d.nvern;
  s.vernier_last = n % s.vernier_step == 0;
  if (s.vernier_last || s.vernier_step > n) return s;
  const Spot end = vernier.spot(d, n);
  if (d.circular && !clear(d, vernier.spot(d, 0), end)) return s;
  const long before = (n - 1) / s.vernier_step * s.vernier_step;
  if (clear(d, vernier.spot(d, before), end)) {
    s.vernier_last = true;
  } else if (before > 0 && clear(d, vernier.spot(d, before - s.vernier_step), end)) {
    s.vernier_last = true;
    s.vernier_skip = before;
  }
  return s;
}

bool is_retrograde(const Design& d) {
  const mpq_class m = d.vspan / d.mdiv;
  if (m.get_den() != 1) return false;
  const mpz_class& count = m.get_num();
  return count > d.nvern && count % d.nvern == 1 && (count + 1) % d.nvern != 0;
}

// The title's words onto lines no wider than room: each ends before a
// space, or inside a word longer than a line; the warning after "; " on
// lines of its own.
std::vector<std::string> wrapped(const std::string& title, long room, long height) {
  std::vector<std::string> lines;
  auto wrap = [&](std::string text) {
    while (!text.empty()) {
      std::size_t fits = 0, space = 0;
      for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
          ++next;
        if (text_width(chars(text.substr(0, next)), height) > room) break;
        if (text[at] == ' ') space = at;
        fits = next;
        at = next;
      }
      const std::size_t end = fits == text.size() ? fits
                              : space > 0         ? space
                                                  : std::max<std::size_t>(fits, 1);
      lines.push_back(text.substr(0, end));
      std::size_t rest = end;
      while (rest < text.size() && text[rest] == ' ') ++rest;
      text = text.substr(rest);
    }
  };
  const auto warning = title.find("; ");
  wrap(warning == std::string::npos ? title : title.substr(0, warning + 1));
  if (warning != std::string::npos) wrap(title.substr(warning + 2));
  return lines;
}

// One line as it should be: its ends (a circle's: its angle and radii),
// and its number if it has one, centred at (label_x, label_y) or on the
// circle label_r.
struct Want {
  long index;
  mpq_class angle;
  long position;
  std::string exact, label;
  Seg line;
  mpq_class r1, r2;
  long label_x, label_y;
  mpq_class label_r;
};

void compare_seg(const Design& d, const Seg& got, const Want& w, long cx, long cy,
                 const std::string& what) {
  if (!d.circular) {
    expect_eq(got.x1, w.line.x1, what + " x1");
    expect_eq(got.y1, w.line.y1, what + " y1");
    expect_eq(got.x2, w.line.x2, what + " x2");
    expect_eq(got.y2, w.line.y2, what + " y2");
    return;
  }
  const bool t = d.top_clockwise;
  expect_polar(got.x1, cx, 1, w.r1, w.angle, t, what + " x1");
  expect_polar(got.y1, cy, -1, w.r1, w.angle, !t, what + " y1");
  expect_polar(got.x2, cx, 1, w.r2, w.angle, t, what + " x2");
  expect_polar(got.y2, cy, -1, w.r2, w.angle, !t, what + " y2");
}

void compare_texts(const Design& d, const std::vector<Text>& got,
                   const std::vector<const Want*>& want, long cx, long cy, long height, bool dxf,
                   const std::string& what) {
  expect_eq(static_cast<long>(got.size()), static_cast<long>(want.size()), what);
  for (std::size_t k = 0; k < want.size() && k < got.size(); ++k) {
    const Want& w = *want[k];
    const std::string where = what + " \"" + w.label + "\"";
    const long y = dxf ? height - got[k].y : got[k].y;
    if (got[k].text != (dxf ? dxf_text(w.label) : w.label))
      fail(where + ": \"" + got[k].text + "\"");
    if (d.circular) {
      const bool t = d.top_clockwise;
      expect_polar(got[k].x, cx, 1, w.label_r, w.angle, t, where + " x");
      expect_polar(y, cy + sized(d, 7), -1, w.label_r, w.angle, !t, where + " y");
    } else {
      expect_eq(got[k].x, w.label_x, where + " x");
      expect_eq(y, w.label_y, where + " y");
    }
  }
}

template <typename T>
const std::vector<T>& of(const std::map<std::string, std::vector<T>>& m, const std::string& key) {
  static const std::vector<T> none;
  const auto at = m.find(key);
  return at == m.end() ? none : at->second;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 14 && argc != 15) {
    std::fprintf(stderr,
                 "usage: coordinates UNIT RADIUS MAJOR NSUB NVERN SPAN READING LENGTH PARTS CSV "
                 "SVG DXF TOP_CLOCKWISE\n");
    return 2;
  }
  Design d;
  const std::string unit = argv[1];
  d.sheet = unit == "in" ? mpq_class(1, 25) : unit == "cm" ? mpq_class(1, 10) : mpq_class(1);
  d.radius = parse_q(argv[2]) * 1000000;  // millionths
  d.major = parse_q(argv[3]);
  d.nsub = std::stol(argv[4]);
  d.nvern = std::stol(argv[5]);
  d.vspan = parse_q(argv[6]);
  d.least = parse_q(argv[7]);
  d.length = parse_q(argv[8]);
  d.parts = std::string(argv[9]) == "1";
  d.top_clockwise = std::string(argv[13]) == "1";
  d.mdiv = d.major / d.nsub;
  d.vdiv = d.vspan / d.nvern;
  d.unrolled = argc == 15;
  d.turn = d.unrolled ? parse_q(argv[14]) : mpq_class(360);
  d.circular = d.radius != 0 && !d.unrolled;
  d.angles = d.circular || (d.unrolled && d.turn == 360);
  d.retrograde = is_retrograde(d);
  const Svg svg = read_svg(argv[11]);
  const Dxf dxf = read_dxf(argv[12]);
  const std::vector<Row> rows = read_csv(argv[10]);

  // The main scale's lines: one major division before the zero to one past
  // the vernier's end, or 0 to the length.
  long first = -d.nsub;
  long last = (ll(ceiling(d.vspan / d.major)) + 1) * d.nsub;
  // A retrograde vernier reaches back from the zero: the main scale runs
  // as far before it as after.
  if (d.retrograde) first = -last;
  bool full = false;
  if (d.circular && d.length == 0 && d.mdiv * (last - first) >= 360) {
    // A circle's whole turn, no line doubled at 360 degrees.
    full = true;
    first = 0;
    last = ll(ceiling(mpq_class(360) / d.mdiv)) - 1;
  }
  if (d.length > 0) {
    first = 0;
    mpz_class whole;
    const mpq_class lines = d.length / d.mdiv;
    mpz_fdiv_q(whole.get_mpz_t(), lines.get_num_mpz_t(), lines.get_den_mpz_t());
    last = ll(whole);
  }
  // A band that reaches the turn closes on itself as a circle does; its
  // seam halfway across the closing division, one turn long.
  long seam_back = 0, seam_on = 0;
  if (d.unrolled && d.mdiv * (last - first) >= d.turn) {
    full = true;
    first = 0;
    last = ll(ceiling(d.turn / d.mdiv)) - 1;
    seam_back = place(d, (d.turn - d.mdiv * last) / 2);
    seam_on = place(d, d.turn) - seam_back;
  }
  const long th = sized(d, 14);
  const long left = sized(d, 100);
  const long content_left = left + sized(d, 50);
  long widest_main = 0, widest_vernier = 0;
  for (long k = 0; k <= last; ++k)
    widest_main = std::max(widest_main, text_width(chars(label_of(d.angles, d.mdiv * k)), th));
  for (long k = 0; k <= d.nvern; ++k)
    widest_vernier =
        std::max(widest_vernier, text_width(chars(label_of(d.angles, d.least * k)), th));
  const mpq_class ring = d.sheet * 1000000 * 7;
  const mpq_class main_r = d.radius + ring + reach(widest_main, th);
  const mpq_class vernier_r = d.radius - ring - reach(widest_vernier, th);
  auto spot = [&d](const mpq_class& r, const mpq_class& angle, long width) {
    long x = 0, y = 0;
    polar_one(r, angle, d.top_clockwise, &x);
    polar_one(r, angle, !d.top_clockwise, &y);
    return Spot{x, y, width};
  };
  Numbers main{last, d.mdiv, d.angles, nullptr};
  Numbers vernier{d.nvern, d.least, d.angles, nullptr};
  if (full && d.unrolled) main.wrap = seam_back + seam_on;
  if (d.circular) {
    main.at = [&](long k, long w) { return spot(main_r, d.mdiv * k, w); };
    vernier.at = [&](long k, long w) {
      return spot(vernier_r, d.vdiv * (d.retrograde ? -k : k), w);
    };
  } else {
    main.at = [&](long k, long w) { return Spot{place(d, d.mdiv * k), 0, w}; };
    vernier.at = [&](long k, long w) {
      return Spot{place(d, d.vdiv * (d.retrograde ? -k : k)), 0, w};
    };
  }
  const Steps st = steps_of(d, main, vernier);

  // The rows, from the top; with parts moved down and apart.
  const long drop = d.parts && !d.circular ? 40 : 0;
  long main_label_y = sized(d, 180 + drop);
  long edge = sized(d, 250 + drop);
  long vedge = edge + (d.parts ? sized(d, 50) : 0);
  long vernier_label_y = vedge + sized(d, 90);
  const std::string words = unit == "in"   ? "must measure 4 in across and 2 in down"
                            : unit == "cm" ? "must measure 10 cm across and 5 cm down"
                                           : "must measure 100 mm across and 50 mm down";
  const std::string print = "print at 100% / actual size, not fit to page";
  const long words_x = left + sized(d, 30);
  long right = 0, x0 = 0, bottom = 0, half = 0;
  long cx = 0, cy = 0, vcx = 0;
  if (d.circular) {
    // The centres from the zero lines, which end on the radius at 0 degrees
    // (right of the centre, or above it).
    const auto& m = of(svg.lines, "main");
    const auto& v = of(svg.lines, "vernier");
    const long R = ll(nearest(d.radius));
    for (std::size_t k = 0; k < m.size(); ++k) {
      if (first + static_cast<long>(k) == 0) {
        cx = d.top_clockwise ? m[k].x2 : m[k].x2 - R;
        cy = d.top_clockwise ? m[k].y2 + R : m[k].y2;
      }
    }
    if (!v.empty()) vcx = d.top_clockwise ? v[0].x2 : v[0].x2 - R;
    if (d.parts ? vcx <= cx : vcx != cx) fail("the vernier's centre x " + std::to_string(vcx));
  } else {
    const long before = std::max(place(d, d.mdiv * -first), seam_back);
    const long end = std::max(place(d, d.mdiv * last), seam_on);
    if (d.parts) {
      half = std::max(widest_main, widest_vernier) / 2;
      x0 = content_left + sized(d, 30) + std::max(before, half);
      const long main_right = x0 + end + half + sized(d, 30);
      const long vernier_right = x0 + micro(d.vspan) + half + sized(d, 30);
      right = std::max(main_right, vernier_right);
    } else {
      x0 = content_left + before;
      right = x0 + end;
    }
  }
  const long bar_end = left + sized(d, 1000 + 20);
  right = std::max({right, bar_end, words_x + text_width(chars(words), th),
                    words_x + text_width(chars(print), th)});
  // A circle's sheet is the box of its arcs (not worked out here): its
  // title wraps within the width the file gives.
  const long width = d.circular ? svg.width : right + sized(d, 100);
  const std::vector<std::string> title =
      wrapped(svg.title, width - content_left - sized(d, 100), sized(d, 21));
  const long down = sized(d, 45) * (static_cast<long>(title.size()) - 1);
  main_label_y += down;
  edge += down;
  vedge += down;
  vernier_label_y += down;
  bottom = d.parts ? vernier_label_y + sized(d, 30) : vernier_label_y;

  // Every line as it should be.
  std::vector<Want> mains, verniers;
  for (long j = first; j <= last; ++j) {
    Want w{};
    w.index = j;
    w.angle = d.mdiv * j;
    w.position = place(d, d.mdiv * j);
    w.exact = mpq_class(d.mdiv * j).get_str();
    const long tenths = j % st.main_every == 0                     ? 60
                        : st.main_mid != 0 && j % st.main_mid == 0 ? 45
                                                                   : 30;
    if (j >= 0 && j % st.main_every == 0) w.label = label_of(d.angles, d.mdiv * j);
    w.r1 = d.radius + sized(d, tenths);
    w.r2 = d.radius;
    w.label_r = main_r;
    const long x = x0 + w.position;
    w.line = Seg{x, edge - sized(d, tenths), x, edge};
    w.label_x = x;
    w.label_y = main_label_y;
    mains.push_back(w);
  }
  for (long i = 0; i <= d.nvern; ++i) {
    Want w{};
    w.index = i;
    const mpq_class at = d.vdiv * (d.retrograde ? -i : i);
    w.angle = at;
    w.position = place(d, at);
    w.exact = at.get_str();
    const long reading = i;
    const bool numbered = (reading % st.vernier_step == 0 && reading != st.vernier_skip) ||
                          (reading == d.nvern && st.vernier_last);
    const long tenths = numbered || i == 0 || i == d.nvern ? 60 : 40;
    if (numbered) w.label = label_of(d.angles, d.least * reading);
    w.r1 = d.radius - sized(d, tenths);
    w.r2 = d.radius;
    w.label_r = vernier_r;
    const long x = x0 + w.position;
    w.line = Seg{x, vedge, x, vedge + sized(d, tenths)};
    w.label_x = x;
    w.label_y = vernier_label_y;
    verniers.push_back(w);
  }

  // The sheet, straight: the L's corner 50 under the top margin, or 12
  // under the drawing; 10 margin under its tick.
  long height = svg.height;
  if (!d.circular) {
    const long corner = std::max(sized(d, 600), bottom + sized(d, 120));
    height = corner + sized(d, 20) + sized(d, 100);
    expect_eq(svg.width, width, "svg width");
    expect_eq(svg.height, height, "svg height");
    expect_eq(dxf.width, width, "dxf $EXTMAX x");
    expect_eq(dxf.height, height, "dxf $EXTMAX y");
    const long top = corner - sized(d, 500);
    const long tick = sized(d, 20);
    const long end = left + sized(d, 1000);
    const Seg want[] = {{left, corner, end, corner},
                        {left, corner, left, top},
                        {end, corner - tick, end, corner + tick},
                        {left - tick, top, left + tick, top}};
    for (int file = 0; file < 2; ++file) {
      const auto& bar = file == 0 ? of(svg.lines, "calibration-bar") : of(dxf.lines, "NOTES");
      const std::string where = file == 0 ? "svg calibration L" : "dxf calibration L";
      expect_eq(static_cast<long>(bar.size()), 4, where + " lines");
      for (std::size_t k = 0; k < 4 && k < bar.size(); ++k) {
        Seg got = bar[k];
        if (file == 1) got = Seg{got.x1, height - got.y1, got.x2, height - got.y2};
        expect_eq(got.x1, want[k].x1, where + " x1");
        expect_eq(got.y1, want[k].y1, where + " y1");
        expect_eq(got.x2, want[k].x2, where + " x2");
        expect_eq(got.y2, want[k].y2, where + " y2");
      }
    }
    // The parts: the main scale's rectangle from the numbers' top to the
    // shared edge, the vernier's from its edge to under its numbers.
    if (d.parts) {
      const long main_right = x0 + micro(d.mdiv * last) + half + sized(d, 30);
      const long vernier_right = x0 + micro(d.vspan) + half + sized(d, 30);
      const Seg main_part{content_left, main_label_y - th - sized(d, 30), main_right, edge};
      const Seg vernier_part{x0 - half - sized(d, 30), vedge, vernier_right, bottom};
      const auto& cut = of(svg.paths, "cut");
      expect_eq(static_cast<long>(cut.size()), 2, "svg cut outlines");
      for (std::size_t k = 0; k < cut.size() && k < 2; ++k) {
        const Seg& r = k == 0 ? main_part : vernier_part;
        const std::vector<long> want_path = {r.x1, r.y1, r.x2, r.y1, r.x2, r.y2, r.x1, r.y2};
        if (cut[k] != want_path) fail("svg cut outline " + std::to_string(k) + " not as computed");
      }
    }
  }
  // The title: each line at the content's left, a wrapped line 4.5 lower.
  const auto& tsvg = of(svg.texts, "title");
  expect_eq(static_cast<long>(tsvg.size()), static_cast<long>(title.size()), "svg title lines");
  for (std::size_t k = 0; k < title.size() && k < tsvg.size(); ++k) {
    if (tsvg[k].text != title[k])
      fail("svg title line \"" + tsvg[k].text + "\", not \"" + title[k] + "\"");
    expect_eq(tsvg[k].x, content_left, "svg title line x");
    expect_eq(tsvg[k].y, sized(d, 130 + 45 * static_cast<long>(k)), "svg title line y");
  }
  if ((svg.title.find("retrograde") != std::string::npos) != d.retrograde)
    fail("svg title \"" + svg.title + "\" " + (d.retrograde ? "without" : "with") +
         " \"retrograde\"");
  const auto& wsvg = of(svg.texts, "calibration-words");
  if (wsvg.size() != 2 || wsvg[0].text != words || wsvg[1].text != print)
    fail("svg calibration words not \"" + words + "\", \"" + print + "\"");

  // A band: its radius in the title, and a whole turn's seam, a cut line
  // across it at each end, from above its numbers to its edge.
  if (d.unrolled && svg.title.find("unrolled from a radius of") == std::string::npos)
    fail("svg title \"" + svg.title + "\" without its radius");
  if (d.unrolled && !d.parts) {
    const long top = main_label_y - th - sized(d, 30);
    std::vector<Seg> want;
    if (full) {
      want.push_back(Seg{x0 - seam_back, top, x0 - seam_back, edge});
      want.push_back(Seg{x0 + seam_on, top, x0 + seam_on, edge});
    }
    for (int file = 0; file < 2; ++file) {
      const auto& cut = file == 0 ? of(svg.lines, "cut") : of(dxf.lines, "CUT");
      const std::string where = file == 0 ? "svg seam" : "dxf seam";
      expect_eq(static_cast<long>(cut.size()), static_cast<long>(want.size()), where + " lines");
      for (std::size_t k = 0; k < cut.size() && k < want.size(); ++k) {
        Seg got = cut[k];
        if (file == 1) got = Seg{got.x1, height - got.y1, got.x2, height - got.y2};
        expect_eq(got.x1, want[k].x1, where + " x1");
        expect_eq(got.y1, want[k].y1, where + " y1");
        expect_eq(got.x2, want[k].x2, where + " x2");
        expect_eq(got.y2, want[k].y2, where + " y2");
      }
    }
  }

  // The table: every row's position, exact value and number.
  std::vector<const Want*> order;
  order.reserve(mains.size() + verniers.size());
  for (const Want& w : mains) order.push_back(&w);
  for (const Want& w : verniers) order.push_back(&w);
  expect_eq(static_cast<long>(rows.size()), static_cast<long>(order.size()), "csv rows");
  for (std::size_t k = 0; k < rows.size() && k < order.size(); ++k) {
    const Want& w = *order[k];
    const std::string scale = k < mains.size() ? "main" : "vernier";
    const std::string what = "csv " + scale + " line " + std::to_string(w.index);
    if (rows[k].scale != scale || rows[k].index != w.index) {
      fail(what + ": row " + rows[k].scale + "," + std::to_string(rows[k].index));
      continue;
    }
    expect_eq(rows[k].position, w.position, what + " position");
    if (rows[k].exact != w.exact) fail(what + " exact " + rows[k].exact + ", not " + w.exact);
    if (rows[k].label != w.label)
      fail(what + " label \"" + rows[k].label + "\", not \"" + w.label + "\"");
  }

  // A disc's rim and hole, and the cross on its centre, last of its lines.
  Svg lines = svg;
  Dxf dlines = dxf;
  if (d.circular && !d.parts) {
    // The centre both scales turn about: a cross of arms 1 each way, its
    // own group in the SVG, the last two lines of the DXF's MAIN layer.
    const long arm = sized(d, 10);
    const Seg cross[] = {{cx - arm, cy, cx + arm, cy}, {cx, cy - arm, cx, cy + arm}};
    const auto& c = of(svg.lines, "centre");
    expect_eq(static_cast<long>(c.size()), 2, "svg centre lines");
    std::vector<Seg>& x = dlines.lines["MAIN"];
    for (int k = 0; k < 2; ++k) {
      for (int file = 0; file < 2; ++file) {
        const bool svg_file = file == 0;
        if (svg_file ? c.size() != 2 : x.size() < static_cast<std::size_t>(2 - k)) continue;
        Seg got = svg_file ? c[k] : x[x.size() - 2 + k];
        if (!svg_file) got = Seg{got.x1, height - got.y1, got.x2, height - got.y2};
        const std::string where = (svg_file ? "svg" : "dxf") + std::string(" centre cross");
        expect_eq(got.x1, cross[k].x1, where + " x1");
        expect_eq(got.y1, cross[k].y1, where + " y1");
        expect_eq(got.x2, cross[k].x2, where + " x2");
        expect_eq(got.y2, cross[k].y2, where + " y2");
      }
    }
    if (x.size() >= 2) x.resize(x.size() - 2);
    // The sheet holds the cross.
    if (cx - arm < 0 || cy - arm < 0 || cx + arm > svg.width || cy + arm > height)
      fail("the centre cross is off the sheet");
  }
  if (d.circular && d.parts) {
    const long hole = sized(d, 30);
    const long arm = hole / 2 + sized(d, 20);
    const Seg cross[] = {{vcx - arm, cy, vcx + arm, cy}, {vcx, cy - arm, vcx, cy + arm}};
    for (int file = 0; file < 2; ++file) {
      std::vector<Seg>& v = file == 0 ? lines.lines["vernier"] : dlines.lines["VERNIER"];
      for (int k = 1; k >= 0; --k) {
        if (v.empty()) break;
        Seg got = v.back();
        if (file == 1) got = Seg{got.x1, height - got.y1, got.x2, height - got.y2};
        const std::string where = (file == 0 ? "svg" : "dxf") + std::string(" centre cross");
        expect_eq(got.x1, cross[k].x1, where + " x1");
        expect_eq(got.y1, cross[k].y1, where + " y1");
        expect_eq(got.x2, cross[k].x2, where + " x2");
        expect_eq(got.y2, cross[k].y2, where + " y2");
        v.pop_back();
      }
    }
    // The ring's inner edge is the shared radius: a whole ring's inner
    // circle, or a sector's inner arc (its path's second arc).
    const auto& rims = of(svg.circles, "cut");
    const long R = ll(nearest(d.radius));
    const std::size_t ring = full ? 2 : 0;
    if (rims.size() != ring + 2) {
      fail("svg cut circles: " + std::to_string(rims.size()));
    } else {
      if (full) {
        expect_eq(rims[1].x, cx, "svg ring's inner circle x");
        expect_eq(coord(rims[1].text, "svg cut circle r"), R, "svg ring's inner circle r");
      } else {
        const auto& path = of(svg.paths, "cut");
        if (path.size() != 1 || path[0].size() != 14) {
          fail("svg cut: not one sector's path");
        } else {
          expect_eq(path[0][10], R, "svg ring's inner arc radius");
        }
      }
      for (std::size_t k = ring; k < ring + 2; ++k) {
        expect_eq(rims[k].x, vcx, "svg cut circle x");
        expect_eq(rims[k].y, cy, "svg cut circle y");
        expect_eq(coord(rims[k].text, "svg cut circle r"), k == ring ? R : hole / 2,
                  "svg cut circle r");
      }
    }
  }

  // Both drawings: every line's ends, every number where its line puts it.
  for (const std::string scale : {"main", "vernier"}) {
    const std::vector<Want>& want = scale == "main" ? mains : verniers;
    const std::string layer = scale == "main" ? "MAIN" : "VERNIER";
    const long ox = scale == "main" ? cx : vcx;
    const auto& s = of(lines.lines, scale);
    const auto& x = of(dlines.lines, layer);
    expect_eq(static_cast<long>(s.size()), static_cast<long>(want.size()),
              "svg " + scale + " lines");
    expect_eq(static_cast<long>(x.size()), static_cast<long>(want.size()),
              "dxf " + layer + " lines");
    for (std::size_t k = 0; k < want.size() && k < s.size(); ++k)
      compare_seg(d, s[k], want[k], ox, cy,
                  "svg " + scale + " line " + std::to_string(want[k].index));
    for (std::size_t k = 0; k < want.size() && k < x.size(); ++k) {
      const Seg up{x[k].x1, height - x[k].y1, x[k].x2, height - x[k].y2};
      compare_seg(d, up, want[k], ox, cy,
                  "dxf " + scale + " line " + std::to_string(want[k].index));
    }
    std::vector<const Want*> labelled;
    for (const Want& w : want)
      if (!w.label.empty()) labelled.push_back(&w);
    compare_texts(d, of(svg.texts, scale + "-numbers"), labelled, ox, cy, height, false,
                  "svg " + scale + "-numbers");
    compare_texts(d, of(dxf.texts, layer), labelled, ox, cy, height, true,
                  "dxf " + layer + " texts");
  }
  if (too_near_a_half) fail("a point lies too near a half millionth to hold its rounding to");
  std::printf(
      "%s%s%s: %zu main, %zu vernier lines, numbers every %ld and %ld lines, tiers %ld/%ld%s\n",
      d.circular   ? "circle"
      : d.unrolled ? "band"
                   : "straight",
      full ? " (whole turn)" : "", d.parts ? " in parts" : "", mains.size(), verniers.size(),
      st.main_every, st.vernier_step, st.main_every, st.main_mid,
      failures == 0 ? ", every point as computed" : "");
  if (failures > 30) std::printf("... %d failures in all\n", failures);
  return failures == 0 ? 0 : 1;
}
