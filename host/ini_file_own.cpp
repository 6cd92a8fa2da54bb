// Our own INI reader, for targets where inih cannot be had (the Windows DLL
// built on Linux). It gives the same answers as inih's INIReader, as Debian
// builds it, for every file: the same lines are read the same way, down to
// the 199-byte pieces a long line is read in, so a differential test can hold
// the two to the same result on any input.
//
// What inih does, and so this reader:
// - lines are read with fgets into a 200-byte buffer; a longer line goes on
//   as further "lines", and a NUL byte ends a line's text early;
// - a UTF-8 byte order mark before the first line is skipped;
// - white space (the C locale's) is trimmed from both ends of each line;
// - a line starting with ';' or '#' is a comment;
// - a line with leading white space after a key line continues that key's
//   value, trimmed but whole: an inline comment on it stays in the value;
// - "[name]" starts a section (text after ']' ignored, the name kept up to
//   49 bytes, untrimmed); a '[' line without ']' is an error;
// - "key=value" or "key:value" (split at the first '=' or ':'); the value
//   ends at a ';' that follows white space; both sides trimmed; any other
//   line is an error;
// - an error is remembered as the first such line number and the line is
//   skipped; parsing goes on;
// - section and key are one lower-case lookup; a repeated key's values are
//   joined with a line break, unless the value so far is empty;
// - integers are read with strtol, base 0, falling back to the default when
//   no digit was taken.
#include "host/ini_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

struct IniFile {
  int parseError = 0;
  std::map<std::string, std::string> values;  // "section=key" in lower case
};

namespace {

constexpr int kLineBuffer = 200;       // one fgets piece, NUL included
constexpr std::size_t kNameBuffer = 50; // section and continued key, NUL included

bool isSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char* skipSpace(char* text)
{
  while (*text && isSpace(*text)) ++text;
  return text;
}

void trimEnd(char* text)
{
  char* end = text + std::strlen(text);
  while (end > text && isSpace(end[-1])) *--end = '\0';
}

// The first character out of `stops` (none when null), or the ';' opening an
// inline comment, or the terminating NUL. A comment needs white space right
// before its ';', counted from `text` on.
char* findStopOrComment(char* text, const char* stops)
{
  bool afterSpace = false;
  while (*text && !(stops && std::strchr(stops, *text)) && !(afterSpace && *text == ';')) {
    afterSpace = isSpace(*text);
    ++text;
  }
  return text;
}

// Up to size - 1 bytes of source.
std::string clipped(const char* source, std::size_t size)
{
  return std::string(source, strnlen(source, size - 1));
}

std::string lookupKey(const std::string& section, const std::string& key)
{
  std::string joined = section + "=" + key;
  for (char& c : joined)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return joined;
}

void store(IniFile& ini, const std::string& section, const std::string& key, const char* value)
{
  std::string& slot = ini.values[lookupKey(section, key)];
  if (!slot.empty()) slot += '\n';
  slot += value;
}

void parse(IniFile& ini, std::FILE* file)
{
  char line[kLineBuffer];
  std::string section;
  std::string lastKey;  // the key a continuation line adds to; empty: none
  int lineNumber = 0;
  auto error = [&] {
    if (ini.parseError == 0) ini.parseError = lineNumber;
  };
  while (std::fgets(line, sizeof line, file)) {
    char* start = line;
    if (lineNumber == 0 && static_cast<unsigned char>(start[0]) == 0xEF &&
        static_cast<unsigned char>(start[1]) == 0xBB && static_cast<unsigned char>(start[2]) == 0xBF)
      start += 3;
    ++lineNumber;
    start = skipSpace(start);
    trimEnd(start);

    if (*start == '\0' || *start == ';' || *start == '#') {
      // blank line or comment
    } else if (!lastKey.empty() && start > line) {
      // Kept whole, a ';' after white space included: Debian's inih (55)
      // strips no inline comment from a continuation line.
      store(ini, section, lastKey, start);
    } else if (*start == '[') {
      char* end = findStopOrComment(start + 1, "]");
      if (*end == ']') {
        *end = '\0';
        section = clipped(start + 1, kNameBuffer);
        lastKey.clear();
      } else {
        error();
      }
    } else {
      char* end = findStopOrComment(start, "=:");
      if (*end != '=' && *end != ':') {
        error();
        continue;
      }
      *end = '\0';
      trimEnd(start);
      char* value = end + 1;
      *findStopOrComment(value, nullptr) = '\0';
      value = skipSpace(value);
      trimEnd(value);
      lastKey = clipped(start, kNameBuffer);
      store(ini, section, start, value);
    }
  }
}

} // namespace

IniFile* openIni(const char* fileName)
{
  IniFile* ini = new IniFile;
  std::FILE* file = std::fopen(fileName, "r");
  if (!file) {
    ini->parseError = -1;
    return ini;
  }
  parse(*ini, file);
  std::fclose(file);
  return ini;
}

int iniParseError(const IniFile* ini) { return ini->parseError; }

long iniInteger(const IniFile* ini, const char* section, const char* key, long defaultValue)
{
  auto found = ini->values.find(lookupKey(section, key));
  if (found == ini->values.end()) return defaultValue;
  const char* text = found->second.c_str();
  char* end = nullptr;
  long number = std::strtol(text, &end, 0);
  return end > text ? number : defaultValue;
}

std::string iniText(const IniFile* ini, const char* section, const char* key, const char* defaultValue)
{
  auto found = ini->values.find(lookupKey(section, key));
  return found == ini->values.end() ? std::string(defaultValue) : found->second;
}

void closeIni(IniFile* ini) { delete ini; }
