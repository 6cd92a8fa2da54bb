// The on/off lines of TorvaneConfig.ini's [extras] as the static page
// shows them, one switch each: read and written with the plug-in's own INI
// rules and edits (host/ini_lines.h), so that the page shows what the
// plug-in takes ("[ extras ]" is another section to inih, as to it) and a
// switch writes its line as Save Settings writes a key.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct ExtraSwitchLine {
  std::string name;
  bool on = false;
  std::string about;  // the comment line right above it, if any
};

// Every key of [extras] whose value is an on/off word (1, true, yes, on; 0,
// false, no, off, in any case), set or commented out (";key=value"), in the
// file's order. A key counts once: its first set line, else its first
// commented-out line.
std::vector<ExtraSwitchLine> extrasSwitches(const std::string& config);

// The text with the extra switched on or off.
std::string withExtraSwitched(const std::string& config, const std::string& name, bool on);

} // namespace sim
