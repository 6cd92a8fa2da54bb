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
// - each line is what host/ini_lines.h's IniLineReader takes it for, by
//   inih's rules (comments, sections, keys, continuations, errors);
// - a section's name and a continued key are kept up to 49 bytes;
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
#include <string_view>

#include "host/ini_lines.h"

struct IniFile {
  int parseError = 0;
  std::map<std::string, std::string> values;  // "section=key" in lower case
};

namespace {

constexpr int kLineBuffer = 200;       // one fgets piece, NUL included
constexpr std::size_t kNameBuffer = 50; // section and continued key, NUL included

// Up to size - 1 bytes of source.
std::string clipped(std::string_view source, std::size_t size) { return std::string(source.substr(0, size - 1)); }

void store(IniFile& ini, const std::string& section, std::string_view key, std::string_view value)
{
  std::string& slot = ini.values[lowerCase(section + "=" + std::string(key))];
  if (!slot.empty()) slot += '\n';
  slot += value;
}

void parse(IniFile& ini, std::FILE* file)
{
  char line[kLineBuffer];
  std::string section;
  std::string lastKey;  // the key a continuation line adds to
  int lineNumber = 0;
  IniLineReader reader;
  while (std::fgets(line, sizeof line, file)) {
    std::string_view text(line, std::strlen(line));
    if (lineNumber == 0 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    ++lineNumber;
    const IniLine read = reader.read(text);
    switch (read.kind) {
      case IniLineKind::blank:
      case IniLineKind::comment: break;
      case IniLineKind::continuation: store(ini, section, lastKey, read.value); break;
      case IniLineKind::header:
        section = clipped(read.name, kNameBuffer);
        break;
      case IniLineKind::key:
        lastKey = clipped(read.name, kNameBuffer);
        store(ini, section, read.name, read.value);
        break;
      case IniLineKind::error:
        if (ini.parseError == 0) ini.parseError = lineNumber;
        break;
    }
  }
}

std::string lookupKey(const char* section, const char* key) { return lowerCase(std::string(section) + "=" + key); }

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
