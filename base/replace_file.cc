// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file: links followed, the leftovers of killed stores removed, a temporary file
// written and flushed, its owner and mode taken from the old file, renamed over it with the
// stopping signals held back.
#include "base/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "base/program_stop.h"
#include "base/terminal_guard.h"

namespace {

// Where the store's run-time errors are said to be raised (see ErrorSite).
constexpr std::uint16_t kSegment = 0x21A8;
constexpr ErrorSite kLinkTooLong{kSegment, 0x0029};     // a link's target too long to read
constexpr ErrorSite kTooManyLinks{kSegment, 0x002D};    // a chain of links without an end
constexpr ErrorSite kStepFailed{kSegment, 0x0058};      // writing, syncing or naming the new file
constexpr ErrorSite kNoUnnamedFile{kSegment, 0x0060};   // the folder takes no new file
constexpr ErrorSite kNoNamedFile{kSegment, 0x0068};     // nor a named one
constexpr ErrorSite kNoFreeName{kSegment, 0x006A};      // every temporary name taken
constexpr ErrorSite kNoOldFile{kSegment, 0x009F};       // the old file cannot be looked at
constexpr ErrorSite kNotReplaceable{kSegment, 0x00A1};  // not a regular file, or read-only
constexpr ErrorSite kNotClosed{kSegment, 0x00AF};       // the new file failed to close

constexpr int kMostLinks = 40;  // as the system follows them
constexpr int kMostTemporaryNames = 100;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that path is, or that its chain of symbolic links ends at (it may not exist yet).
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length <= 0) return path;  // not a link, or nothing there: the next steps tell
    if (length == static_cast<ssize_t>(sizeof target))
      RunTimeError(CreateErrorCode(ENAMETOOLONG), kLinkTooLong);
    const std::string text(target, static_cast<std::size_t>(length));
    path = text.front() == '/' ? text : FolderOf(path) + "/" + text;
  }
  RunTimeError(CreateErrorCode(ELOOP), kTooManyLinks);
}

// The new file while it is written: open, and named only once this run has given it its name.
struct Temporary {
  int fd = -1;
  std::string path;
  bool named = false;
};

}  // namespace

std::string TemporaryFileName(const std::string& folder, const std::string& name, int attempt) {
  std::string path = folder + "/." + name + ".drenagem-" + std::to_string(getpid());
  if (attempt > 0) {
    path += '-';
    path += std::to_string(attempt);
  }
  path += ".tmp";
  return path;
}

