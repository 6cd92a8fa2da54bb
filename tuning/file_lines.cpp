#include "tuning/file_lines.h"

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

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trimmedView(std::string_view text)
{
  while (!text.empty() && isBlankByte(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

bool isBlankText(std::string_view text) { return trimmedView(text).empty(); }

bool endsAtLineStart(const std::string& bytes)
{
  return bytes.size() <= byteOrderMarkLength(bytes) || bytes.back() == '\n' || bytes.back() == '\r';
}

bool lastLineIsBlank(const std::string& bytes)
{
  const std::vector<TextLine> lines = textLines(bytes);
  return lines.empty() || isBlankText(lineText(bytes, lines.back()));
}
