// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a text file whole, safely: the one way the program writes a file.
//
//   ReplaceFile            abc's store
//   TemporaryFileName      the name a store gives its new file until the rename
//   RemoveStoreLeftovers   what killed stores of a file left beside it
//   StopSignalsHeld        the stopping signals kept waiting while a store runs
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

// Creates the named file, or replaces the whole of it, with content. The new content goes to a
// temporary file in the folder of the file it replaces, is flushed to disk and renamed over it,
// so that a failure or a kill at any moment leaves the former file whole.
//
// - A symbolic link is followed to the file it names, which is replaced in its own folder; the
//   link stays. A link to nothing creates the file it names (error 3 when its folder is missing).
// - The new file keeps the old one's permission bits and, where the process may, its owner and
//   group (a user who may not give the owner keeps at least the group he belongs to). A file
//   that did not exist gets 0666 less the umask.
// - Anything but a regular file under the name (a folder, a FIFO, a device), or a file that may
//   not be written, is refused: run-time error 5, nothing touched. Every failed step is its
//   run-time error (3, 4, 5, 101).
// - SIGINT, SIGTERM, SIGHUP and SIGQUIT wait from before the temporary file exists until the
//   rename is on disk, so that none of them leaves a temporary file or a partial file behind.
// - The temporary file has no name until just before the rename where the file system has
//   unnamed files and /proc is mounted; elsewhere (a chroot, a container while an image is built)
//   it is named from the start, created exclusively, and removed on every failure. Only a kill
//   (SIGKILL, a crash) while it has a name leaves it, hidden and named for what it is:
//   ".<name>.drenagem-<pid>.tmp" beside the file. The next store of the same file removes it
//   once that process is gone (a regular file of this user under that name, no link, no
//   folder). No other file is ever removed or changed, whatever its name.
void ReplaceFile(const std::string& name, std::string_view content);

// ".<name>.drenagem-<pid>.tmp" in folder, or with "-<attempt>" after the pid for attempt > 0: the
// name of a store's new file that has one, which RemoveStoreLeftovers knows again.
std::string TemporaryFileName(const std::string& folder, const std::string& name, int attempt);

// Removes from folder the temporary files of name's stores whose processes no longer exist, as
// ReplaceFile does before each store (see above). Best effort.
void RemoveStoreLeftovers(const std::string& folder, const std::string& name);

// SIGINT, SIGTERM, SIGHUP and SIGQUIT wait while this lives; the former mask comes back after,
// and a signal that came meanwhile is taken then. Every store holds them, so that no temporary
// file is left behind.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t saved_{};
};
