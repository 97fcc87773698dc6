/* Times whole runs of programs against a base program in paired,
   interleaved rounds: within a round every program runs in turn, one run
   each, over and over, the order rotating, so that the machine's drifts
   (other work, frequency, caches) fall on all of them alike. Each run gets
   an empty standard input and writes into a pipe. For each program it prints
   the median over rounds of (its median run / the base's median run in the
   same round).

   usage: paired ROUNDS RUNS BASE PROGRAM... */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kMaxPrograms = 8, kMaxRuns = 10000, kMaxRounds = 1000 };

static double run_once(const char* path) {
  int out[2];
  if (pipe(out) != 0) exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  char* argv[] = {(char*)path, NULL};
  struct timespec t0, t1;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  pid_t pid;
  if (posix_spawn(&pid, path, &actions, NULL, argv, environ) != 0) {
    fprintf(stderr, "paired: cannot run %s\n", path);
    exit(2);
  }
  close(out[1]);
  /* The pipe holds the whole dialogue (64 KiB would do), so it is drained
     only after the exit: a reader woken by every write would charge its own
     switches to the program that writes most often. */
  int status;
  waitpid(pid, &status, 0);
  clock_gettime(CLOCK_MONOTONIC, &t1);
  char sink[8192];
  while (read(out[0], sink, sizeof sink) > 0) {
  }
  close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "paired: %s failed\n", path);
    exit(2);
  }
  return (double)(t1.tv_sec - t0.tv_sec) * 1e3 + (double)(t1.tv_nsec - t0.tv_nsec) / 1e6;
}

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double median(double* v, int n) {
  qsort(v, (size_t)n, sizeof *v, by_value);
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

static double times[kMaxPrograms][kMaxRuns];
static double ratios[kMaxPrograms][kMaxRounds];
static double medians[kMaxPrograms][kMaxRounds];

int main(int argc, char** argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: paired ROUNDS RUNS BASE PROGRAM...\n");
    return 2;
  }
  const int rounds = atoi(argv[1]), runs = atoi(argv[2]);
  const int programs = argc - 3;
  if (rounds < 1 || rounds > kMaxRounds || runs < 1 || runs > kMaxRuns || programs > kMaxPrograms)
    return 2;
  char** path = argv + 3;
  for (int p = 0; p < programs; ++p) run_once(path[p]); /* warm the page cache */
  for (int r = 0; r < rounds; ++r) {
    for (int i = 0; i < runs; ++i) {
      for (int k = 0; k < programs; ++k) {
        const int p = (k + i + r) % programs;
        times[p][i] = run_once(path[p]);
      }
    }
    for (int p = 0; p < programs; ++p) medians[p][r] = median(times[p], runs);
    printf("round %2d:", r + 1);
    for (int p = 1; p < programs; ++p) {
      ratios[p][r] = medians[p][r] / medians[0][r];
      printf("  %.3f ms / %.3f ms = %.3f", medians[p][r], medians[0][r], ratios[p][r]);
    }
    printf("\n");
  }
  for (int p = 1; p < programs; ++p) {
    const char* name = strrchr(path[p], '/') ? strrchr(path[p], '/') + 1 : path[p];
    const char* base = strrchr(path[0], '/') ? strrchr(path[0], '/') + 1 : path[0];
    const double m = median(medians[p], rounds), b = median(medians[0], rounds);
    printf("%s / %s: median of round ratios %.3f (median runs %.3f ms, %.3f ms)\n", name, base,
           median(ratios[p], rounds), m, b);
  }
  return 0;
}
