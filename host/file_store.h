// The plug-in's written files go through here: whole-file reads, an atomic
// replacement, a removal and an append. Two builds, picked by folder:
// host/posix/ on Linux and host/windows/ for the DLL. Everything above this
// seam sees bytes and a reason text, never a platform's error codes.
//
// Only regular files are read or written: a FIFO, a device or a folder in a
// file's place is refused without waiting on it, so that a frame never
// blocks on what a player's disk holds.
#pragma once

#include <cstddef>
#include <string>

enum class FileRead {
  ok,        // bytes holds the whole file
  missing,   // there is no file of that name; bytes is empty
  tooLarge,  // the file holds more than the limit; bytes holds nothing useful
  failed,    // it could not be read; reason says why
};

// Reads the whole file (in binary: every byte as it is on disk), reading no
// more than limit + 1 bytes however large the file is.
FileRead readWholeFile(const char* name, std::size_t limit, std::string& bytes, std::string& reason);

// Puts bytes in place of the file atomically: a crash or power loss leaves the
// old file or the new one, never a mix. A symbolic link in the file's place
// is written through: the file it names is replaced, and the link stays. The new file keeps the old one's
// permissions (mode bits, and the owner where the system lets us; on
// Windows its attributes). A read-only file, or anything that is not a
// regular file, is refused. On failure the file is as it was, no temporary
// file is left behind, and reason says why in the system's words, naming
// the file when it is not `name` itself.
bool replaceFile(const char* name, const std::string& bytes, std::string& reason);

// An existing regular file, found so without waiting on what stands there:
// for a reader that opens what it is given, and would wait on a FIFO.
bool isRegularFile(const char* name);

// Removes the file; a file already gone is no failure. A read-only file is
// refused, as replaceFile refuses it.
bool removeFile(const char* name, std::string& reason);

// Adds bytes at the end of the file, creating it if need be: for the log,
// where a lost line is no harm and nothing is replaced. Refuses what
// replaceFile refuses.
bool appendToFile(const char* name, const std::string& bytes, std::string& reason);

// The two halves of replaceFile, apart so a test can stop between them:
// writeStagedFile creates the temporary file beside `name` (beside the file a
// link there names) afresh and
// exclusively (a stale one, or a link, in its place is removed first, never
// followed; one that cannot be removed is named in reason), writes and
// flushes it with the old file's permissions; commitStagedFile renames it
// over `name` and makes the rename durable.
std::string stagedFileName(const char* name);
bool writeStagedFile(const char* name, const std::string& bytes, std::string& reason);
bool commitStagedFile(const char* name, std::string& reason);
