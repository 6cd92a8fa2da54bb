// The key bindings from TorvaneConfig.ini, read once at script start.
#include "host/config.h"

#include <INIReader.h>

#include "menu/status.h"

KeyBindings keyBindings;

namespace {

// The reader's own conversion (strtol, base 0) decides what a value means:
// decimal, 0x hexadecimal or 0 octal, trailing text ignored, no number at
// all falls back to the default. No range test: a code the key table has no
// record for simply never tests true.
std::uint32_t readKey(const INIReader& reader, const char* name, std::uint32_t defaultCode)
{
  return static_cast<std::uint32_t>(reader.GetInteger("config", name, defaultCode));
}

} // namespace

void loadConfig()
{
  const INIReader reader(kConfigFileName);
  // Negative: the file could not be opened. A positive line number only
  // means some line was skipped, and the other lines still count.
  if (reader.ParseError() < 0) {
    showStatus("Couldn't load configuration INI (TorvaneConfig.ini).");
    return;
  }
  keyBindings.menu = readKey(reader, "menu_key", 0x73);    // F4
  keyBindings.select = readKey(reader, "select_key", 0x65); // numeric keypad 5
  keyBindings.up = readKey(reader, "up_key", 0x68);         // numeric keypad 8
  keyBindings.down = readKey(reader, "down_key", 0x62);     // numeric keypad 2
  keyBindings.left = readKey(reader, "left_key", 0x64);     // numeric keypad 4
  keyBindings.right = readKey(reader, "right_key", 0x66);   // numeric keypad 6
  keyBindings.back = readKey(reader, "back_key", 0x60);     // numeric keypad 0
}
