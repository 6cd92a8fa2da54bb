#include "host/ini_lines.h"

#include <algorithm>

// [SECTION] Lines

std::size_t byteOrderMarkLength(const std::string& bytes)
{
  return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

std::vector<TextLine> textLines(const std::string& bytes)
{
  std::vector<TextLine> lines;
  std::size_t at = byteOrderMarkLength(bytes);
  while (at < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back({at, bytes.size(), bytes.size()});
      break;
    }
    const std::size_t next = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2 : end + 1;
    lines.push_back({at, end, next});
    at = next;
  }
  return lines;
}

std::vector<TextLine> inihLines(const std::string& bytes)
{
  std::vector<TextLine> lines;
  std::size_t at = byteOrderMarkLength(bytes);
  // fgets reads the byte-order mark with the first line's piece.
  std::size_t piece = 0;
  while (at < bytes.size()) {
    // Searched within the piece alone: a file of long lines is read once.
    const auto first = bytes.begin();
    const std::size_t limit = std::min(bytes.size(), piece + kInihLineBytes);
    const auto lf = std::find(first + static_cast<std::ptrdiff_t>(piece), first + static_cast<std::ptrdiff_t>(limit), '\n');
    const std::size_t next = lf == first + static_cast<std::ptrdiff_t>(limit) ? limit : static_cast<std::size_t>(lf - first) + 1;
    // The text ends before its break (CR LF or LF), or at a NUL.
    std::size_t end = next;
    if (end > at && bytes[end - 1] == '\n') {
      --end;
      if (end > at && bytes[end - 1] == '\r') --end;
    }
    const auto nul = std::find(first + static_cast<std::ptrdiff_t>(at), first + static_cast<std::ptrdiff_t>(end), '\0');
    end = static_cast<std::size_t>(nul - first);
    lines.push_back({at, end, next});
    at = piece = next;
  }
  return lines;
}

std::string_view lineText(const std::string& bytes, const TextLine& line)
{
  return std::string_view(bytes).substr(line.begin, line.end - line.begin);
}

const char* lineBreakOf(const std::string& bytes)
{
  const std::size_t first = bytes.find_first_of("\r\n");
  if (first == std::string::npos) return "\r\n";
  if (bytes[first] == '\n') return "\n";
  return first + 1 < bytes.size() && bytes[first + 1] == '\n' ? "\r\n" : "\r";
}

