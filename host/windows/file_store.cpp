// Files on Windows: CreateFileW, FlushFileBuffers, and MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, which replaces the
// target in one step and returns only once the move is on disk. What a file
// keeps of its permissions here is its attributes (hidden, system, archive,
// not indexed); its access list is the folder's, as for any new file.
#include "host/file_store.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace {

// The system's message for the error, without its line break.
std::string systemReason(DWORD error)
{
  char* text = nullptr;
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                          FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string reason = length != 0 && text != nullptr ? std::string(text, length) : "error " + std::to_string(error);
  if (text != nullptr) LocalFree(text);
  while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
    reason.pop_back();
  return reason;
}

// The plug-in's names are plain ASCII; the wide API takes them as they are
// in the system's code page.
std::wstring wide(const std::string& name)
{
  const int length = MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, nullptr, 0);
  std::wstring result(length > 0 ? static_cast<std::size_t>(length) : 1, L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, &result[0], length);
  result.resize(result.size() - 1);
  return result;
}

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

// Why the file with these attributes is not to be written, or empty.
std::string refusalOf(const char* name, DWORD attributes)
{
  if (attributes == kNoAttributes) return "";
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::string(name) + " is a folder";
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return std::string(name) + " is not a regular file";
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return std::string(name) + " is read-only";
  return "";
}

// The temporary file, made here and now: CREATE_NEW never opens what is
// there and never follows a link. Something in its place is left from a
// save that was stopped, or was put there by someone else; it is removed (a
// link, not what it points to) and the creation tried once more.
HANDLE createStaged(const std::string& staged, DWORD attributes, std::string& reason)
{
  const std::wstring path = wide(staged);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
  DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
    const DWORD there = GetFileAttributesW(path.c_str());
    if (there != kNoAttributes && (there & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      reason = staged + " is a folder in the way";
      return INVALID_HANDLE_VALUE;
    }
    if (there != kNoAttributes && (there & FILE_ATTRIBUTE_READONLY) != 0)
      SetFileAttributesW(path.c_str(), there & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    if (!DeleteFileW(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
      reason = staged + " is in the way and cannot be removed: " + systemReason(GetLastError());
      return INVALID_HANDLE_VALUE;
    }
    file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  }
  if (file == INVALID_HANDLE_VALUE)
    reason = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? staged + " is in the way" : systemReason(error);
  return file;
}

bool writeAll(HANDLE file, const std::string& bytes)
{
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    const DWORD chunk = static_cast<DWORD>(bytes.size() - done > 1u << 20 ? 1u << 20 : bytes.size() - done);
    if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr)) return false;
    done += wrote;
  }
  return true;
}

} // namespace

bool isRegularFile(const char* name)
{
  const std::wstring path = wide(name);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == kNoAttributes || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool regular = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  return regular;
}

FileRead readWholeFile(const char* name, std::size_t limit, std::string& bytes, std::string& reason)
{
  bytes.clear();
  const std::wstring path = wide(name);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    reason = "it is a folder";
    return FileRead::failed;
  }
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileRead::missing;
    reason = systemReason(error);
    return FileRead::failed;
  }
  // A pipe or a device under the file's name is never read: it could wait.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    reason = "it is not a regular file";
    return FileRead::failed;
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) > limit) {
    CloseHandle(file);
    return FileRead::tooLarge;
  }
  char buffer[16384];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
      reason = systemReason(GetLastError());
      CloseHandle(file);
      return FileRead::failed;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
    if (bytes.size() > limit) {
      CloseHandle(file);
      bytes.clear();
      return FileRead::tooLarge;
    }
  }
  CloseHandle(file);
  return FileRead::ok;
}

std::string stagedFileName(const char* name) { return std::string(name) + ".tmp"; }

bool writeStagedFile(const char* name, const std::string& bytes, std::string& reason)
{
  const DWORD old = GetFileAttributesW(wide(name).c_str());
  reason = refusalOf(name, old);
  if (!reason.empty()) return false;
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD attributes = old != kNoAttributes && (old & kKept) != 0 ? old & kKept : FILE_ATTRIBUTE_NORMAL;
  const std::string staged = stagedFileName(name);
  HANDLE file = createStaged(staged, attributes, reason);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = writeAll(file, bytes) && FlushFileBuffers(file) != 0;
  if (!ok) reason = systemReason(GetLastError());
  if (!CloseHandle(file) && ok) {
    ok = false;
    reason = systemReason(GetLastError());
  }
  if (!ok) DeleteFileW(wide(staged).c_str());
  return ok;
}

bool commitStagedFile(const char* name, std::string& reason)
{
  const std::wstring staged = wide(stagedFileName(name));
  if (!MoveFileExW(staged.c_str(), wide(name).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    reason = systemReason(GetLastError());
    DeleteFileW(staged.c_str());
    return false;
  }
  return true;
}

bool replaceFile(const char* name, const std::string& bytes, std::string& reason)
{
  return writeStagedFile(name, bytes, reason) && commitStagedFile(name, reason);
}

bool removeFile(const char* name, std::string& reason)
{
  const std::wstring path = wide(name);
  reason = refusalOf(name, GetFileAttributesW(path.c_str()));
  if (!reason.empty()) return false;
  if (!DeleteFileW(path.c_str())) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
    reason = systemReason(error);
    return false;
  }
  return true;
}

bool appendToFile(const char* name, const std::string& bytes, std::string& reason)
{
  const std::wstring path = wide(name);
  reason = refusalOf(name, GetFileAttributesW(path.c_str()));
  if (!reason.empty()) return false;
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = systemReason(GetLastError());
    return false;
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    reason = std::string(name) + " is not a regular file";
    return false;
  }
  const bool ok = writeAll(file, bytes);
  if (!ok) reason = systemReason(GetLastError());
  CloseHandle(file);
  return ok;
}
