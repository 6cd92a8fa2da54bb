// The key bindings from TorvaneConfig.ini, read once at script start.
#include "host/config.h"

#include "host/ini_file.h"
#include "host/pad.h"
#include "menu/status.h"

KeyBindings keyBindings;
Extras extras;

namespace {

// The reader's own conversion (strtol, base 0) decides what a value means:
// decimal, 0x hexadecimal or 0 octal, trailing text ignored, no number at
// all falls back to the default; out of the 32-bit range it saturates, as
// on Windows. No range test: a code the key table has no record for simply
// never tests true.
std::uint32_t readKey(const IniFile* ini, const char* name, std::uint32_t defaultCode)
{
  return keyCodeOf(iniInteger(ini, "config", name, defaultCode));
}

// Any number but 0 turns an extra on; no number at all leaves it off.
bool readExtra(const IniFile* ini, const char* name) { return iniInteger(ini, "extras", name, 0) != 0; }

// A number in [low, high], the nearest end for one outside it; the reader's
// long is held to 32 bits first, as on Windows.
int readExtraNumber(const IniFile* ini, const char* name, int standard, int low, int high)
{
  const long value = static_cast<std::int32_t>(keyCodeOf(iniInteger(ini, "extras", name, standard)));
  return static_cast<int>(std::clamp<long>(value, low, high));
}

// Half to one and a half times the standard size: below half the captions
// cannot be read; above it the longest menu (ten rows and a counter) leaves
// the 720-line frame.
constexpr int kMenuScaleMin = 50;
constexpr int kMenuScaleMax = 150;
// The 270 px of band and margin, scaled, stay inside the 1280-px frame.
constexpr int kMenuRightMargin = 270;

// The pad's menu combination, read only with the pad on. A value that names
// no combination leaves the default and says so in the status text, the
// one way the plug-in speaks to the player; the first of repeated lines
// counts, as for every other key.
void readPadCombination(const IniFile* ini)
{
  padOpenCombination = PadCombination{};
  std::string text = iniText(ini, "extras", "controller_open", kDefaultPadCombination);
  text = text.substr(0, text.find('\n'));
  if (!parsePadCombination(text.c_str(), padOpenCombination))
    showStatus(std::string("controller_open: no such buttons; ") + kDefaultPadCombination + " opens the menu.");
}

} // namespace

void loadConfig()
{
  extras = Extras{};
  IniFile* ini = openIni(kConfigFileName);
  // Negative: the file could not be opened. A positive line number only
  // means some line was skipped, and the other lines still count.
  if (iniParseError(ini) < 0) {
    closeIni(ini);
    prepareMenuControls();
    showStatus("Couldn't load configuration INI (TorvaneConfig.ini).");
    return;
  }
  for (const BindingKey& binding : kBindingKeys) keyBindings.*binding.key = readKey(ini, binding.name, binding.defaultCode);
  extras.allParts = readExtra(ini, "all_parts");
  extras.partNames = readExtra(ini, "part_names");
  extras.wideScreen = readExtra(ini, "wide_screen");
  extras.menuScale = readExtraNumber(ini, "menu_scale", 100, kMenuScaleMin, kMenuScaleMax);
  extras.menuX = readExtraNumber(ini, "menu_x", 20, 0, 1280 - kMenuRightMargin * extras.menuScale / 100);
  extras.savedSetups = readExtra(ini, "saved_setups");
  extras.workshop = readExtra(ini, "workshop");
  extras.controller = readExtra(ini, "controller");
  extras.blockGameKeys = readExtra(ini, "block_game_keys");
  if (extras.controller) readPadCombination(ini);
  closeIni(ini);
  prepareMenuControls();
}