const char* inihLineBreakOf(const std::string& bytes)
{
  const std::size_t first = bytes.find('\n');
  return first == std::string::npos || (first > 0 && bytes[first - 1] == '\r') ? "\r\n" : "\n";
}

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view trimmedView(std::string_view text)
{
  while (!text.empty() && isBlankByte(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

bool isBlankText(std::string_view text) { return trimmedView(text).empty(); }

bool holdsNothing(const std::string& bytes)
{
  for (const TextLine& line : textLines(bytes))
    if (!isBlankText(lineText(bytes, line))) return false;
  return true;
}

bool isCommentOrBlank(std::string_view text)
{
  const std::string_view line = trimmedView(text);
  return line.empty() || line[0] == ';' || line[0] == '#';
}

namespace {
char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

bool sameName(std::string_view a, std::string_view b)
{
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

std::string lowerCase(std::string_view text)
{
  std::string lowered(text);
  for (char& c : lowered) c = foldCase(c);
  return lowered;
}

// [SECTION] What a line is

namespace {

// Where text stops: at the first of stops (none when empty), or at a ';'
// opening an inline comment, which needs white space right before it,
// counted from the text's start.
std::size_t stopOrComment(std::string_view text, std::string_view stops)
{
  bool afterSpace = false;
  std::size_t at = 0;
  while (at < text.size() && stops.find(text[at]) == std::string_view::npos && !(afterSpace && text[at] == ';')) {
    afterSpace = isBlankByte(text[at]);
    ++at;
  }
  return at;
}

} // namespace

IniLine IniLineReader::read(std::string_view line)
{
  IniLine read;
  read.text = trimmedView(line);
  const std::string_view text = read.text;
  const bool indented = !text.empty() && text.data() > line.data();
  if (text.empty()) {
    read.kind = IniLineKind::blank;
  } else if (text[0] == ';' || text[0] == '#') {
    read.kind = IniLineKind::comment;
  } else if (afterKey_ && indented) {
    // Kept whole, a ';' after white space included: Debian's inih (55)
    // strips no inline comment from a continuation line.
    read.kind = IniLineKind::continuation;
    read.value = text;
  } else if (text[0] == '[') {
    const std::size_t close = 1 + stopOrComment(text.substr(1), "]");
    if (close < text.size() && text[close] == ']') {
      read.kind = IniLineKind::header;
      read.name = text.substr(1, close - 1);
      afterKey_ = false;
    } else {
      read.kind = IniLineKind::error;
    }
  } else {
    const std::size_t split = stopOrComment(text, "=:");
    if (split < text.size() && (text[split] == '=' || text[split] == ':')) {
      read.kind = IniLineKind::key;
      read.name = trimmedView(text.substr(0, split));
      const std::string_view rest = text.substr(split + 1);
      const std::string_view value = trimmedView(rest.substr(0, stopOrComment(rest, "")));
      read.value = value.empty() ? rest.substr(0, 0) : value;
      // inih continues only a key with a name.
      afterKey_ = !read.name.empty();
    } else {
      read.kind = IniLineKind::error;
    }
  }
  return read;
}

std::vector<IniLine> readIniLines(const std::string& bytes, const std::vector<TextLine>& lines)
{
  std::vector<IniLine> read;
  read.reserve(lines.size());
  IniLineReader reader;
  for (const TextLine& line : lines) read.push_back(reader.read(lineText(bytes, line)));
  return read;
}

// [SECTION] Edits

std::string withSectionAppended(const std::string& bytes, const std::string& section, const char* lineBreak,
                                LineBreaks breaks)
{
  std::string result = bytes;
  const bool atLineStart = result.size() <= byteOrderMarkLength(result) || result.back() == '\n' ||
                           (breaks == LineBreaks::any && result.back() == '\r');
  if (!atLineStart) result += lineBreak;
  const std::vector<TextLine> lines = breaks == LineBreaks::any ? textLines(result) : inihLines(result);
  if (!lines.empty() && !isBlankText(lineText(result, lines.back()))) result += lineBreak;
  return result + section;
}

namespace {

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

std::size_t offsetIn(const std::string& bytes, std::string_view part)
{
  return static_cast<std::size_t>(part.data() - bytes.data());
}

std::string withSetting(const std::string& bytes, const IniSetting& setting)
{
  const std::vector<TextLine> lines = inihLines(bytes);
  const std::vector<IniLine> read = readIniLines(bytes, lines);
  const char* lineBreak = inihLineBreakOf(bytes);
  const std::string keyLine = setting.key + "=" + setting.value;

  // A key line put at line i would take the next line that is neither blank
  // nor a comment as its continuation, were that line indented: inih
  // continues the last key over blank and comment lines.
  const auto capturesNext = [&](std::size_t i) {
    for (std::size_t next = i + 1; next < lines.size(); ++next) {
      if (read[next].kind == IniLineKind::blank || read[next].kind == IniLineKind::comment) continue;
      const std::string_view text = lineText(bytes, lines[next]);
      return !text.empty() && isBlankByte(text[0]);
    }
    return false;
  };
  bool inSection = false;
  bool sawSection = false;
  std::size_t commented = lines.size();  // the first commented-out line of the key
  std::size_t lastOwn = lines.size();    // the section's last key or header line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const IniLine& line = read[i];
    if (line.kind == IniLineKind::header) {
      inSection = sameName(line.name, setting.section);
      if (inSection) {
        sawSection = true;
        if (lastOwn == lines.size()) lastOwn = i;
      }
      continue;
    }
    if (!inSection) continue;
    if (line.kind == IniLineKind::key && sameName(line.name, setting.key)) {
      // The value goes where the old one stood; an empty one stands right
      // after the separator, so that a comment after it stays a comment.
      // That holds while inih still reads the line whole: a line it reads
      // in pieces, or one the new value would make too long, keeps its
      // bytes, and the key gets a line of its own right before it, which
      // inih takes first.
      const TextLine& piece = lines[i];
      const std::size_t pieceStart = i == 0 ? 0 : piece.begin;
      const bool whole = piece.next == bytes.size() || bytes[piece.next - 1] == '\n';
      if (!whole || piece.next - pieceStart - line.value.size() + setting.value.size() > kInihLineBytes)
        return bytes.substr(0, piece.begin) + keyLine + lineBreak + bytes.substr(piece.begin);
      const std::size_t begin = offsetIn(bytes, line.value);
      return bytes.substr(0, begin) + setting.value + bytes.substr(begin + line.value.size());
    }
    if (line.kind == IniLineKind::comment && commented == lines.size() && commentsOut(line.text, setting.key) &&
        !capturesNext(i))
      commented = i;
    if (line.kind == IniLineKind::key || line.kind == IniLineKind::continuation || line.kind == IniLineKind::error)
      lastOwn = i;
  }
  if (commented < lines.size())
    return bytes.substr(0, lines[commented].begin) + keyLine + bytes.substr(lines[commented].end);
  // After the whole line: a long line's later pieces stay with it. When one
  // of them opens another section, or the key would continue over an
  // indented line that follows, it goes in a section of its own.
  std::size_t after = lastOwn;
  while (sawSection && after + 1 < lines.size() && bytes[lines[after].next - 1] != '\n')
    if (read[++after].kind == IniLineKind::header) sawSection = false;
  if (sawSection && capturesNext(after)) sawSection = false;
  if (!sawSection)
    return withSectionAppended(bytes, "[" + setting.section + "]" + lineBreak + keyLine + lineBreak, lineBreak,
                               LineBreaks::inih);
  const std::size_t at = lines[after].next;
  if (at > 0 && bytes[at - 1] == '\n') return bytes.substr(0, at) + keyLine + lineBreak + bytes.substr(at);
  // The file's last line, without a break: it gets one first.
  return bytes + lineBreak + keyLine;
}

} // namespace

std::string withIniSettings(const std::string& bytes, const std::vector<IniSetting>& settings)
{
  std::string result = bytes;
  for (const IniSetting& setting : settings) result = withSetting(result, setting);
  return result;
}
