#include "sim/drive/extras_switches.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "host/ini_lines.h"

namespace sim {

namespace {

constexpr std::array<std::string_view, 4> kOnWords = {"1", "true", "yes", "on"};
constexpr std::array<std::string_view, 4> kOffWords = {"0", "false", "no", "off"};

bool isWord(const std::array<std::string_view, 4>& words, std::string_view value)
{
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return sameName(word, value); });
}

// The switch a line is: a key of an on/off word, set, or commented out
// (";key=value" read as the line would be without its mark).
std::optional<IniLine> switchLine(const IniLine& line)
{
  IniLine key = line;
  if (line.kind == IniLineKind::comment) {
    if (line.text[0] != ';') return std::nullopt;
    IniLineReader reader;
    key = reader.read(line.text.substr(1));
  } else if (line.kind != IniLineKind::key) {
    return std::nullopt;
  }
  if (key.kind != IniLineKind::key || key.name.empty()) return std::nullopt;
  if (!isWord(kOnWords, key.value) && !isWord(kOffWords, key.value)) return std::nullopt;
  return key;
}

} // namespace

std::vector<ExtraSwitchLine> extrasSwitches(const std::string& config)
{
  const std::vector<TextLine> lines = inihLines(config);
  const std::vector<IniLine> read = readIniLines(config, lines);
  std::vector<ExtraSwitchLine> switches;
  std::vector<bool> set;  // per switch: from a set line, which no later line replaces
  bool inExtras = false;
  for (std::size_t i = 0; i < read.size(); ++i) {
    const IniLine& line = read[i];
    if (line.kind == IniLineKind::header) inExtras = sameName(line.name, "extras");
    if (!inExtras) continue;
    const std::optional<IniLine> key = switchLine(line);
    if (!key) continue;
    const bool isSet = line.kind == IniLineKind::key;
    ExtraSwitchLine entry{lowerCase(key->name), isSet && isWord(kOnWords, key->value), ""};
    if (i > 0 && read[i - 1].kind == IniLineKind::comment && !switchLine(read[i - 1]))
      entry.about = std::string(trimmedView(read[i - 1].text.substr(1)));
    const auto earlier = std::find_if(switches.begin(), switches.end(),
                                      [&](const ExtraSwitchLine& other) { return other.name == entry.name; });
    if (earlier == switches.end()) {
      switches.push_back(entry);
      set.push_back(isSet);
    } else if (isSet && !set[static_cast<std::size_t>(earlier - switches.begin())]) {
      *earlier = entry;
      set[static_cast<std::size_t>(earlier - switches.begin())] = true;
    }
  }
  return switches;
}

std::string withExtraSwitched(const std::string& config, const std::string& name, bool on)
{
  return withIniSettings(config, {{"extras", name, on ? "1" : "0"}});
}

} // namespace sim
