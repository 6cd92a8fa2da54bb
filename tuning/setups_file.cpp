// TorvaneSetups.ini, read and rewritten as bytes.
//
// [SECTION] The keys of a setup
// [SECTION] Lines and sections
// [SECTION] Reading values
// [SECTION] Reading the slots
// [SECTION] Writing a slot
#include "tuning/setups_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "host/ini_lines.h"

// [SECTION] The keys of a setup

namespace {

constexpr std::size_t kPlateLength = 8;  // what a plate holds
constexpr std::size_t kModelLength = 64;

enum class Kind { model, number, onOff, colour, plate, shopMod, extra };

// One key of a section: its name, what it takes and where it goes. Exactly
// one of number, colour, text and mod says where.
struct SetupKey {
  const char* key;
  Kind kind;
  int Setup::*number;
  SetupColour Setup::*colour;
  std::string Setup::*text;
  int mod;  // index into Setup::mods (shopMods, vehicleExtras for those kinds), or -1
};

template <typename AnySetup>  // Setup or const Setup
auto setupNumber(const SetupKey& key, AnySetup& setup)
{
  const std::size_t at = static_cast<std::size_t>(key.mod);
  switch (key.kind) {
    case Kind::shopMod: return &setup.shopMods[at];
    case Kind::extra: return &setup.vehicleExtras[at];
    default: return key.mod >= 0 ? &setup.mods[at] : &(setup.*key.number);
  }
}

constexpr SetupKey numberKey(const char* key, int Setup::*field)
{
  return {key, Kind::number, field, nullptr, nullptr, -1};
}
constexpr SetupKey onOffKey(const char* key, int Setup::*field)
{
  return {key, Kind::onOff, field, nullptr, nullptr, -1};
}
constexpr SetupKey colourKey(const char* key, SetupColour Setup::*field)
{
  return {key, Kind::colour, nullptr, field, nullptr, -1};
}

// Every key, in the order a section is written.
const std::vector<SetupKey>& setupKeys()
{
  static const std::vector<SetupKey> keys = [] {
    std::vector<SetupKey> list = {{"model", Kind::model, nullptr, nullptr, &Setup::model, -1}};
    for (std::size_t i = 0; i < modTypes.size(); ++i)
      list.push_back({modTypes[i].key, Kind::number, nullptr, nullptr, nullptr, static_cast<int>(i)});
    const SetupKey rest[] = {
        onOffKey("turbo", &Setup::turbo),
        onOffKey("xenon_lights", &Setup::xenon),
        onOffKey("tire_smoke", &Setup::tyreSmoke),
        numberKey("wheel_category", &Setup::wheelCategory),
        numberKey("window_tint", &Setup::windowTint),
        numberKey("livery", &Setup::livery),
        numberKey("plate_style", &Setup::plateStyle),
        {"plate_text", Kind::plate, nullptr, nullptr, &Setup::plateText, -1},
        colourKey("primary_color", &Setup::primaryColour),
        colourKey("secondary_color", &Setup::secondaryColour),
        numberKey("pearlescent", &Setup::pearlescent),
        numberKey("second_extra", &Setup::secondExtra),
        colourKey("tire_smoke_color", &Setup::smokeColour),
        onOffKey("bulletproof_tires", &Setup::bulletproofTyres),
        onOffKey("underglow_front", &Setup::underglowFront),
        onOffKey("underglow_back", &Setup::underglowBack),
        onOffKey("underglow_left", &Setup::underglowLeft),
        onOffKey("underglow_right", &Setup::underglowRight),
        colourKey("underglow_color", &Setup::underglowColour),
    };
    list.insert(list.end(), std::begin(rest), std::end(rest));
    return list;
  }();
  return keys;
}

// The workshop's keys, written after the others when the setup has them.
const std::vector<SetupKey>& workshopKeys()
{
  static const std::vector<SetupKey> keys = [] {
    std::vector<SetupKey> list;
    for (std::size_t i = 0; i < shopModTypes.size(); ++i)
      list.push_back({shopModTypes[i].key, Kind::shopMod, nullptr, nullptr, nullptr, static_cast<int>(i)});
    const SetupKey colours[] = {
        numberKey("primary_paint", &Setup::primaryPaint),
        numberKey("secondary_paint", &Setup::secondaryPaint),
        onOffKey("primary_custom", &Setup::primaryCustom),
        onOffKey("secondary_custom", &Setup::secondaryCustom),
        numberKey("interior_color", &Setup::interiorColour),
        numberKey("dashboard_color", &Setup::dashboardColour),
        numberKey("xenon_color", &Setup::xenonColour),
    };
    list.insert(list.end(), std::begin(colours), std::end(colours));
    static const std::array<const char*, 14> extraKeys = {"extra_1",  "extra_2",  "extra_3",  "extra_4",  "extra_5",
                                                          "extra_6",  "extra_7",  "extra_8",  "extra_9",  "extra_10",
                                                          "extra_11", "extra_12", "extra_13", "extra_14"};
    for (std::size_t i = 0; i < extraKeys.size(); ++i)
      list.push_back({extraKeys[i], Kind::extra, nullptr, nullptr, nullptr, static_cast<int>(i)});
    return list;
  }();
  return keys;
}

// Whether two setups hold the same value under the key.
bool sameValue(const SetupKey& key, const Setup& a, const Setup& b)
{
  switch (key.kind) {
    case Kind::model:
    case Kind::plate: return a.*key.text == b.*key.text;
    case Kind::colour: return a.*key.colour == b.*key.colour;
    default: return *setupNumber(key, a) == *setupNumber(key, b);
  }
}

} // namespace

