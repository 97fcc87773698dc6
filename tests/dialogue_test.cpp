// Whole dialogues: the built program fed an answer file on standard input,
// its standard output compared byte for byte with the transcript beside it
// (NAME.in -> NAME.out in tests/dialogues). On Windows the program's output
// is in text mode, where every line feed is written as CR LF: there the
// transcript is compared with its line ends written the same way.
#include <dirent.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Each line feed of text written as CR LF.
std::string crlf(const std::string& text) {
  std::string s;
  for (const char c : text) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

// The platform's shell: POSIX sh, or cmd.exe on Windows, which strips one
// outer pair of quotes from its command line before it reads it.
#ifdef _WIN32
constexpr bool kTextMode = true;
constexpr char kNullDevice[] = "NUL";
std::string quoted(const std::string& path) { return "\"" + path + "\""; }
std::FILE* open_pipe(const std::string& cmd) { return _popen(("\"" + cmd + "\"").c_str(), "rb"); }
int close_pipe(std::FILE* p) { return _pclose(p); }  // the exit status itself
#else
constexpr bool kTextMode = false;
constexpr char kNullDevice[] = "/dev/null";
std::string quoted(const std::string& path) { return "'" + path + "'"; }
std::FILE* open_pipe(const std::string& cmd) { return popen(cmd.c_str(), "r"); }
int close_pipe(std::FILE* p) {
  const int st = pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}
#endif

// What the program writes to standard output where a transcript says text.
std::string as_written(const std::string& text) { return kTextMode ? crlf(text) : text; }

// Runs a shell command line and gives its exit status, with what it wrote
// on its standard output.
int shell(const std::string& cmd, std::string* out) {
  out->clear();
  std::FILE* p = open_pipe(cmd);
  if (p == nullptr) return -1;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out->append(buf, n);
  return close_pipe(p);
}

const std::string kBin = quoted(QUORVEL_BIN);

struct Outcome {
  std::string out;
  int status;
};

Outcome run_with(const std::string& input_path) {
  Outcome r{"", -1};
  r.status = shell(kBin + " < " + quoted(input_path), &r.out);
  return r;
}

class Dialogue : public testing::TestWithParam<const char*> {};

TEST_P(Dialogue, PrintsItsTranscript) {
  const std::string base = std::string(DIALOGUES) + "/" + GetParam();
  const std::string expected = slurp(base + ".out");
  ASSERT_FALSE(expected.empty()) << base << ".out";
  const Outcome r = run_with(base + ".in");
  EXPECT_EQ(r.out, as_written(expected));
  EXPECT_EQ(r.status, 0);
}

// An answer file saved with CR LF line ends (as Windows editors write it)
// reads as the same answers.
TEST_P(Dialogue, ReadsCrLfAnswersAlike) {
  const std::string base = std::string(DIALOGUES) + "/" + GetParam();
  const std::string answers = slurp(base + ".in");
  const std::string path = std::string("crlf-") + GetParam() + ".in";
  {
    std::ofstream f(path, std::ios::binary);
    f << crlf(answers);
  }
  const Outcome r = run_with(path);
  std::remove(path.c_str());
  EXPECT_EQ(r.out, as_written(slurp(base + ".out")));
  EXPECT_EQ(r.status, 0);
}

const char* const kDialogues[] = {
    "all-defaults", "fraction-entry",     "not-an-integer",     "count-40000",
    "zero-count",   "zero-reading",       "end-of-input",       "span-changed",
    "tie-rounding", "zero-vernier-count", "odd-answers",        "no-input",
    "grouped-span", "negative-count",     "caliper-mm",         "caliper-inch",
    "exact-tenth",  "six-place-reading",  "span-overflow",      "tab-answer",
    "nul-answer",   "negative-reading",   "huge-ratio",         "typed-back",
    "mixed-blank",  "huge-reading",       "grouped-span-typed",
};

INSTANTIATE_TEST_SUITE_P(Transcripts, Dialogue, testing::ValuesIn(kDialogues),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& c : n) {
                             if (c == '-') c = '_';
                           }
                           return n;
                         });

// The null device is a character device, which the Windows C runtime calls
// a terminal: read from it, the input ends as any file's does, with no line
// feed for a user's Ctrl-D, and no screen codes.
TEST(Transcript, FromTheNullDeviceIsThatOfAnEmptyFile) {
  const std::string expected = slurp(std::string(DIALOGUES) + "/no-input.out");
  ASSERT_FALSE(expected.empty());
  std::string out;
  EXPECT_EQ(shell(kBin + " <" + kNullDevice, &out), 0);
  EXPECT_EQ(out, as_written(expected));
}

// A transcript added to the folder but not to the list above would never run.
TEST(Dialogues, EveryAnswerFileIsRun) {
  std::set<std::string> listed(std::begin(kDialogues), std::end(kDialogues));
  std::set<std::string> found;
  DIR* d = opendir(DIALOGUES);
  ASSERT_NE(d, nullptr);
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".in") == 0) {
      found.insert(name.substr(0, name.size() - 3));
    }
  }
  closedir(d);
  EXPECT_EQ(found, listed);
}

TEST(Output, AReportThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device and cmd.exe cannot close a stream";
#endif
  std::string err;
  EXPECT_EQ(shell(kBin + " </dev/null 2>&1 >/dev/full", &err), 1);
  EXPECT_EQ(err, "quorvel: cannot write the report: No space left on device\n");
  EXPECT_EQ(shell(kBin + " </dev/null 2>&1 >&-", &err), 1);
  EXPECT_EQ(err.substr(0, 32), "quorvel: cannot write the report");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST(Output, AReportThatIsThrownAwayIsASuccess) {
  std::string err;
  const std::string null = kNullDevice;
  EXPECT_EQ(shell(kBin + " <" + null + " 2>&1 >" + null, &err), 0);
  EXPECT_EQ(err, "");
}

}  // namespace
