// TorvaneConfig.ini, read once at script start.
#include "host/config.h"

#include <string>
#include <vector>

#include "host/file_store.h"
#include "host/ini_file.h"
#include "host/ini_lines.h"
#include "host/log.h"

KeyBindings keyBindings;
Extras extras;
KeyBindings fileBindings;
Extras fileExtras;
int fileMenuXWritten = 20;
PadCombination padOpenCombination;

namespace {

constexpr const char* kConfigNotLoaded = "Couldn't load configuration INI (TorvaneConfig.ini).";

// The reader's own conversion (strtol, base 0) decides what a value means:
// decimal, 0x hexadecimal or 0 octal, trailing text ignored, no number at
// all falls back to the default; out of the 32-bit range it saturates, as
// on Windows. No range test: a code the key table has no record for simply
// never tests true.
std::uint32_t readKey(const IniFile* ini, const char* name, std::uint32_t defaultCode)
{
  return keyCodeOf(iniInteger(ini, "config", name, defaultCode));
}

// An extra is on or off in the words inih's GetBoolean reads, in any case:
// 1, true, yes, on; 0, false, no, off. Anything else leaves it off and is
// added to notUnderstood ("key=value"), to be said once; an empty value or
// a missing key is off without a word. As for every key, the first of
// repeated lines counts.
bool readExtra(const IniFile* ini, const char* name, std::vector<std::string>& notUnderstood)
{
  std::string text = iniText(ini, "extras", name, "");
  text = text.substr(0, text.find('\n'));
  const std::string word = lowerCase(text);
  if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
  if (word.empty() || word == "0" || word == "false" || word == "no" || word == "off") return false;
  std::string shown;
  for (char c : text.substr(0, 20)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > 20) shown += "...";
  notUnderstood.push_back(std::string(name) + "=" + shown);
  return false;
}

// The sentence naming the extras not understood, or empty.
std::string notUnderstoodSentence(const std::vector<std::string>& notUnderstood)
{
  if (notUnderstood.empty()) return "";
  std::string sentence = std::string(kConfigFileName) + ": ";
  for (std::size_t i = 0; i < notUnderstood.size(); ++i) sentence += (i > 0 ? ", " : "") + notUnderstood[i];
  return sentence + (notUnderstood.size() > 1 ? " are not understood and stay off" : " is not understood and stays off") +
         " (write 1 or 0).";
}

// A number as the file writes it, the reader's long held to 32 bits, as on
// Windows.
int readExtraNumber(const IniFile* ini, const char* name, int standard)
{
  return static_cast<std::int32_t>(keyCodeOf(iniInteger(ini, "extras", name, standard)));
}

// controller_open as the file held it at load; the first of repeated lines
// counts, as for every other key.
std::string padOpenText = kDefaultPadCombination;

// What the log says was read: every binding and extra as the plug-in took it.
std::string configurationRead()
{
  std::string text;
  for (const BindingKey& binding : kBindingKeys)
    text += std::string(binding.name) + "=" + std::to_string(keyBindings.*binding.key) + " ";
  for (const ExtraSwitch& extra : kExtraSwitches) text += std::string(extra.name) + "=" + (extras.*extra.on ? "1 " : "0 ");
  return text + "menu_x=" + std::to_string(extras.menuX) + " menu_scale=" + std::to_string(extras.menuScale);
}

} // namespace

std::string usePadCombination()
{
  padOpenCombination = PadCombination{};
  if (parsePadCombination(padOpenText.c_str(), padOpenCombination)) return "";
  return std::string("controller_open: no such buttons; ") + kDefaultPadCombination + " opens the menu.";
}

std::string loadConfig()
{
  padOpenText = kDefaultPadCombination;
  extras = Extras{};
  fileBindings = KeyBindings{};
  fileExtras = Extras{};
  fileMenuXWritten = Extras{}.menuX;
  // A FIFO, a device or a folder in the file's place is not opened: the
  // reader would wait on a FIFO for good, and on Linux it would take a
  // folder for an empty file. Either is a file that cannot be loaded.
  if (!isRegularFile(kConfigFileName)) return kConfigNotLoaded;
  IniFile* ini = openIni(kConfigFileName);
  // Negative: the file could not be opened. A positive line number only
  // means some line was skipped, and the other lines still count.
  if (iniParseError(ini) < 0) {
    closeIni(ini);
    return kConfigNotLoaded;
  }
  for (const BindingKey& binding : kBindingKeys) keyBindings.*binding.key = readKey(ini, binding.name, binding.defaultCode);
  std::vector<std::string> notUnderstood;
  for (const ExtraSwitch& extra : kExtraSwitches) extras.*extra.on = readExtra(ini, extra.name, notUnderstood);
  // Each in its range, the nearest end for a number outside it.
  extras.menuScale = std::clamp(readExtraNumber(ini, "menu_scale", 100), kMenuScaleMin, kMenuScaleMax);
  fileMenuXWritten = readExtraNumber(ini, "menu_x", 20);
  extras.menuX = std::clamp(fileMenuXWritten, 0, menuXLimit(extras.menuScale));
  // The status text, the one way the plug-in speaks to the player, says
  // it all at once.
  std::string said = notUnderstoodSentence(notUnderstood);
  padOpenText = iniText(ini, "extras", "controller_open", kDefaultPadCombination);
  padOpenText = padOpenText.substr(0, padOpenText.find('\n'));
  if (extras.controller) {
    const std::string pad = usePadCombination();
    if (!pad.empty()) said += (said.empty() ? "" : " ") + pad;
  }
  const int badLine = iniParseError(ini);
  closeIni(ini);
  fileBindings = keyBindings;
  fileExtras = extras;
  startLog(extras.log);
  if (extras.log) {
    logLine(std::string(kConfigFileName) + " read: " + configurationRead());
    if (badLine > 0)
      logLine(std::string(kConfigFileName) + " line " + std::to_string(badLine) +
              " (the first such) is no section, key or comment, and is passed over");
    if (!said.empty()) logLine(said);
  }
  return said;
}
