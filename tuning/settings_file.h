// TorvaneConfig.ini as the Settings menu saves it: bytes in, bytes out. Only
// the lines of the keys it sets change; every comment and every line of
// anything else stays byte for byte, and so do the file's line ends and
// byte-order mark. Reading and writing the file is host/file_store.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The configuration is small; a file past this is not rewritten.
constexpr std::size_t kSettingsFileLimit = 256 * 1024;

struct IniSetting {
  std::string section;  // as the plug-in reads it: "config" or "extras"
  std::string key;
  std::string value;
};

// The bytes with each key set to its value, as inih will read it back. For
// each key, in the section's first stretch where inih takes it:
// - its first line (key=value or key:value, matched without regard to case,
//   as inih takes the first) gets the new value in place of the old one; the
//   key as written, the separator, the spaces and an inline comment stay;
// - else the first line of the section that has it commented out (";key="
//   or "#key=", nothing between the mark and the key) becomes "key=value";
// - else "key=value" goes after the section's last line that is neither a
//   comment nor blank (the header when there is none);
// - and a section the file lacks is added at its end, after a blank line.
// New lines end as the file's first line does (CR LF when it has none).
std::string withSettings(const std::string& bytes, const std::vector<IniSetting>& settings);