// Two setups are alike when every key a file would hold for them reads the
// same: the workshop's keys count only in setups that have them.
bool operator==(const Setup& a, const Setup& b)
{
  if (a.workshop != b.workshop) return false;
  for (const SetupKey& key : setupKeys())
    if (!sameValue(key, a, b)) return false;
  if (a.workshop)
    for (const SetupKey& key : workshopKeys())
      if (!sameValue(key, a, b)) return false;
  return true;
}

namespace {

// [SECTION] Lines and sections

std::string trimmed(const std::string& text) { return std::string(trimmedView(text)); }

using Line = TextLine;

// Lines as an editor shows them: the file is the player's to edit, and its
// reader is this file's own.
std::vector<Line> linesOf(const std::string& bytes) { return textLines(bytes); }

// The slot (0-based) a section header names, -1 for any other section, -2
// when the line is no header. Names are matched without regard to case.
int headerSlot(std::string_view text)
{
  const std::string_view line = trimmedView(text);
  if (line.empty() || line[0] != '[') return -2;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return -2;
  const std::string_view name = trimmedView(line.substr(1, close - 1));
  constexpr std::string_view prefix = "setup";
  if (name.size() < prefix.size() + 1 || name.size() > prefix.size() + 2) return -1;
  if (!sameName(name.substr(0, prefix.size()), prefix)) return -1;
  int number = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  if (name[prefix.size()] == '0' || number < 1 || number > kSetupSlots) return -1;
  return number - 1;
}

// A section of the file: the index of its header line and one past its last
// line of its own (trailing comments and blank lines excluded).
struct Section {
  int slot;  // 0-based, -1 for a section that is no slot's
  std::size_t header, end;
};

std::vector<Section> sectionsOf(const std::string& bytes, const std::vector<Line>& lines)
{
  std::vector<Section> sections;
  auto text = [&](std::size_t i) {
    return std::string_view(bytes).substr(lines[i].begin, lines[i].end - lines[i].begin);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int slot = headerSlot(text(i));
    if (slot == -2) continue;
    if (!sections.empty()) {
      Section& last = sections.back();
      std::size_t end = i;
      while (end > last.header + 1 && isCommentOrBlank(text(end - 1))) --end;
      last.end = end;
    }
    sections.push_back({slot, i, lines.size()});
  }
  if (!sections.empty()) {
    Section& last = sections.back();
    std::size_t end = lines.size();
    while (end > last.header + 1 && isCommentOrBlank(text(end - 1))) --end;
    last.end = end;
  }
  return sections;
}

// [SECTION] Reading values

// A value as a status line may quote it: printable, and short.
std::string quoted(const std::string& value)
{
  std::string shown;
  for (char c : value.substr(0, 24)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (value.size() > 24) shown += "...";
  return "\"" + shown + "\"";
}

// The value without an inline comment (a ';' after white space) and trimmed.
std::string plainValue(const std::string& value)
{
  std::size_t end = value.size();
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == ';' && isBlankByte(value[i - 1])) {
      end = i;
      break;
    }
  return trimmed(value.substr(0, end));
}

bool parseWholeNumber(const std::string& text, int& number)
{
  const std::string value = trimmed(text);
  std::size_t at = 0;
  bool negative = false;
  if (at < value.size() && (value[at] == '-' || value[at] == '+')) negative = value[at++] == '-';
  if (at == value.size()) return false;
  std::int64_t magnitude = 0;
  for (; at < value.size(); ++at) {
    if (value[at] < '0' || value[at] > '9') return false;
    magnitude = magnitude * 10 + (value[at] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > 2147483647LL) return false;
  number = static_cast<int>(signedValue);
  return true;
}

bool parseColour(const std::string& value, SetupColour& colour)
{
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = value.find(',', start);
    if ((i < 2) != (comma != std::string::npos)) return false;
    const std::size_t end = comma == std::string::npos ? value.size() : comma;
    if (!parseWholeNumber(value.substr(start, end - start), colour[static_cast<std::size_t>(i)])) return false;
    start = end + 1;
  }
  return true;
}

// The text between the quotes of "...", false when it is not quoted.
bool parseQuoted(const std::string& value, std::string& text)
{
  const std::string line = trimmed(value);
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
  text = line.substr(1, line.size() - 2);
  return true;
}

bool isPlateCharacter(char c) { return c >= ' ' && c <= '~'; }
bool isNameCharacter(char c) { return static_cast<unsigned char>(c) >= ' ' && c != '\x7F'; }

// Reads one value into the setup; an empty result, or what is wrong with it.
std::string readValue(const SetupKey& key, const std::string& raw, Setup& setup)
{
  const std::string name = key.key;
  switch (key.kind) {
    case Kind::model: {
      std::string text;
      if (!parseQuoted(raw, text) || text.size() > kModelLength)
        return name + " takes a name in quotes, such as \"Sultan\", not " + quoted(trimmed(raw));
      for (char c : text)
        if (!isNameCharacter(c)) return name + " holds a control character";
      setup.*key.text = text;
      return "";
    }
    case Kind::plate: {
      std::string text;
      if (!parseQuoted(raw, text))
        return name + " takes the plate's text in quotes, such as \"TORVANE\", not " + quoted(trimmed(raw));
      if (text.size() > kPlateLength) return name + " holds more than 8 characters";
      for (char c : text)
        if (!isPlateCharacter(c)) return name + " holds a character no plate shows";
      setup.*key.text = text;
      return "";
    }
    case Kind::colour:
      if (!parseColour(plainValue(raw), setup.*key.colour))
        return name + " takes three numbers such as 255,0,0, not " + quoted(plainValue(raw));
      return "";
    case Kind::onOff:
    case Kind::extra: {
      int value = 0;
      if (!parseWholeNumber(plainValue(raw), value) || (value != 0 && value != 1))
        return name + " takes 0 or 1, not " + quoted(plainValue(raw));
      *setupNumber(key, setup) = value;
      return "";
    }
    case Kind::number:
    case Kind::shopMod: {
      int value = 0;
      if (!parseWholeNumber(plainValue(raw), value)) return name + " takes a whole number, not " + quoted(plainValue(raw));
      *setupNumber(key, setup) = value;
      return "";
    }
  }
  return "";
}

std::string where(std::size_t lineIndex)
{
  return std::string(kSetupsFileName) + " line " + std::to_string(lineIndex + 1) + ": ";
}

// [SECTION] Reading the slots

// One section's keys into the slot; the first fault makes it unreadable.
void readSection(const std::string& bytes, const std::vector<Line>& lines, const Section& section, SetupSlot& slot,
                 bool workshop)
{
  std::vector<SetupKey> keys = setupKeys();
  const std::size_t standardKeys = keys.size();
  if (workshop) keys.insert(keys.end(), workshopKeys().begin(), workshopKeys().end());
  std::vector<bool> given(keys.size(), false);
  Setup setup;
  auto fail = [&](std::size_t line, const std::string& what) {
    slot.state = SlotState::unreadable;
    slot.problem = where(line) + what;
  };
  for (std::size_t i = section.header + 1; i < section.end; ++i) {
    const std::string text = bytes.substr(lines[i].begin, lines[i].end - lines[i].begin);
    if (isCommentOrBlank(text)) continue;
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return fail(i, "expected key=value, not " + quoted(trimmed(text)));
    const std::string name = lowerCase(trimmedView(std::string_view(text).substr(0, equals)));
    std::size_t k = 0;
    while (k < keys.size() && name != keys[k].key) ++k;
    if (k == keys.size()) continue;  // a key of a newer version
    if (given[k]) return fail(i, name + " is given twice");
    given[k] = true;
    const std::string problem = readValue(keys[k], text.substr(equals + 1), setup);
    if (!problem.empty()) return fail(i, problem);
  }
  // The workshop's keys: all of them, or none in a setup saved without it.
  setup.workshop = std::find(given.begin() + static_cast<std::ptrdiff_t>(standardKeys), given.end(), true) != given.end();
  const std::size_t required = setup.workshop ? keys.size() : standardKeys;
  for (std::size_t k = 0; k < required; ++k)
    if (!given[k]) return fail(section.header, std::string("the section lacks ") + keys[k].key);
  slot.state = SlotState::saved;
  slot.setup = setup;
}

} // namespace

