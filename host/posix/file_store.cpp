// Files on POSIX: open/read/write with fsync, and rename(2), which replaces
// the target atomically; the folder is synced so the rename survives a
// power loss too. Every open that could meet a FIFO or a device is made
// with O_NONBLOCK and checked with fstat before a byte moves.
#include "host/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string systemReason(int error) { return std::strerror(error); }

// The folder that holds `name`, for syncing the rename.
std::string folderOf(const std::string& name)
{
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// A rename or an unlink is in the folder; syncing it only makes the change
// survive a power loss, so a folder that cannot be opened or synced is no
// failure.
void syncFolderOf(const char* name)
{
  const int folder = ::open(folderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

bool writeAll(int fd, const std::string& bytes)
{
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Why a file of that kind and mode is not to be written, or empty. Read-only
// is judged by the mode bits as well as by access(2), because root may write
// any file: a player who took the write bits away meant the file to stay.
std::string refusalOf(const char* name, const struct stat& info)
{
  if (S_ISDIR(info.st_mode)) return std::string(name) + " is a folder";
  if (!S_ISREG(info.st_mode)) return std::string(name) + " is not a regular file";
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name, W_OK) != 0)
    return std::string(name) + " is read-only";
  return "";
}

// What stands at `name`: false with a reason when it must not be replaced
// or removed; else exists says whether there is a file, and info holds it.
bool checkTarget(const char* name, struct stat& info, bool& exists, std::string& reason)
{
  exists = ::stat(name, &info) == 0;
  if (!exists) {
    if (errno == ENOENT) return true;
    reason = systemReason(errno);
    return false;
  }
  reason = refusalOf(name, info);
  return reason.empty();
}

// The temporary file, made here and now: O_EXCL never opens what is there
// and never follows a link. Something in its place is left from a save that
// was stopped, or was put there by someone else; it is removed (a link, not
// what it points to) and the creation tried once more.
int createStaged(const std::string& staged, std::string& reason)
{
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(staged.c_str(), flags, 0600);
  if (fd < 0 && errno == EEXIST) {
    struct stat info {};
    if (::lstat(staged.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      reason = staged + " is a folder in the way";
      return -1;
    }
    if (::unlink(staged.c_str()) != 0 && errno != ENOENT) {
      reason = staged + " is in the way and cannot be removed: " + systemReason(errno);
      return -1;
    }
    fd = ::open(staged.c_str(), flags, 0600);
  }
  if (fd < 0) reason = errno == EEXIST ? staged + " is in the way" : systemReason(errno);
  return fd;
}

// The file a replacement is written to: `name` itself, or the file a
// symbolic link there names, as editors write through a link, so that the
// file the player linked is the one that changes. False with the reason
// when the link leads nowhere.
bool writtenName(const char* name, std::string& written, std::string& reason)
{
  struct stat info {};
  written = name;
  if (::lstat(name, &info) != 0 || !S_ISLNK(info.st_mode)) return true;
  char* target = ::realpath(name, nullptr);
  if (target == nullptr) {
    reason = std::string(name) + " is a link to nothing: " + systemReason(errno);
    return false;
  }
  written = target;
  std::free(target);
  return true;
}

bool writeStaged(const char* name, const std::string& bytes, std::string& reason)
{
  struct stat old {};
  bool exists = false;
  if (!checkTarget(name, old, exists, reason)) return false;
  const std::string staged = stagedFileName(name);
  const int fd = createStaged(staged, reason);
  if (fd < 0) return false;
  auto fail = [&] {
    reason = systemReason(errno);
    ::close(fd);
    ::unlink(staged.c_str());
    return false;
  };
  // The old file's owner where we may give it (root may; others keep their
  // own), then its mode: created 0600, the file is private while written.
  if (exists) {
    if (::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) != 0) {}
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {}
  }
  if (::fchmod(fd, exists ? (old.st_mode & 07777) : 0644) != 0) return fail();
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) return fail();
  if (::close(fd) != 0) {
    reason = systemReason(errno);
    ::unlink(staged.c_str());
    return false;
  }
  return true;
}

bool commitStaged(const char* name, std::string& reason)
{
  const std::string staged = stagedFileName(name);
  if (::rename(staged.c_str(), name) != 0) {
    reason = systemReason(errno);
    ::unlink(staged.c_str());
    return false;
  }
  syncFolderOf(name);
  return true;
}

} // namespace

bool isRegularFile(const char* name)
{
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}

FileRead readWholeFile(const char* name, std::size_t limit, std::string& bytes, std::string& reason)
{
  bytes.clear();
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer, for ever.
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileRead::missing;
    reason = systemReason(errno);
    return FileRead::failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return FileRead::failed;
  }
  if (static_cast<unsigned long long>(info.st_size) > limit) {
    ::close(fd);
    return FileRead::tooLarge;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = systemReason(errno);
      ::close(fd);
      return FileRead::failed;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      ::close(fd);
      bytes.clear();
      return FileRead::tooLarge;
    }
  }
  ::close(fd);
  return FileRead::ok;
}

std::string stagedFileName(const char* name) { return std::string(name) + ".tmp"; }

bool writeStagedFile(const char* name, const std::string& bytes, std::string& reason)
{
  std::string written;
  return writtenName(name, written, reason) && writeStaged(written.c_str(), bytes, reason);
}

bool commitStagedFile(const char* name, std::string& reason)
{
  std::string written;
  return writtenName(name, written, reason) && commitStaged(written.c_str(), reason);
}

bool replaceFile(const char* name, const std::string& bytes, std::string& reason)
{
  std::string written;
  return writtenName(name, written, reason) && writeStaged(written.c_str(), bytes, reason) &&
         commitStaged(written.c_str(), reason);
}

bool removeFile(const char* name, std::string& reason)
{
  struct stat info {};
  bool exists = false;
  if (!checkTarget(name, info, exists, reason)) return false;
  if (!exists) return true;
  if (::unlink(name) != 0 && errno != ENOENT) {
    reason = systemReason(errno);
    return false;
  }
  syncFolderOf(name);
  return true;
}

bool appendToFile(const char* name, const std::string& bytes, std::string& reason)
{
  // O_NOFOLLOW: a link in the file's place is refused, not written through.
  const int fd = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = systemReason(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    reason = systemReason(errno);
    ::close(fd);
    return false;
  }
  reason = refusalOf(name, info);
  const bool ok = reason.empty() && writeAll(fd, bytes);
  if (reason.empty() && !ok) reason = systemReason(errno);
  ::close(fd);
  return ok;
}
