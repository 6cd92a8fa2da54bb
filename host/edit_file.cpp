#include "host/edit_file.h"

#include "host/file_store.h"
#include "host/ini_lines.h"

namespace {
std::string kilobytes(std::size_t limit) { return std::to_string(limit / 1024) + " KB"; }
} // namespace

bool readFileToEdit(const char* name, std::size_t limit, std::string& bytes, bool& exists, std::string& problem)
{
  std::string reason;
  const FileRead read = readWholeFile(name, limit, bytes, reason);
  exists = read != FileRead::missing;
  switch (read) {
    case FileRead::ok:
    case FileRead::missing: return true;
    case FileRead::tooLarge: problem = std::string(name) + " is larger than " + kilobytes(limit) + " and is not read"; break;
    case FileRead::failed: problem = std::string(name) + " cannot be read: " + reason; break;
  }
  bytes.clear();
  return false;
}

std::string editFile(const char* name, std::size_t limit, const FileEdit& edit)
{
  std::string bytes, problem;
  bool exists = false;
  if (!readFileToEdit(name, limit, bytes, exists, problem)) return problem;
  std::string edited;
  const std::string refusal = edit(bytes, exists, edited);
  if (!refusal.empty()) return refusal;
  if (edited == bytes) return "";
  if (edited.size() > limit) return std::string(name) + " would pass " + kilobytes(limit);
  std::string reason;
  if (holdsNothing(edited) ? !removeFile(name, reason) : !replaceFile(name, edited, reason)) return reason;
  return "";
}