SetupSlots readSetups(const std::string& bytes, bool workshop)
{
  SetupSlots slots;
  const std::vector<Line> lines = linesOf(bytes);
  const std::vector<Section> sections = sectionsOf(bytes, lines);
  std::array<int, kSetupSlots> seen{};
  for (const Section& section : sections) {
    if (section.slot < 0) continue;
    SetupSlot& slot = slots[static_cast<std::size_t>(section.slot)];
    // Two sections for one slot: which one counts is not for us to guess.
    if (++seen[static_cast<std::size_t>(section.slot)] == 2) {
      slot.state = SlotState::unreadable;
      slot.problem = where(section.header) + "[setup" + std::to_string(section.slot + 1) + "] appears twice";
    }
  }
  for (const Section& section : sections)
    if (section.slot >= 0 && seen[static_cast<std::size_t>(section.slot)] == 1)
      readSection(bytes, lines, section, slots[static_cast<std::size_t>(section.slot)], workshop);
  return slots;
}

// [SECTION] Writing a slot

namespace {

std::string numberText(int value) { return std::to_string(value); }

std::string colourText(const SetupColour& c)
{
  return numberText(c[0]) + "," + numberText(c[1]) + "," + numberText(c[2]);
}

// What a file can hold and read back: a model name without control
// characters, a plate of at most eight characters a plate shows.
std::string storable(const std::string& text, std::size_t length, bool (*keep)(char))
{
  std::string result;
  for (char c : text)
    if (keep(c) && result.size() < length) result += c;
  return result;
}

} // namespace

