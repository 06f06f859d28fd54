// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program in a scratch folder with answers on its standard input.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  std::string output;  // standard output and standard error, as the screen would show them
  int status = -1;     // exit status; 128 + signal when killed
  bool timedOut = false;
  std::vector<std::string> Pages() const;  // screens between form feeds
};

// A new folder under the system's temporary folder, removed by the destructor. It starts with
// copies of the shipped data files (data/*), or empty.
class ScratchFolder {
 public:
  explicit ScratchFolder(bool withDataFiles = true);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;  // the whole file, or "" if missing
  bool Exists(const std::string& name) const;
  std::vector<std::string> Names() const;  // the folder's entries, sorted

 private:
  std::string path_;
};

// A scratch folder that is the process's working folder while it lives, the former one again
// after: for the in-process tests of code that opens its files by their bare names (abc, the data
// tables), as the program does in its working folder.
class ScratchWorkingFolder : public ScratchFolder {
 public:
  explicit ScratchWorkingFolder(bool withDataFiles = true);
  ~ScratchWorkingFolder();

 private:
  std::string previous_;
};

// Runs the program in folder with answers as its standard input (a file, not a terminal), on
// the instant clock (--sem-espera, first): the title card's seven seconds take none.
// A wrapper command (for example prlimit or setpriv with their options) may start it; the
// arguments follow the program's name on its command line.
ProgramRun RunProgram(const std::string& answers, const ScratchFolder& folder,
                      int timeoutSeconds = 60, const std::vector<std::string>& wrapper = {},
                      const std::vector<std::string>& arguments = {});

// Whether strace is there (the tests that trace the program skip without it).
bool HaveStrace();

// The wrapper that starts the program under strace with its options: the sanitizers' leak
// checker, which cannot run under ptrace, is turned off, and their other options kept.
std::vector<std::string> UnderStrace(const std::vector<std::string>& straceOptions);
