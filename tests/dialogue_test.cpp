// Whole dialogues: the built program fed an answer file on standard input,
// its standard output compared byte for byte with the transcript beside it
// (NAME.in -> NAME.out in tests/dialogues).
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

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

struct Outcome {
  std::string out;
  int status;
};

Outcome run_with(const std::string& input_path) {
  const std::string cmd = std::string("exec '") + QUORVEL_BIN + "' < '" + input_path + "'";
  FILE* p = popen(cmd.c_str(), "r");
  Outcome r{"", -1};
  if (p == nullptr) return r;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class Dialogue : public testing::TestWithParam<const char*> {};

TEST_P(Dialogue, PrintsItsTranscript) {
  const std::string base = std::string(DIALOGUES) + "/" + GetParam();
  const std::string expected = slurp(base + ".out");
  ASSERT_FALSE(expected.empty()) << base << ".out";
  const Outcome r = run_with(base + ".in");
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.status, 0);
}

const char* const kDialogues[] = {
    "all-defaults", "fraction-entry", "not-an-integer", "count-40000",    "zero-count",
    "zero-reading", "end-of-input",   "span-changed",   "tie-rounding",   "zero-vernier-count",
    "odd-answers",  "no-input",       "grouped-span",   "negative-count",
};

INSTANTIATE_TEST_SUITE_P(Transcripts, Dialogue, testing::ValuesIn(kDialogues),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& c : n) {
                             if (c == '-') c = '_';
                           }
                           return n;
                         });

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

}  // namespace

namespace {

// Runs a shell command line and gives its exit status, with what it wrote
// on its standard output (the commands below send standard error there).
int shell(const std::string& cmd, std::string* out) {
  out->clear();
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return -1;
  char buf[512];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out->append(buf, n);
  const int st = pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(Output, AReportThatCannotBeWrittenIsAFailure) {
  std::string err;
  const std::string bin = std::string("'") + QUORVEL_BIN + "'";
  EXPECT_EQ(shell(bin + " </dev/null 2>&1 >/dev/full", &err), 1);
  EXPECT_EQ(err, "quorvel: cannot write the report: No space left on device\n");
  EXPECT_EQ(shell(bin + " </dev/null 2>&1 >&-", &err), 1);
  EXPECT_EQ(err.substr(0, 32), "quorvel: cannot write the report");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(shell(bin + " </dev/null 2>&1 >/dev/null", &err), 0);
  EXPECT_EQ(err, "");
}

}  // namespace
