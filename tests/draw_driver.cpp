// Writes the drawings of one design, for the tests that hold them to real
// tools (xmllint, rsvg-convert, pdfinfo, ezdxf, python's csv).
//   draw_driver MAJOR NSUB READING [SPAN] [--unit mm|cm|in] [--line-width W]
//               [--svg FILE] [--dxf FILE] [--table FILE]
// The answers are read as the dialogue reads them: the lengths by its entry
// reader (so "1/180" is a fraction), the count as a whole number, the span
// by its exact digits; no span takes the proposal. FILE "-" is standard
// output. Status 1 with the reason when the design cannot be drawn, 2 for
// a usage error; "lines would run together" on standard error when the line
// width is too wide for the pitch.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "design/design.h"
#include "design/rational.h"
#include "design/vernier.h"
#include "draw/draw.h"

namespace {

design::Rational whole(std::int64_t v) {
  design::Rational r;
  r.negative = v < 0;
  r.num = design::wide(static_cast<std::uint64_t>(v < 0 ? -v : v));
  return r;
}

// a * k, for k >= 1.
design::Rational product(const design::Rational& a, std::int64_t k) {
  design::Rational inverse;
  inverse.num = design::wide(1);
  inverse.den = design::wide(static_cast<std::uint64_t>(k));
  return design::quotient(a, inverse);
}

design::Rational negated(design::Rational a) {
  a.negative = !a.negative && !design::is_zero(a.num);
  return a;
}

int usage(const char* why) {
  std::fprintf(stderr, "draw_driver: %s\n", why);
  return 2;
}

using Writer = int (*)(std::FILE*, const draw::Scale&, const draw::Sheet&);

int write(const char* path, Writer writer, const draw::Scale& scale, const draw::Sheet& sheet) {
  if (path == nullptr) return 0;
  const bool to_stdout = std::strcmp(path, "-") == 0;
  std::FILE* f = to_stdout ? stdout : std::fopen(path, "wb");
  if (f == nullptr) return usage("cannot open the output");
  const int status = writer(f, scale, sheet);
  if (!to_stdout) std::fclose(f);
  return status == draw::kWritten ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* answers[4] = {nullptr, nullptr, nullptr, nullptr};
  int nanswers = 0;
  const char* svg = nullptr;
  const char* dxf = nullptr;
  const char* table = nullptr;
  const char* width = nullptr;
  draw::Unit unit = draw::Unit::kMm;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--svg") == 0 && has_value) {
      svg = argv[++i];
    } else if (std::strcmp(argv[i], "--dxf") == 0 && has_value) {
      dxf = argv[++i];
    } else if (std::strcmp(argv[i], "--table") == 0 && has_value) {
      table = argv[++i];
    } else if (std::strcmp(argv[i], "--line-width") == 0 && has_value) {
      width = argv[++i];
    } else if (std::strcmp(argv[i], "--unit") == 0 && has_value) {
      const char* u = argv[++i];
      if (std::strcmp(u, "mm") == 0) {
        unit = draw::Unit::kMm;
      } else if (std::strcmp(u, "cm") == 0) {
        unit = draw::Unit::kCm;
      } else if (std::strcmp(u, "in") == 0) {
        unit = draw::Unit::kIn;
      } else {
        return usage("unknown unit");
      }
    } else if (nanswers < 4) {
      answers[nanswers++] = argv[i];
    } else {
      return usage("too many answers");
    }
  }
  if (nanswers < 3) return usage("MAJOR NSUB READING [SPAN] wanted");

  char line[80];
  draw::Scale scale{};
  std::snprintf(line, sizeof line, "%s", answers[0]);
  design::entry_value(line, &scale.major);
  scale.nsub = static_cast<int>(std::strtol(answers[1], nullptr, 10));
  std::snprintf(line, sizeof line, "%s", answers[2]);
  design::entry_value(line, &scale.least);
  std::int16_t nvern = 0;
  if (scale.nsub < 1 || scale.nsub > 32767 ||
      design::vernier_count(scale.major, static_cast<std::int16_t>(scale.nsub), scale.least,
                            &nvern) != design::Count::kWhole) {
    std::fprintf(stderr, "draw_driver: number of vernier subdivisions not an integer\n");
    return 1;
  }
  scale.nvern = nvern;
  const design::Rational mdiv = design::quotient(scale.major, whole(scale.nsub));
  char warning[160];
  if (answers[3] != nullptr) {
    if (design::read_exact(answers[3], &scale.vspan) == nullptr) return usage("SPAN is no number");
    const double typed = std::strtod(answers[3], nullptr);
    if (scale.nvern >= 1 && !design::span_reads(typed, scale.major, scale.nsub, scale.nvern)) {
      std::snprintf(warning, sizeof warning,
                    "with this span, one division on vernier scale does not measure %s",
                    answers[2]);
      scale.warning = warning;
    }
  } else if (scale.nvern >= 1) {
    const int m = design::proposed_divisions(scale.nsub, scale.nvern);
    scale.vspan = m == 0 ? design::sum(scale.major, negated(mdiv)) : product(mdiv, m);
  }

  draw::Sheet sheet{unit, draw::default_line_width(unit)};
  if (width != nullptr && design::read_exact(width, &sheet.line_width) == nullptr)
    return usage("the line width is no number");
  if (const char* why = draw::check(scale, sheet)) {
    std::fprintf(stderr, "draw_driver: %s\n", why);
    return 1;
  }
  if (draw::illegible(scale, sheet))
    std::fprintf(stderr, "draw_driver: lines would run together\n");
  int status = write(table, draw::write_csv, scale, sheet);
  if (status == 0) status = write(svg, draw::write_svg, scale, sheet);
  if (status == 0) status = write(dxf, draw::write_dxf, scale, sheet);
  return status;
}
