// The PDF: the sheets a drawing takes, and the file as its bytes are
// counted (the tools read the whole drawing back in drawing_tools.py).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "draw/draw.h"
#include "draw/layout.h"
#include "draw/pages.h"
#include "draw/pdf.h"
#include "draw/pdf_drawing.h"
#include "draw/unit.h"
#include "exact/rational.h"
#include "tests/tempfile.h"

namespace {

// Lengths in these tests are whole millionths of the drawing's unit, so the same scale serves
// inches: 10000000 with inch() is 10 in.
constexpr std::int64_t kMm = 1000000;  // millionths of a mm in a mm
// The unit is handed to the page code as an exact rational, its size in mm, so that converting a
// paper's size rounds once at the end and not at each step.
design::Rational mm() { return draw::size_mm(draw::unit_row(draw::Unit::kMm)); }
design::Rational inch() { return draw::size_mm(draw::unit_row(draw::Unit::kIn)); }

TEST(Pages, TheWayThatTakesFewerSheets) {
  // A 10 mm margin on each side leaves 190 by 277 mm of A4, and each further part adds 10 mm less
  // because of the overlap. At 600 mm wide, three turned parts reach 277 + 267 + 267 = 811 mm,
  // while three upright reach 190 + 180 + 180 = 550 mm and a fourth is needed. Equal counts stay
  // upright.
  const struct {
    const char* name;
    const char* paper;  // as --page has it
    design::Rational unit;
    draw::PageSize drawing;
    long across, down;
    bool landscape, tiled;
  } cases[] = {
      // clang-format off
      {"the caliper fits A4 upright", "a4", mm(), {146 * kMm, 55 * kMm}, 1, 1, false, false},
      {"250 mm fits only A4 turned", "a4", mm(), {250 * kMm, 55 * kMm}, 1, 1, true, false},
      {"277 mm fills A4 turned to its margins", "a4", mm(), {277 * kMm, 55 * kMm}, 1, 1, true, false},
      {"278 mm takes two sheets either way: upright", "a4", mm(), {278 * kMm, 55 * kMm}, 2, 1, false, true},
      {"a 300 mm scale on A4", "a4", mm(), {320 * kMm, 55 * kMm}, 2, 1, false, true},
      {"600 mm: three turned, not four upright", "a4", mm(), {600 * kMm, 55 * kMm}, 3, 1, true, true},
      {"600 mm high: three upright, not four turned", "a4", mm(), {150 * kMm, 600 * kMm}, 1, 3, false, true},
      {"a 300 mm scale on A3 turned", "a3", mm(), {320 * kMm, 55 * kMm}, 1, 1, true, false},
      {"10 in on letter turned (259.4 mm printable)", "letter", inch(), {10000000, 2200000}, 1, 1, true, false},
      {"14 in on legal: two sheets either way", "legal", inch(), {14000000, 2200000}, 2, 1, false, true},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from kFit, which none of the cases names, shows that paper_named really stored the
    // paper.
    draw::Paper paper = draw::Paper::kFit;
    ASSERT_TRUE(draw::paper_named(c.paper, &paper));
    const draw::Tiling t = draw::tiling(paper, c.drawing, c.unit);
    EXPECT_EQ(t.landscape, c.landscape);
    EXPECT_EQ(t.tiled, c.tiled);
    EXPECT_EQ(t.across, c.across);
    EXPECT_EQ(t.down, c.down);
    // A turned sheet has its width and height swapped in the tiling itself; landscape is not a
    // flag the reader of sheet must still apply.
    EXPECT_EQ(t.sheet.width > t.sheet.height, c.landscape);
    // The margin is 10 mm whatever the unit: in inches that is 10 / 25.4, or 393701 millionths.
    EXPECT_EQ(t.margin, draw::from_mm(10 * kMm, c.unit));
  }
}

TEST(Pages, FitIsOneSheetTheDrawingsSize) {
  const draw::Tiling t = draw::tiling(draw::Paper::kFit, {146 * kMm, 55 * kMm}, mm());
  EXPECT_EQ(t.sheet.width, 146 * kMm);
  EXPECT_EQ(t.sheet.height, 55 * kMm);
  // The sheet is exactly the drawing, so a margin here would push the drawing off its own page.
  EXPECT_EQ(t.margin, 0);
  EXPECT_EQ(draw::page_count(t), 1);
  EXPECT_FALSE(t.tiled);
}

TEST(Pages, PapersAreTheirExactSizes) {
  // The last case shows the single rounding: 210 / 25.4 = 8.2677165... in, which gives 8267717
  // millionths.
  const struct {
    const char* name;
    draw::Paper paper;
    design::Rational unit;
    std::int64_t width, height;  // upright
  } cases[] = {
      {"A4 in mm", draw::Paper::kA4, mm(), 210 * kMm, 297 * kMm},
      {"A3 in mm", draw::Paper::kA3, mm(), 297 * kMm, 420 * kMm},
      {"letter in inches", draw::Paper::kLetter, inch(), 8500000, 11000000},
      {"legal in inches", draw::Paper::kLegal, inch(), 8500000, 14000000},
      {"A4 in inches, rounded once", draw::Paper::kA4, inch(), 8267717, 11692913},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const draw::Tiling t = draw::tiling(c.paper, {1, 1}, c.unit);  // a dot: upright
    EXPECT_EQ(t.sheet.width, c.width);
    EXPECT_EQ(t.sheet.height, c.height);
  }
  draw::Paper p = draw::Paper::kFit;
  EXPECT_TRUE(draw::paper_named("legal", &p));
  EXPECT_EQ(p, draw::Paper::kLegal);
  // Names match by case: "a4" is taken in the cases of the first test, "A4" is not.
  EXPECT_FALSE(draw::paper_named("A4", &p));
  EXPECT_FALSE(draw::paper_named("b5", &p));
}

// The parts cover the drawing, each the next overlapping by 10 mm, with no
// part more than it needs.
TEST(Pages, PartsOverlapByTenMillimetres) {
  const struct {
    const char* name;
    draw::Paper paper;
    design::Rational unit;
    draw::PageSize drawing;
  } cases[] = {
      {"a 300 mm scale on A4", draw::Paper::kA4, mm(), {320 * kMm, 55 * kMm}},
      {"a metre on A4", draw::Paper::kA4, mm(), {1000 * kMm, 55 * kMm}},
      {"a tall circle on A3", draw::Paper::kA3, mm(), {700 * kMm, 900 * kMm}},
      {"40 in on letter", draw::Paper::kLetter, inch(), {40000000, 12000000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const draw::Tiling t = draw::tiling(c.paper, c.drawing, c.unit);
    const std::int64_t overlap = draw::from_mm(10 * kMm, c.unit);
    // The checks below speak of neighbouring parts, so a drawing that fitted one sheet would prove
    // nothing; the case stops here instead.
    ASSERT_TRUE(t.tiled);
    EXPECT_EQ(draw::page_count(t), t.across * t.down);
    // Pages run along a row and then down. Each is compared with the one after it, hence the bound
    // k + 1, which leaves the last page to the checks after the loop.
    for (long k = 0; k + 1 < draw::page_count(t); ++k) {
      const draw::Tile here = draw::tile_at(t, k);
      const draw::Tile next = draw::tile_at(t, k + 1);
      // The same y means the next part is in the same row, and the overlap is measured across.
      // Otherwise a new row has begun: x must return to 0 and the overlap is measured downwards.
      if (next.y == here.y) {
        EXPECT_EQ(here.x + t.part.width - next.x, overlap) << k;
      } else {
        EXPECT_EQ(next.x, 0) << k;
        EXPECT_EQ(here.y + t.part.height - next.y, overlap) << k;
      }
    }
    const draw::Tile last = draw::tile_at(t, draw::page_count(t) - 1);
    EXPECT_GE(last.x + t.part.width, c.drawing.width);
    EXPECT_GE(last.y + t.part.height, c.drawing.height);
    EXPECT_LT(last.x, c.drawing.width);  // a part with nothing of the drawing is no page
    EXPECT_LT(last.y, c.drawing.height);
    // The part and its notes inside the sheet's margins.
    EXPECT_LE(t.notes_y + draw::from_mm(10 * kMm, c.unit), t.sheet.height - t.margin);
    EXPECT_LE(t.margin + t.part.width, t.sheet.width - t.margin);
  }
}

// Reads the stream back from its start, so it must have been opened for reading as well as
// writing. The bytes are appended by count, since a PDF stream may hold zero bytes that would end
// a C string.
std::string read_all(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  return text;
}

// The number after the last occurrence of key in text that starts before end.
long long after(const std::string& text, const std::string& key,
                std::size_t end = std::string::npos) {
  // Searching backwards finds the nearest key at or before end, which lets a caller ask for the
  // dictionary entry that belongs to a given stream. A missing key gives -1, a value no count,
  // offset or length takes.
  const std::size_t at = text.rfind(key, end);
  return at == std::string::npos ? -1 : std::strtoll(text.c_str() + at + key.size(), nullptr, 10);
}

// Every object where the cross-reference table says it is, and each
// stream's length the bytes between "stream" and "endstream".
void expect_offsets(const std::string& pdf) {
  // startxref holds the byte offset of the table. These are ASSERTs because the walk below starts
  // from that offset and would read nonsense from a wrong one.
  const long long xref = after(pdf, "startxref\n");
  ASSERT_GT(xref, 0);
  ASSERT_EQ(pdf.compare(static_cast<std::size_t>(xref), 5, "xref\n"), 0);
  const long long size = after(pdf, "/Size ");
  // Steps over two lines, "xref" and the line with the first object number and the count, to reach
  // the entry of object 0.
  std::size_t entry = pdf.find('\n', pdf.find('\n', static_cast<std::size_t>(xref)) + 1) + 1;
  for (long long object = 1; object < size; ++object) {
    // A table entry is exactly 20 bytes. Adding before reading skips object 0, the head of the
    // free list, which has no "0 obj" in the file. /Size is one more than the highest object
    // number, hence object < size above.
    entry += 20;
    const long long offset = std::strtoll(pdf.c_str() + entry, nullptr, 10);
    const std::string head = std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(static_cast<std::size_t>(offset), head.size(), head), 0) << object;
  }
  for (std::size_t s = pdf.find("stream\n"); s != std::string::npos;
       s = pdf.find("stream\n", s + 1)) {
    if (s > 0 && pdf[s - 1] == 'd') continue;  // "endstream"
    const std::size_t start = s + 7;
    const std::size_t end = pdf.find("endstream", start);
    // The number after /Length is read as an object number, not as the length: the length stands
    // in an object of its own, found next by its heading.
    const long long object = after(pdf, "/Length ", s);
    // The leading line break keeps "1 0 obj" from being found inside "11 0 obj".
    const std::string head = "\n" + std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(after(pdf, head), static_cast<long long>(end - start)) << object;
  }
}

TEST(PdfWriter, ObjectsAreWhereTheTableSays) {
  std::FILE* f = temp_file();
  ASSERT_NE(f, nullptr);
  draw::PdfWriter pdf(f);
  // The pages differ in width and hold 1, 41 and 81 lines, so their streams differ in length and
  // an offset or length taken from the wrong page shows up.
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(pdf.begin_page({(100 + page) * kMm, 50 * kMm}, mm()));
    pdf.colour(page == 1 ? 0xFF0000 : 0x0000FF);
    pdf.line_width(100000);
    for (int i = 0; i <= page * 40; ++i) {
      pdf.move_to(i * kMm, 0);
      pdf.line_to(i * kMm, 5 * kMm);
    }
    pdf.stroke();
    pdf.end_page();
  }
  EXPECT_EQ(pdf.finish(), draw::kWritten);
  const std::string text = read_all(f);
  std::fclose(f);
  EXPECT_EQ(text.compare(0, 9, "%PDF-1.4\n"), 0);
  EXPECT_EQ(text.compare(text.size() - 6, 6, "%%EOF\n"), 0);
  EXPECT_EQ(after(text, "/Count "), 3);
  expect_offsets(text);
}

// Sizes in points from the exact size, 72 / 25.4 a mm, rounded once; y
// turned over: the page's top left corner is PDF's (0, height).
TEST(PdfWriter, PointsFromExactSizes) {
  // Example: 210 mm is 210 * 72 / 25.4 = 595.2755905... points, written with six decimals as
  // 595.275591. Whole results such as 4 in = 288 carry no point or zeros.
  const struct {
    const char* name;
    draw::Unit unit;
    draw::PageSize size;
    const char* media_box;
    const char* corner;  // move_to(0, 0)
  } cases[] = {
      {"A4 in mm",
       draw::Unit::kMm,
       {210 * kMm, 297 * kMm},
       "[0 0 595.275591 841.889764]",
       "0 841.889764 m"},
      {"the caliper's sheet",
       draw::Unit::kMm,
       {146 * kMm, 55 * kMm},
       "[0 0 413.858268 155.905512]",
       "0 155.905512 m"},
      {"4 x 2.5 in", draw::Unit::kIn, {4000000, 2500000}, "[0 0 288 180]", "0 180 m"},
      {"10 x 1 cm",
       draw::Unit::kCm,
       {10000000, 1000000},
       "[0 0 283.464567 28.346457]",
       "0 28.346457 m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::FILE* f = temp_file();
    ASSERT_NE(f, nullptr);
    draw::PdfWriter pdf(f);
    pdf.begin_page(c.size, draw::size_mm(draw::unit_row(c.unit)));
    pdf.move_to(0, 0);
    pdf.line_to(c.size.width, c.size.height);  // the bottom right corner: (width, 0)
    pdf.stroke();
    // No end_page was called, so finish has to deal with a page that is still open.
    EXPECT_EQ(pdf.finish(), draw::kWritten);
    const std::string text = read_all(f);
    std::fclose(f);
    EXPECT_NE(text.find(std::string("/MediaBox ") + c.media_box), std::string::npos);
    // The line breaks on both sides make the match a whole line; without them "0 180 m" would also
    // be found at the end of a longer number.
    EXPECT_NE(text.find(std::string("\n") + c.corner + "\n"), std::string::npos);
    const std::string box = c.media_box;
    // The width starts after the five characters "[0 0 " and runs to the next blank, so the
    // expected corner is taken from the media box and not written twice.
    const std::string width = box.substr(5, box.find(' ', 5) - 5);
    EXPECT_NE(text.find("\n" + width + " 0 l\n"), std::string::npos);
  }
}

TEST(PdfWriter, PagesPastTheBoundAreRefused) {
  std::FILE* f = temp_file();
  ASSERT_NE(f, nullptr);
  draw::PdfWriter pdf(f);
  for (int page = 0; page < draw::kMaxPdfPages; ++page) {
    ASSERT_TRUE(pdf.begin_page({kMm, kMm}, mm()));
    pdf.end_page();
  }
  // A refused page must leave the document as it was: finish still succeeds, and the count and
  // offsets are those of the pages accepted before.
  EXPECT_FALSE(pdf.begin_page({kMm, kMm}, mm()));
  EXPECT_EQ(pdf.finish(), draw::kWritten);
  const std::string text = read_all(f);
  std::fclose(f);
  EXPECT_EQ(after(text, "/Count "), draw::kMaxPdfPages);
  expect_offsets(text);
}

// A caliper reading to 0.02 mm: 10 mm in 10 parts makes divisions of 1 mm, and 50 vernier
// divisions over 49 mm are 0.98 mm each, which is 0.02 mm less.
draw::Scale caliper() {
  draw::Scale s{};
  design::read_exact("10", &s.major);
  s.nsub = 10;
  design::read_exact("0.02", &s.least);
  s.nvern = 50;
  design::read_exact("49", &s.vspan);
  return s;
}

// Without a length the sheet keeps its default. plan_drawing returns null on success; the check is
// an EXPECT because ASSERT macros cannot be used in a function that returns a value.
draw::Plan plan_of(const draw::Scale& s, const char* length = nullptr) {
  draw::Sheet sheet{draw::Unit::kMm, draw::default_line_width(draw::Unit::kMm)};
  if (length != nullptr) design::read_exact(length, &sheet.length);
  draw::Plan p;
  EXPECT_EQ(draw::plan_drawing(s, sheet, &p), nullptr);
  return p;
}

TEST(PdfDrawing, TooManyPagesWritesNothing) {
  // A million lines of a millimetre: 5,556 sheets of A4, one page its size.
  draw::Scale s = caliper();
  s.nvern = 1;
  design::read_exact("1", &s.major);
  s.nsub = 1;
  s.least = s.major;
  design::read_exact("900000", &s.vspan);
  const draw::Plan p = plan_of(s);
  EXPECT_EQ(draw::pdf_refusal(p, draw::Paper::kFit), nullptr);
  EXPECT_STREQ(draw::pdf_refusal(p, draw::Paper::kA4),
               "the drawing would take more than 1000 pages of that paper");
  std::FILE* f = temp_file();
  ASSERT_NE(f, nullptr);
  // write_pdf must refuse by itself, without the caller asking pdf_refusal first, and before its
  // first byte, as the empty file below shows.
  EXPECT_EQ(draw::write_pdf(f, p, draw::Paper::kA4), draw::kNotWritten);
  EXPECT_EQ(read_all(f), "");
  std::fclose(f);
}

// Every page whole, in the drawing's colours: red cut hairlines, black
// scales, blue notes.
TEST(PdfDrawing, TiledPagesAreWholeAndInColour) {
  const struct {
    const char* name;
    const char* length;
    bool parts;
    draw::Paper paper;
    long long pages;
  } cases[] = {
      {"the caliper on its own page", nullptr, false, draw::Paper::kFit, 1},
      {"a 300 mm scale on A4", "300", false, draw::Paper::kA4, 2},
      {"its parts on A3", "300", true, draw::Paper::kA3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    draw::Sheet sheet{draw::Unit::kMm, draw::default_line_width(draw::Unit::kMm)};
    if (c.length != nullptr) design::read_exact(c.length, &sheet.length);
    sheet.parts = c.parts;
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(caliper(), sheet, &p), nullptr);
    std::FILE* f = temp_file();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(draw::write_pdf(f, p, c.paper), draw::kWritten);
    const std::string text = read_all(f);
    std::fclose(f);
    EXPECT_EQ(after(text, "/Count "), c.pages);
    expect_offsets(text);
    EXPECT_NE(text.find("\n0 0 0 RG\n"), std::string::npos);
    EXPECT_NE(text.find("\n0 0 1 RG\n"), std::string::npos);
    // An equality rather than a plain search: the red cut lines must be present when the parts are
    // drawn separately and absent otherwise.
    EXPECT_EQ(text.find("\n1 0 0 RG\n") != std::string::npos, c.parts);
  }
}

TEST(PdfDrawing, AFailingStreamIsReported) {
#ifndef _WIN32
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  // Writes to /dev/full fail for lack of space. Since stdio buffers, the failure may appear only
  // when the buffer is flushed, so write_pdf has to notice it that late too.
  EXPECT_EQ(draw::write_pdf(full, plan_of(caliper()), draw::Paper::kA4), draw::kNotWritten);
  std::fclose(full);
#else
  GTEST_SKIP() << "no /dev/full";
#endif
}

}  // namespace