std::string setupSection(int slot, const Setup& setup, const char* lineEnd)
{
  std::string text = "[setup" + std::to_string(slot + 1) + "]" + lineEnd;
  std::vector<SetupKey> keys = setupKeys();
  if (setup.workshop) keys.insert(keys.end(), workshopKeys().begin(), workshopKeys().end());
  Setup values = setup;
  for (const SetupKey& key : keys) {
    text += key.key;
    text += '=';
    switch (key.kind) {
      case Kind::model: text += "\"" + storable(setup.*key.text, kModelLength, isNameCharacter) + "\""; break;
      case Kind::plate: text += "\"" + storable(setup.*key.text, kPlateLength, isPlateCharacter) + "\""; break;
      case Kind::colour: text += colourText(setup.*key.colour); break;
      case Kind::onOff:
      case Kind::extra: text += *setupNumber(key, values) != 0 ? "1" : "0"; break;
      case Kind::number:
      case Kind::shopMod: text += numberText(*setupNumber(key, values)); break;
    }
    text += lineEnd;
  }
  return text;
}

std::string withSlot(const std::string& bytes, int slot, const Setup* setup)
{
  const std::vector<Line> lines = linesOf(bytes);
  const char* lineEnd = lineBreakOf(bytes);
  const std::string section = setup != nullptr ? setupSection(slot, *setup, lineEnd) : std::string();
  auto blank = [&](std::size_t i) { return isBlankText(lineText(bytes, lines[i])); };

  std::string result;
  std::size_t copied = 0;  // bytes before this are in result or dropped
  bool placed = setup == nullptr;
  std::size_t placedEnd = 0;  // where the new section ends in result, once placed in another's place
  const std::vector<Section> sections = sectionsOf(bytes, lines);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const Section& found = sections[s];
    if (found.slot != slot) continue;
    // What follows once every copy of the slot is out: a copy right after
    // this one goes too.
    std::size_t after = found.end;
    for (std::size_t next = s + 1; next < sections.size() && sections[next].slot == slot && sections[next].header == after;
         ++next)
      after = sections[next].end;
    std::size_t first = found.header;
    if (placed && (after == lines.size() || blank(after))) {
      // Taken out from between blank lines, or from the end: the blank
      // lines before it go too, so that saving and deleting never pile them
      // up.
      while (first > 0 && blank(first - 1) && lines[first - 1].begin >= copied) --first;
    }
    const std::size_t begin = lines[first].begin;
    const std::size_t end = lines[found.end - 1].next;
    result.append(bytes, copied, begin - copied);
    if (!placed) {
      // In the old section's place the new one ends its lines as the old
      // one's last line did: a lone CR, the file's first break, written
      // before an LF that follows would join it and swallow a line.
      const TextLine& last = lines[found.end - 1];
      const std::string oldBreak = bytes.substr(last.end, last.next - last.end);
      result += oldBreak.empty() || oldBreak == lineEnd ? section : setupSection(slot, *setup, oldBreak.c_str());
      placed = true;
      placedEnd = result.size();
    }
    copied = end;
  }
  result.append(bytes, copied, std::string::npos);
  // Copies of the slot that stood after the old section are gone, so a lone
  // CR ending the new one may now meet an LF: the two would read as one
  // break and swallow the line that follows. The CR takes that LF's place
  // in a CR LF of its own.
  if (placedEnd > 0 && placedEnd < result.size() && result[placedEnd - 1] == '\r' && result[placedEnd] == '\n')
    result.insert(placedEnd, 1, '\n');
  return placed ? result : withSectionAppended(result, section, lineEnd, LineBreaks::any);
}

std::string slotText(const std::string& bytes, int slot)
{
  const std::vector<Line> lines = linesOf(bytes);
  std::string text;
  for (const Section& found : sectionsOf(bytes, lines))
    if (found.slot == slot)
      for (std::size_t i = found.header; i < found.end; ++i) {
        text += lineText(bytes, lines[i]);
        text += '\n';
      }
  return text;
}
