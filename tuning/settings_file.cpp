// TorvaneConfig.ini's lines changed in place, as inih reads them: a section
// header is "[name]" (the name untrimmed, matched without regard to case), a
// key line splits at its first '=' or ':', an indented line after a key
// continues that key's value, and ';' or '#' opens a comment line.
#include "tuning/settings_file.h"

#include <string_view>

#include "tuning/file_lines.h"

namespace {

bool sameName(std::string_view a, std::string_view b)
{
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

enum class LineKind { blank, comment, header, key, continuation, other };

// One line as inih takes it, with where its parts are in the file's bytes.
struct IniLine {
  LineKind kind = LineKind::other;
  std::string_view name;       // the section's or the key's
  std::size_t valueBegin = 0;  // a key line's value, as inih cuts it
  std::size_t valueEnd = 0;
  std::size_t separator = 0;   // the '=' or ':' of a key line
};

// The lines, read in order; inih's continuation depends on the lines before.
std::vector<IniLine> readLines(const std::string& bytes, const std::vector<TextLine>& lines)
{
  std::vector<IniLine> read;
  bool afterKey = false;
  for (const TextLine& line : lines) {
    IniLine ini;
    const std::string_view text = lineText(bytes, line);
    const std::string_view trimmed = trimmedView(text);
    const std::size_t start = line.begin + static_cast<std::size_t>(trimmed.data() - text.data());
    if (trimmed.empty()) {
      ini.kind = LineKind::blank;
    } else if (trimmed[0] == ';' || trimmed[0] == '#') {
      ini.kind = LineKind::comment;
    } else if (afterKey && start > line.begin) {
      ini.kind = LineKind::continuation;
    } else if (trimmed[0] == '[') {
      const std::size_t close = trimmed.find(']');
      if (close != std::string_view::npos) {
        ini.kind = LineKind::header;
        ini.name = trimmed.substr(1, close - 1);
        afterKey = false;
      }
    } else {
      // The first '=' or ':' before any inline comment splits it.
      std::size_t split = 0;
      while (split < trimmed.size() && trimmed[split] != '=' && trimmed[split] != ':' &&
             !(trimmed[split] == ';' && split > 0 && isBlankByte(trimmed[split - 1])))
        ++split;
      if (split < trimmed.size() && trimmed[split] != ';') {
        ini.kind = LineKind::key;
        ini.name = trimmedView(trimmed.substr(0, split));
        ini.separator = start + split;
        // The value: past the blanks after the separator, up to a ';' that
        // follows a blank, less the blanks before it.
        std::size_t begin = ini.separator + 1;
        while (begin < line.end && isBlankByte(bytes[begin])) ++begin;
        std::size_t end = begin;
        while (end < line.end && !(bytes[end] == ';' && end > begin && isBlankByte(bytes[end - 1]))) ++end;
        while (end > begin && isBlankByte(bytes[end - 1])) --end;
        ini.valueBegin = begin;
        ini.valueEnd = end;
        afterKey = true;
      }
    }
    read.push_back(ini);
  }
  return read;
}

// The key commented out: ";key=" or "#key=", blanks allowed before the '='.
bool commentsOut(std::string_view text, const std::string& key)
{
  text = trimmedView(text);
  if (text.empty() || (text[0] != ';' && text[0] != '#')) return false;
  text.remove_prefix(1);
  if (text.size() < key.size() || !sameName(text.substr(0, key.size()), key)) return false;
  text = trimmedView(text.substr(key.size()));
  return !text.empty() && text[0] == '=';
}

std::string withSetting(const std::string& bytes, const IniSetting& setting)
{
  const std::vector<TextLine> lines = textLines(bytes);
  const std::vector<IniLine> read = readLines(bytes, lines);
  const char* lineBreak = lineBreakOf(bytes);
  const std::string keyLine = setting.key + "=" + setting.value;

  bool inSection = false;
  bool sawSection = false;
  std::size_t commented = lines.size();  // the first commented-out line of the key
  std::size_t lastOwn = lines.size();    // the section's last key or header line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const IniLine& line = read[i];
    if (line.kind == LineKind::header) {
      inSection = sameName(line.name, setting.section);
      if (inSection) {
        sawSection = true;
        if (lastOwn == lines.size()) lastOwn = i;
      }
      continue;
    }
    if (!inSection) continue;
    if (line.kind == LineKind::key && sameName(line.name, setting.key)) {
      // The value goes where the old one stood. An empty one is put right
      // after the separator, so that a comment after it stays a comment.
      const std::size_t begin = line.valueBegin == line.valueEnd ? line.separator + 1 : line.valueBegin;
      return bytes.substr(0, begin) + setting.value + bytes.substr(line.valueBegin == line.valueEnd ? begin : line.valueEnd);
    }
    if (line.kind == LineKind::comment && commented == lines.size() && commentsOut(lineText(bytes, lines[i]), setting.key))
      commented = i;
    if (line.kind == LineKind::key || line.kind == LineKind::continuation || line.kind == LineKind::other) lastOwn = i;
  }
  if (commented < lines.size())
    return bytes.substr(0, lines[commented].begin) + keyLine + bytes.substr(lines[commented].end);
  if (sawSection) {
    // After that line's break; a last line without one gets one first.
    const TextLine& after = lines[lastOwn];
    const bool broken = after.next > after.end;
    return bytes.substr(0, after.end) + (broken ? bytes.substr(after.end, after.next - after.end) : lineBreak) +
           keyLine + (broken ? lineBreak : "") + bytes.substr(after.next);
  }
  std::string result = bytes;
  if (!endsAtLineStart(result)) result += lineBreak;
  if (!lastLineIsBlank(result)) result += lineBreak;
  return result + "[" + setting.section + "]" + lineBreak + keyLine + lineBreak;
}

} // namespace

std::string withSettings(const std::string& bytes, const std::vector<IniSetting>& settings)
{
  std::string result = bytes;
  for (const IniSetting& setting : settings) result = withSetting(result, setting);
  return result;
}
