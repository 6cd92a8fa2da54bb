// The lines of a text file the plug-in edits in place (TorvaneSetups.ini,
// TorvaneConfig.ini): where each line's text starts and ends, whatever line
// break the file uses (CR LF, LF or CR alone, even mixed), after a UTF-8
// byte-order mark. The files are changed line by line, and every byte of a
// line left alone stays as it was, its break and the mark included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TextLine {
  std::size_t begin;  // the line's first byte (past the byte-order mark on the first line)
  std::size_t end;    // one past its text: its line break is not part of it
  std::size_t next;   // where the next line starts, past the break
};

// 3 when the bytes open with a UTF-8 byte-order mark, else 0.
std::size_t byteOrderMarkLength(const std::string& bytes);

std::vector<TextLine> textLines(const std::string& bytes);

std::string_view lineText(const std::string& bytes, const TextLine& line);

// The break new lines take: the file's first one, CR LF when it has none (a
// file made on Windows, where the game runs).
const char* lineBreakOf(const std::string& bytes);

// White space as the files' readers skip it around keys, values and lines.
bool isBlankByte(char c);
std::string_view trimmedView(std::string_view text);
bool isBlankText(std::string_view text);

// The text ends with a line break, or holds nothing past its byte-order
// mark: a new line can be added at its end as it is.
bool endsAtLineStart(const std::string& bytes);
// The last line of the text (up to its final break) holds only white space,
// or there is no line at all.
bool lastLineIsBlank(const std::string& bytes);
