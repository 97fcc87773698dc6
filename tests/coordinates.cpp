// coordinates: every line, number and sheet size of one drawing, read back
// from the table, SVG and DXF the program wrote, held to the layout worked
// out here on its own: GMP's rationals for every straight position, MPFR's
// cosines and sines (256 bits) for every point on a circle, and the
// documented roundings (draw/layout.h, draw/circle.h, draw/labels.h).
// Nothing of the program is linked in, so no fault of its arithmetic can
// hide here as well.
//
// usage: coordinates UNIT RADIUS MAJOR NSUB NVERN SPAN READING CSV SVG DXF
//   UNIT mm, cm or in (the drawing's unit); RADIUS 0 for a straight scale;
//   lengths as decimals or fractions ("0.02", "1/12", "49").
//   coordinates mm 0 10 10 50 49 0.02 c.csv c.svg c.dxf
//     -> "caliper-like: 71 main, 51 vernier lines, every point as computed"
// A circle's point is r (cos, sin) about the centre rounded to the nearest
// millionth; the program's cosine may be off by r * 1e-15 (draw/circle.h),
// so a point within that of a half may round either way, and no other may.
// Exits 1 naming each point that is not where it belongs.
#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
    } else if (line.rfind("<line ", 0) == 0) {
      const std::string w = "svg " + group + " line";
      svg.lines[group].push_back(
          Seg{coord(attribute(line, "x1"), w), coord(attribute(line, "y1"), w),
              coord(attribute(line, "x2"), w), coord(attribute(line, "y2"), w)});
    } else if (line.rfind("<text ", 0) == 0) {
      const auto open = line.find('>') + 1;
      const std::string w = "svg " + group + " text";
      svg.texts[group].push_back(Text{coord(attribute(line, "x"), w),
                                      coord(attribute(line, "y"), w),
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

// One line as it should be: its two ends, and its number if it has one.
struct Want {
  long index;
  mpq_class angle;  // a circle's: degrees
  long position;
  std::string exact;
  Seg line;
  bool circle_line;
  mpq_class r1, r2;  // a circle's radii of the two ends
  std::string label;
  long label_x, label_y;
  bool label_polar;
  mpq_class label_r;
};

struct Design {
  mpq_class sheet;  // a sheet millimetre in the unit
  mpq_class radius, major, least, vspan, mdiv, vdiv;
  long nsub, nvern;
  bool circular, retrograde;
};

long sized(const Design& d, long tenths) { return micro(d.sheet * tenths / 10); }

long text_width(long n, long height) { return n * height * 6 / 10; }

long reach(const Design& d, long n) {
  const long half = text_width(n, sized(d, 20)) / 2;
  return std::max(half, sized(d, 20) / 2);
}

struct Spot {
  long x, y, n;
};

bool clear(const Design& d, const Spot& a, const Spot& b) {
  const long h = sized(d, 20);
  const long gap = sized(d, 5);
  const long across2 = text_width(a.n, h) + text_width(b.n, h) + 2 * gap;  // twice
  const long dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const long dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return 2 * dx >= across2 || dy >= h + gap;
}

// The first of 1, 2, 5, 10, ... at which the numbers 0, s, 2s, ... up to
// count keep clear of each other (and on a circle the last of the zero).
template <typename At>
long step_of(const Design& d, long count, At at) {
  for (long decade = 1;; decade *= 10) {
    for (long m : {1L, 2L, 5L}) {
      const long s = m * decade;
      if (s > count) return s;
      const Spot zero = at(0);
      Spot last = zero;
      bool apart = true;
      for (long k = s; k <= count && apart; k += s) {
        const Spot next = at(k);
        apart = clear(d, last, next);
        last = next;
      }
      if (apart && d.circular && count >= s) apart = clear(d, zero, last);
      if (apart) return s;
    }
  }
}

std::string label_of(const Design& d, const mpq_class& v) {
  return d.circular ? dms_label(v) : decimal_label(v);
}

bool is_retrograde(const Design& d) {
  const mpq_class m = d.vspan / d.mdiv;
  if (m.get_den() != 1) return false;
  const mpz_class& count = m.get_num();
  return count > d.nvern && count % d.nvern == 1 && (count + 1) % d.nvern != 0;
}

std::string name_of(const char* scale, long index) {
  return std::string(scale) + " line " + std::to_string(index);
}

void compare_seg(const Seg& got, const Want& w, long cx, long cy, const std::string& what) {
  if (!w.circle_line) {
    expect_eq(got.x1, w.line.x1, what + " x1");
    expect_eq(got.y1, w.line.y1, what + " y1");
    expect_eq(got.x2, w.line.x2, what + " x2");
    expect_eq(got.y2, w.line.y2, what + " y2");
    return;
  }
  expect_polar(got.x1, cx, 1, w.r1, w.angle, false, what + " x1");
  expect_polar(got.y1, cy, -1, w.r1, w.angle, true, what + " y1");
  expect_polar(got.x2, cx, 1, w.r2, w.angle, false, what + " x2");
  expect_polar(got.y2, cy, -1, w.r2, w.angle, true, what + " y2");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 11) {
    std::fprintf(stderr,
                 "usage: coordinates UNIT RADIUS MAJOR NSUB NVERN SPAN READING CSV SVG DXF\n");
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
  d.mdiv = d.major / d.nsub;
  d.vdiv = d.vspan / d.nvern;
  d.circular = d.radius != 0;
  d.retrograde = is_retrograde(d);
  const std::string csv_path = argv[8];
  const Svg svg = read_svg(argv[9]);
  const Dxf dxf = read_dxf(argv[10]);
  const std::vector<Row> rows = read_csv(csv_path);

  // The main scale's lines: one major division before the zero to one past
  // the vernier's end; a circle's whole turn when that reaches 360 degrees.
  mpz_class majors = ceiling(d.vspan / d.major) + 1;
  long first = -d.nsub;
  long last = ll(majors) * d.nsub;
  bool full = false;
  if (d.circular && d.mdiv * (last - first) >= 360) {
    full = true;
    first = 0;
    last = ll(ceiling(mpq_class(360) / d.mdiv)) - 1;
  }
  const long main_count = last / d.nsub;
  const long R = ll(nearest(d.radius));
  const long th = sized(d, 20);
  const long left = sized(d, 100);

  // The numbers' steps, their widest texts and rings.
  long widest_main = 0, widest_vernier = 0;
  for (long k = 0; k <= main_count; ++k)
    widest_main = std::max(widest_main, chars(label_of(d, d.major * k)));
  for (long k = 0; k <= d.nvern; ++k)
    widest_vernier = std::max(widest_vernier, chars(label_of(d, d.least * k)));
  const mpq_class ring = d.sheet * 1000000 * 7;
  const mpq_class main_r = d.radius + ring + reach(d, widest_main);
  const mpq_class vernier_r = d.radius - ring - reach(d, widest_vernier);
  long main_step = 0, vernier_step = 0;
  auto spot = [&](const mpq_class& r, const mpq_class& angle, long n) {
    long x = 0, y = 0;
    polar_one(r, angle, false, &x);
    polar_one(r, angle, true, &y);
    return Spot{x, y, n};
  };
  if (d.circular) {
    main_step = step_of(d, main_count, [&](long k) {
      return spot(main_r, d.major * k, chars(label_of(d, d.major * k)));
    });
    vernier_step = step_of(d, d.nvern, [&](long k) {
      const long line = d.retrograde ? d.nvern - k : k;
      return spot(vernier_r, d.vdiv * line, chars(label_of(d, d.least * k)));
    });
  } else {
    main_step = step_of(d, main_count, [&](long k) {
      return Spot{micro(d.major * k), 0, chars(label_of(d, d.major * k))};
    });
    vernier_step = step_of(d, d.nvern, [&](long k) {
      return Spot{micro(d.vdiv * k), 0, chars(label_of(d, d.least * k))};
    });
  }

  // The sheet: a straight scale's zero one major division and the margin
  // in; a circle's centre where the box of its arcs puts it.
  long cx = 0, cy = 0, right = 0, bar_y = 0, height = 0;
  bool centre_known = true;
  if (d.circular) {
    const mpq_class inner = vernier_r - reach(d, widest_vernier) - th;
    const mpq_class outer = main_r + reach(d, widest_main) + th;
    long x0, y0, x1, y1;
    if (full) {
      x0 = y0 = -ll(ceiling(outer));
      x1 = y1 = ll(ceiling(outer));
    } else {
      // Each end of the sector at both radii, and each axis it crosses.
      long up_x = 0, up_negx = 0, up_y = 0, up_negy = 0;
      bool some = false;
      auto take = [&](const mpq_class& r, const mpq_class& angle) {
        long a, b, c, e;
        centre_known &= polar_one(r, angle, false, &a, true);
        centre_known &= polar_one(-r, angle, false, &b, true);
        centre_known &= polar_one(r, angle, true, &c, true);
        centre_known &= polar_one(-r, angle, true, &e, true);
        if (!some || a > up_x) up_x = a;
        if (!some || b > up_negx) up_negx = b;
        if (!some || c > up_y) up_y = c;
        if (!some || e > up_negy) up_negy = e;
        some = true;
      };
      for (const mpq_class& a : {mpq_class(d.mdiv * first), mpq_class(d.mdiv * last)}) {
        take(inner, a);
        take(outer, a);
      }
      for (long k = -4; k <= 8; ++k) {
        if (90 * k >= d.mdiv * first && 90 * k <= d.mdiv * last) take(outer, mpq_class(90 * k));
      }
      x0 = -up_negx;
      x1 = up_x;
      y0 = -up_negy;
      y1 = up_y;
    }
    cx = left - x0;
    cy = sized(d, 160) + y1;
    right = cx + x1;
    const long bar_text_y = cy - y0 + sized(d, 70 + 50);
    bar_y = bar_text_y - sized(d, 50);
    height = bar_text_y + sized(d, 100);
  } else {
    cx = left + micro(d.major);
    right = cx + micro(d.mdiv * last);
    bar_y = sized(d, 400);
    height = sized(d, 550);
  }
  // The title and the bar's words are as wide as their characters.
  std::string words;
  if (!svg.texts.count("calibration-words") || svg.texts.at("calibration-words").empty()) {
    fail("svg: no calibration words");
  } else {
    words = svg.texts.at("calibration-words")[0].text;
  }
  for (long e : {left + sized(d, 1000), left + text_width(chars(svg.title), sized(d, 30)),
                 left + text_width(chars(words), th)})
    right = std::max(right, e);
  const long width = right + sized(d, 100);

  // Every line as it should be.
  std::vector<Want> mains, verniers;
  for (long j = first; j <= last; ++j) {
    Want w{};
    w.index = j;
    w.angle = d.mdiv * j;
    w.position = micro(d.mdiv * j);
    w.exact = mpq_class(d.mdiv * j).get_str();
    const long r = ((j % d.nsub) + d.nsub) % d.nsub;
    const long tenths = r == 0 ? 60 : (d.nsub % 2 == 0 && r == d.nsub / 2) ? 45 : 30;
    if (r == 0 && j >= 0 && (j / d.nsub) % main_step == 0)
      w.label = label_of(d, d.major * (j / d.nsub));
    if (d.circular) {
      w.circle_line = true;
      w.r1 = d.radius + sized(d, tenths);
      w.r2 = d.radius;
      w.label_polar = true;
      w.label_r = main_r;
    } else {
      const long x = cx + w.position;
      w.line = Seg{x, sized(d, 250) - sized(d, tenths), x, sized(d, 250)};
      w.label_x = x;
      w.label_y = sized(d, 180);
    }
    mains.push_back(w);
  }
  for (long i = 0; i <= d.nvern; ++i) {
    Want w{};
    w.index = i;
    w.angle = d.vdiv * i;
    w.position = micro(d.vdiv * i);
    w.exact = mpq_class(d.vdiv * i).get_str();
    const long tenths = i == 0 || i == d.nvern ? 60 : 40;
    const long reading = d.retrograde ? d.nvern - i : i;
    if (reading % vernier_step == 0) w.label = label_of(d, d.least * reading);
    if (d.circular) {
      w.circle_line = true;
      w.r1 = d.radius - sized(d, tenths);
      w.r2 = d.radius;
      w.label_polar = true;
      w.label_r = vernier_r;
    } else {
      const long x = cx + w.position;
      w.line = Seg{x, sized(d, 250), x, sized(d, 250) + sized(d, tenths)};
      w.label_x = x;
      w.label_y = sized(d, 340);
    }
    verniers.push_back(w);
  }

  // The sheet's size in both drawings.
  if (centre_known) {
    expect_eq(svg.width, width, "svg width");
    expect_eq(svg.height, height, "svg height");
    expect_eq(dxf.width, width, "dxf $EXTMAX x");
    expect_eq(dxf.height, height, "dxf $EXTMAX y");
  } else {
    std::printf(
        "note: the sector's box lies within the cosine's error of a whole millionth: "
        "the centre is taken from the zero line\n");
    const auto& zero = svg.lines.count("main") ? svg.lines.at("main") : std::vector<Seg>{};
    for (std::size_t k = 0; k < zero.size(); ++k) {
      if (mains[k].index == 0) {
        cx = zero[k].x2 - R;
        cy = zero[k].y2;
      }
    }
    height = svg.height;
  }

  // The table: every row's position, exact value and number.
  std::vector<const Want*> order;
  order.reserve(mains.size() + verniers.size());
  for (const Want& w : mains) order.push_back(&w);
  for (const Want& w : verniers) order.push_back(&w);
  expect_eq(static_cast<long>(rows.size()), static_cast<long>(order.size()), "csv rows");
  for (std::size_t k = 0; k < rows.size() && k < order.size(); ++k) {
    const Want& w = *order[k];
    const char* scale = k < mains.size() ? "main" : "vernier";
    const std::string what = "csv " + name_of(scale, w.index);
    if (rows[k].scale != scale || rows[k].index != w.index) {
      fail(what + ": row " + rows[k].scale + "," + std::to_string(rows[k].index));
      continue;
    }
    expect_eq(rows[k].position, w.position, what + " position");
    if (rows[k].exact != w.exact) fail(what + " exact " + rows[k].exact + ", not " + w.exact);
    if (rows[k].label != w.label)
      fail(what + " label \"" + rows[k].label + "\", not \"" + w.label + "\"");
  }

  // Both drawings: every line's ends, every number where its line puts it.
  for (const char* scale : {"main", "vernier"}) {
    const std::vector<Want>& want = std::string(scale) == "main" ? mains : verniers;
    const std::string layer = std::string(scale) == "main" ? "MAIN" : "VERNIER";
    const std::vector<Seg> none;
    const auto& s = svg.lines.count(scale) ? svg.lines.at(scale) : none;
    const auto& x = dxf.lines.count(layer) ? dxf.lines.at(layer) : none;
    expect_eq(static_cast<long>(s.size()), static_cast<long>(want.size()),
              std::string("svg ") + scale + " lines");
    expect_eq(static_cast<long>(x.size()), static_cast<long>(want.size()),
              "dxf " + layer + " lines");
    for (std::size_t k = 0; k < want.size() && k < s.size(); ++k)
      compare_seg(s[k], want[k], cx, cy, "svg " + name_of(scale, want[k].index));
    for (std::size_t k = 0; k < want.size() && k < x.size(); ++k) {
      const Seg up{x[k].x1, height - x[k].y1, x[k].x2, height - x[k].y2};
      compare_seg(up, want[k], cx, cy, "dxf " + name_of(scale, want[k].index));
    }
  }
  std::vector<const Want*> labelled;
  for (const Want& w : mains)
    if (!w.label.empty()) labelled.push_back(&w);
  for (const Want& w : verniers)
    if (!w.label.empty()) labelled.push_back(&w);
  const std::vector<Text> none;
  const auto& st = svg.texts.count("labels") ? svg.texts.at("labels") : none;
  const auto& xt = dxf.texts.count("LABELS") ? dxf.texts.at("LABELS") : none;
  expect_eq(static_cast<long>(st.size()), static_cast<long>(labelled.size()), "svg labels");
  expect_eq(static_cast<long>(xt.size()), static_cast<long>(labelled.size() + 1),
            "dxf LABELS texts (the numbers and the title)");
  // The DXF writes each number after its line, main then vernier, and the
  // title last; the SVG the same numbers in the same order.
  for (std::size_t k = 0; k < labelled.size(); ++k) {
    const Want& w = *labelled[k];
    const std::string what = "number \"" + w.label + "\"";
    for (int file = 0; file < 2; ++file) {
      const auto& texts = file == 0 ? st : xt;
      if (k >= texts.size()) continue;
      const Text t = texts[k];
      const long y = file == 0 ? t.y : height - t.y;
      const std::string where = (file == 0 ? "svg " : "dxf ") + what;
      const std::string shown = file == 0 ? w.label : dxf_text(w.label);
      if (t.text != shown) fail(where + ": \"" + t.text + "\"");
      if (w.label_polar) {
        expect_polar(t.x, cx, 1, w.label_r, w.angle, false, where + " x");
        expect_polar(y, cy + sized(d, 7), -1, w.label_r, w.angle, true, where + " y");
      } else {
        expect_eq(t.x, w.label_x, where + " x");
        expect_eq(y, w.label_y, where + " y");
      }
    }
  }
  // The title and the calibration bar.
  for (int file = 0; file < 2; ++file) {
    const std::vector<Seg>& bar =
        file == 0
            ? (svg.lines.count("calibration-bar") ? svg.lines.at("calibration-bar")
                                                  : std::vector<Seg>{})
            : (dxf.lines.count("CALIBRATION") ? dxf.lines.at("CALIBRATION") : std::vector<Seg>{});
    const std::string where = file == 0 ? "svg calibration bar" : "dxf calibration bar";
    if (bar.size() != 3) {
      fail(where + ": " + std::to_string(bar.size()) + " lines");
      continue;
    }
    const long end = left + sized(d, 1000);
    const long tick = sized(d, 20);
    const Seg want[] = {{left, bar_y, end, bar_y},
                        {left, bar_y - tick, left, bar_y + tick},
                        {end, bar_y - tick, end, bar_y + tick}};
    for (int k = 0; k < 3; ++k) {
      Seg got = bar[static_cast<std::size_t>(k)];
      if (file == 1) got = Seg{got.x1, height - got.y1, got.x2, height - got.y2};
      if (!centre_known && d.circular) continue;
      expect_eq(got.x1, want[k].x1, where + " x1");
      expect_eq(got.y1, want[k].y1, where + " y1");
      expect_eq(got.x2, want[k].x2, where + " x2");
      expect_eq(got.y2, want[k].y2, where + " y2");
    }
  }
  std::printf("%s%s: %zu main, %zu vernier lines, %zu numbers (steps %ld and %ld)%s\n",
              d.circular ? "circle" : "straight", full ? " (whole turn)" : "", mains.size(),
              verniers.size(), labelled.size(), main_step, vernier_step,
              failures == 0 ? ", every point as computed" : "");
  if (failures > 30) std::printf("... %d failures in all\n", failures);
  return failures == 0 ? 0 : 1;
}
