#include "cli/atomic.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include "console/codepage.h"
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cli {
namespace {

// The temporary being written, for the signal handler: a fixed buffer, as a
// handler can neither allocate nor lock.
char temp_[4096];
volatile std::sig_atomic_t live_ = 0;
bool guarded_ = false;
unsigned serial_ = 0;  // tells apart the temporaries of one run

#ifdef _WIN32
// File names reach Windows as UTF-16; the command line gave them as UTF-8.
bool wide(const char* text, wchar_t* out, int size) { return console::utf16_of(text, out, size); }

int remove_file(const char* name) {
  wchar_t w[4096];
  return wide(name, w, 4096) ? _wunlink(w) : -1;
}

std::FILE* open_in_place(const char* name) {
  wchar_t w[4096];
  if (!wide(name, w, 4096)) {
    errno = EINVAL;
    return nullptr;
  }
  return _wfopen(w, L"wb");
}

int create_exclusive(const char* name) {
  wchar_t w[4096];
  if (!wide(name, w, 4096)) {
    errno = EINVAL;
    return -1;
  }
  const int fd = _wopen(w, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd >= 0) live_ = 1;
  return fd;
}

bool non_regular(const char* name) {
  wchar_t w[4096];
  struct _stat64 st;
  return wide(name, w, 4096) && _wstat64(w, &st) == 0 && (st.st_mode & _S_IFREG) == 0;
}

// MoveFileExW replaces an existing file, which rename() on Windows refuses.
int replace_file(const char* from, const char* to) {
  wchar_t a[4096];
  wchar_t b[4096];
  if (!wide(from, a, 4096) || !wide(to, b, 4096)) return EINVAL;
  if (MoveFileExW(a, b, MOVEFILE_REPLACE_EXISTING) != 0) return 0;
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

int process_id() { return _getpid(); }

// Windows names no chain of links for a program to follow here.
int follow(const char* path, char* name, std::size_t size) {
  const int n = std::snprintf(name, size, "%s", path);
  return n < 0 || static_cast<std::size_t>(n) >= size ? ENAMETOOLONG : 0;
}

std::size_t folder_length(const char* name) {
  std::size_t keep = 0;
  for (std::size_t i = 0; name[i] != '\0'; ++i) {
    if (name[i] == '/' || name[i] == '\\' || name[i] == ':') keep = i + 1;
  }
  return keep;
}
#else
int remove_file(const char* name) { return unlink(name); }

std::FILE* open_in_place(const char* name) { return std::fopen(name, "wb"); }

// The temporary is made and marked live with the signals that remove it
// held back, so that none can come between and leave it behind.
int create_exclusive(const char* name) {
  sigset_t held;
  sigset_t before;
  sigemptyset(&held);
  sigaddset(&held, SIGINT);
  sigaddset(&held, SIGTERM);
  sigaddset(&held, SIGHUP);
  sigprocmask(SIG_BLOCK, &held, &before);
  const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const int why = errno;
  if (fd >= 0) live_ = 1;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  errno = why;
  return fd;
}

bool non_regular(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 && !S_ISREG(st.st_mode);
}

int replace_file(const char* from, const char* to) {
  return std::rename(from, to) == 0 ? 0 : errno;
}

int process_id() { return static_cast<int>(getpid()); }

std::size_t folder_length(const char* name) {
  const char* slash = std::strrchr(name, '/');
  return slash != nullptr ? static_cast<std::size_t>(slash - name) + 1 : 0;
}

// name[size] gets path, or the file its chain of symbolic links ends at:
// renaming over a link would put a plain file in the link's place.
int follow(const char* path, char* name, std::size_t size) {
  const int n = std::snprintf(name, size, "%s", path);
  if (n < 0 || static_cast<std::size_t>(n) >= size) return ENAMETOOLONG;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(name, &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    char link[4096];
    const ssize_t got = readlink(name, link, sizeof link - 1);
    if (got < 0) return errno;
    const auto len = static_cast<std::size_t>(got);
    link[len] = '\0';
    // A relative link is read from the link's own folder.
    const std::size_t keep = link[0] == '/' ? 0 : folder_length(name);
    if (keep + len + 1 > size) return ENAMETOOLONG;
    std::memcpy(name + keep, link, len + 1);
  }
  return ELOOP;
}
#endif

void remove_temp() {
  if (live_ == 0) return;
  live_ = 0;
  remove_file(temp_);
}

extern "C" {
// A signal mid-drawing: the temporary goes, then the signal ends the run
// as it would have (the status a shell sees says so). unlink, signal and
// raise are safe in a handler.
static void on_signal(int sig) {
  if (live_ != 0) remove_file(temp_);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
}

void catch_signal(int sig) {
  // A signal ignored by whoever started the program (nohup) stays ignored.
  if (std::signal(sig, on_signal) == SIG_IGN) std::signal(sig, SIG_IGN);
}

void guard() {
  if (guarded_) return;
  guarded_ = true;
  catch_signal(SIGINT);
  catch_signal(SIGTERM);
#ifdef SIGHUP
  catch_signal(SIGHUP);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// A new temporary in the folder of name, made exclusively: a name already
// taken (by another run, say) is never opened, only passed over.
int open_temp(const char* name, Written* w) {
  const int keep = static_cast<int>(folder_length(name));
  for (int tries = 0; tries < 100; ++tries) {
    const int n = std::snprintf(temp_, sizeof temp_, "%.*s.quorvel-%d-%u.tmp", keep, name,
                                process_id(), serial_++);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof temp_) return ENAMETOOLONG;
    const int fd = create_exclusive(temp_);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return errno;
#ifdef _WIN32
    w->stream = _fdopen(fd, "wb");
#else
    w->stream = fdopen(fd, "wb");
#endif
    if (w->stream != nullptr) return 0;
    const int why = errno;
#ifdef _WIN32
    _close(fd);
#else
    close(fd);
#endif
    remove_temp();
    return why;
  }
  return EEXIST;
}

}  // namespace

int final_name(const char* path, char* name, std::size_t size) { return follow(path, name, size); }

int open_output(const char* path, Written* w) {
  w->stream = nullptr;
  w->in_place = w->standard = false;
  w->name[0] = '\0';
  guard();
  if (std::strcmp(path, "-") == 0) {
    w->stream = stdout;
    w->in_place = w->standard = true;
    return 0;
  }
  // A device or a pipe is found as the system finds it (/dev/stdout's link
  // leads to "pipe:[...]", which names no file), and written as it is.
  if (non_regular(path)) {
    w->in_place = true;
    w->stream = open_in_place(path);
    return w->stream != nullptr ? 0 : errno;
  }
  if (const int why = follow(path, w->name, sizeof w->name)) return why;
  return open_temp(w->name, w);
}

int close_output(Written* w, bool complete, int error) {
  errno = 0;
  const bool flushed = std::fflush(w->stream) == 0 && !std::ferror(w->stream);
  int why = flushed ? 0 : errno;
  bool closed = true;
  if (!w->standard) {
    errno = 0;
    closed = std::fclose(w->stream) == 0;
    if (!closed && why == 0) why = errno;
  }
  w->stream = nullptr;
  int result = 0;
  if (!complete) {
    result = error != 0 ? error : why != 0 ? why : -1;
  } else if (!flushed || !closed) {
    result = why != 0 ? why : -1;
  }
  if (w->in_place) return result;
  if (result == 0) result = replace_file(temp_, w->name);
  if (result == 0) {
    live_ = 0;
  } else {
    remove_temp();
  }
  return result;
}

}  // namespace cli