namespace {

// A whole number in decimal digits only, nothing before or after it.
std::optional<long> DecimalNumber(std::string_view text) {
  long value = 0;
  if (text.empty() || text.size() > 10 || text.front() == '-') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The process that made the folder entry, when the entry is one of name's temporary files
// (".<name>.drenagem-<pid>.tmp" or ".<name>.drenagem-<pid>-<attempt>.tmp").
std::optional<pid_t> TemporaryOwner(std::string_view entry, const std::string& name) {
  const std::string prefix = "." + name + ".drenagem-";
  constexpr std::string_view kSuffix = ".tmp";
  if (entry.size() < prefix.size() + kSuffix.size() || !entry.starts_with(prefix) ||
      !entry.ends_with(kSuffix)) {
    return std::nullopt;
  }
  const std::string_view numbers =
      entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
  const std::size_t dash = numbers.find('-');
  if (dash != std::string_view::npos && !DecimalNumber(numbers.substr(dash + 1))) {
    return std::nullopt;
  }
  const std::optional<long> pid = DecimalNumber(numbers.substr(0, dash));
  if (!pid || *pid <= 0 || *pid > INT_MAX) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

// Removes what stores of name killed before their rename (SIGKILL, a crash, a power cut) left
// in folder: the temporary files of processes that no longer exist, when they are regular files
// of this user. A live process's file, this process's own, a link or a folder under such a name,
// another user's file and every other name are left alone. A folder shared with another pid
// namespace (another container) could hold a live process's file whose pid is free here; its
// store then fails with its run-time error and leaves its abc whole. Best effort: what cannot be
// listed or removed stays, and the store goes on.
}  // namespace

void RemoveStoreLeftovers(const std::string& folder, const std::string& name) {
  DIR* const listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    const std::optional<pid_t> owner = TemporaryOwner(entry->d_name, name);
    if (!owner || *owner == getpid()) continue;
    if (kill(*owner, 0) == 0 || errno != ESRCH) continue;  // alive, or someone else's
    struct stat left {};
    if (fstatat(dirfd(listing), entry->d_name, &left, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(left.st_mode) || left.st_uid != geteuid()) continue;
    unlinkat(dirfd(listing), entry->d_name, 0);
  }
  closedir(listing);
}

namespace {

// The name by which the system can give an unnamed file a name: its descriptor in /proc.
std::string SelfPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Stops with the error of the failed step; removes the temporary file if this run named it.
[[noreturn]] void Abandon(const Temporary& temporary, int code) {
  if (temporary.fd >= 0) close(temporary.fd);
  if (temporary.named) unlink(temporary.path.c_str());
  RunTimeError(code, kStepFailed);
}

// An unnamed file in folder; a named one, created exclusively, where the file system has no
// unnamed files or the system could not name it later: without /proc (a chroot, a container
// while an image is built) the unnamed file has no path to link it by.
Temporary CreateTemporary(const std::string& folder, const std::string& name, mode_t mode) {
  Temporary temporary;
  temporary.fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (temporary.fd >= 0) {
    if (access(SelfPath(temporary.fd).c_str(), F_OK) == 0) return temporary;
    close(temporary.fd);
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    RunTimeError(CreateErrorCode(errno), kNoUnnamedFile);
  }
  for (int attempt = 0; attempt < kMostTemporaryNames; ++attempt) {
    temporary.path = TemporaryFileName(folder, name, attempt);
    temporary.fd = open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (temporary.fd >= 0) {
      temporary.named = true;
      return temporary;
    }
    if (errno != EEXIST) RunTimeError(CreateErrorCode(errno), kNoNamedFile);
  }
  RunTimeError(kErrAccessDenied, kNoFreeName);
}

// Gives the unnamed file its name: a name already taken belongs to someone else and is skipped.
void NameTemporary(Temporary& temporary, const std::string& folder, const std::string& name) {
  const std::string self = SelfPath(temporary.fd);
  for (int attempt = 0; attempt < kMostTemporaryNames; ++attempt) {
    temporary.path = TemporaryFileName(folder, name, attempt);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary.named = true;
      return;
    }
    if (errno != EEXIST) Abandon(temporary, CreateErrorCode(errno));
  }
  Abandon(temporary, kErrAccessDenied);
}

// The old file's owner and group where the process may give them, then its permission bits.
void TakeOwnerAndMode(const Temporary& temporary, const struct stat& old) {
  const auto refused = [] { return errno == EPERM || errno == EINVAL; };
  if (fchown(temporary.fd, old.st_uid, old.st_gid) != 0) {
    if (!refused()) Abandon(temporary, WriteErrorCode(errno));
    if (fchown(temporary.fd, static_cast<uid_t>(-1), old.st_gid) != 0 && !refused()) {
      Abandon(temporary, WriteErrorCode(errno));
    }
  }
  if (fchmod(temporary.fd, old.st_mode & 0777) != 0) Abandon(temporary, WriteErrorCode(errno));
}

void WriteAll(const Temporary& temporary, std::string_view content) {
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t wrote = write(temporary.fd, content.data() + done, content.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) Abandon(temporary, wrote < 0 ? WriteErrorCode(errno) : kErrDiskWrite);
    done += static_cast<std::size_t>(wrote);
  }
}

// The rename on disk too; a folder that cannot be flushed is left as the system keeps it.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void ReplaceFile(const std::string& name, std::string_view content) {
  const std::string target = FollowLinks(name);
  const std::string folder = FolderOf(target);
  struct stat old {};
  const bool replacing = stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) RunTimeError(CreateErrorCode(errno), kNoOldFile);
  if (replacing && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)) {
    RunTimeError(kErrAccessDenied,
                 kNotReplaceable);  // not a file, or a read-only one: not replaced
  }
  const StopSignalsHeld held;
  RemoveStoreLeftovers(folder, NameOf(target));
  Temporary temporary =
      CreateTemporary(folder, NameOf(target), replacing ? old.st_mode & 0777 : 0666);
  if (replacing) TakeOwnerAndMode(temporary, old);
  WriteAll(temporary, content);
  if (fsync(temporary.fd) != 0) Abandon(temporary, WriteErrorCode(errno));
  if (!temporary.named) NameTemporary(temporary, folder, NameOf(target));
  if (std::rename(temporary.path.c_str(), target.c_str()) != 0) {
    Abandon(temporary, CreateErrorCode(errno));
  }
  const int fd = temporary.fd;
  temporary = Temporary{};  // it is the file now
  if (close(fd) != 0) RunTimeError(WriteErrorCode(errno), kNotClosed);
  SyncFolder(folder);
}

StopSignalsHeld::StopSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : kStopSignals) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, &saved_);
}

StopSignalsHeld::~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
