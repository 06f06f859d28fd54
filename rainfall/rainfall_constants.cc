#include "rainfall/rainfall_constants.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Removes the half-written file and stops with the error of the failed step.
[[noreturn]] void AbandonStore(const std::string& temporary, int fd, int code) {
  if (fd >= 0) close(fd);
  unlink(temporary.c_str());
  RunTimeError(code);
}

// A temporary file of a store that was killed between naming it and renaming it: removed by
// the next store. Files of processes still running are left alone.
void RemoveStaleTemporaries() {
  DIR* folder = opendir(".");
  if (folder == nullptr) return;
  const std::string prefix = std::string(kConstantsFile) + ".";
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string pid = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (std::stol(pid) != getpid() && kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) {
      unlink(name.c_str());
    }
  }
  closedir(folder);
}

}  // namespace

// The new content is written to an unnamed file in the same folder (a named temporary file
// where the file system has none), flushed to disk, given a temporary name and renamed over the
// old file: a failure or a kill half-way leaves the former file whole, and one before the
// naming leaves nothing behind (one between naming and renaming, a temporary file that the
// next store removes).
void StoreRainfallConstants(const RainfallConstants& constants) {
  const std::string content = FormatFixed(constants.A, 9, 4) + "\r\n" +
                              FormatFixed(constants.B, 9, 4) + "\r\n" +
                              FormatFixed(constants.C, 9, 4) + "\r\n";
  if (access(kConstantsFile, F_OK) == 0 && access(kConstantsFile, W_OK) != 0) {
    RunTimeError(kErrAccessDenied);  // a read-only file is not replaced
  }
  RemoveStaleTemporaries();
  const std::string temporary =
      std::string(kConstantsFile) + "." + std::to_string(getpid()) + ".tmp";
  bool named = false;
  int fd = open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    named = true;
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) RunTimeError(CreateErrorCode(errno));
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t wrote = write(fd, content.data() + done, content.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) AbandonStore(temporary, fd, wrote < 0 ? WriteErrorCode(errno) : kErrDiskWrite);
    done += static_cast<std::size_t>(wrote);
  }
  if (fsync(fd) != 0) AbandonStore(temporary, fd, WriteErrorCode(errno));
  if (!named) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      AbandonStore(temporary, fd, CreateErrorCode(errno));
    }
  }
  if (std::rename(temporary.c_str(), kConstantsFile) != 0) {
    AbandonStore(temporary, fd, CreateErrorCode(errno));
  }
  if (close(fd) != 0) RunTimeError(WriteErrorCode(errno));
  const int folder = open(".", O_RDONLY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

RainfallConstants LoadRainfallConstants() {
  TextFile file(kConstantsFile);
  RainfallConstants constants;
  constants.A = ReadReal(file);
  SkipLine(file);
  constants.B = ReadReal(file);
  SkipLine(file);
  constants.C = ReadReal(file);
  SkipLine(file);
  file.Close();
  return constants;
}

std::optional<RainfallConstants> ChooseRainfallConstants(Console& console, bool spacing) {
  ClearScreen(console);
  if (spacing) EndLine(console);
  WriteText(console, "Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? ");
  const char choice = ReadOneCharacter(console);
  RainfallConstants constants;
  if (choice == '1') {
    ClearScreen(console);
    if (spacing) EndLine(console);
    WriteText(console, "Valor de A = ");
    constants.A = ReadRealNumber(console);
    WriteText(console, "Valor de B = ");
    constants.B = ReadRealNumber(console);
    WriteText(console, "Valor de C = ");
    constants.C = ReadRealNumber(console);
    StoreRainfallConstants(constants);
    return constants;
  }
  if (choice == '2') {
    ClearScreen(console);
    constants = LoadRainfallConstants();
    WriteValueLine(console, "A = ", constants.A, 9, 4, "");
    WriteValueLine(console, "B = ", constants.B, 9, 4, "");
    WriteValueLine(console, "C = ", constants.C, 9, 4, "");
    return constants;
  }
  return std::nullopt;
}
