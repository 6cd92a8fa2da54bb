// The lines of the INI files the plug-in reads and edits (TorvaneConfig.ini,
// TorvaneSetups.ini), written once: where each line is, what inih takes it
// for, and the edits the files need. Bytes in, bytes out; every byte of a
// line left alone stays as it was, its break and a byte-order mark included.
//
// [SECTION] Lines: as an editor shows them, and as inih reads them
// [SECTION] What a line is, by inih's rules
// [SECTION] Edits
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// [SECTION] Lines

struct TextLine {
  std::size_t begin;  // the line's first byte (past the byte-order mark on the first line)
  std::size_t end;    // one past its text: its line break is not part of it
  std::size_t next;   // where the next line starts, past the break
};

// 3 when the bytes open with a UTF-8 byte-order mark, else 0.
std::size_t byteOrderMarkLength(const std::string& bytes);

// The lines as an editor shows them: broken by CR LF, LF or CR alone, even
// mixed. TorvaneSetups.ini is read this way.
std::vector<TextLine> textLines(const std::string& bytes);

// The lines as inih reads them, and so the configuration: fgets into a
// 200-byte buffer breaks only at LF, and a longer line goes on as further
// lines of 199 bytes; a NUL byte ends a line's text (the rest of its bytes
// up to the break are kept, unread). A line's end is its LF, or where its
// text stops.
constexpr std::size_t kInihLineBytes = 199;
std::vector<TextLine> inihLines(const std::string& bytes);

std::string_view lineText(const std::string& bytes, const TextLine& line);

// The break new lines take: the file's first one, CR LF when it has none (a
// file made on Windows, where the game runs). For a file read as inih reads
// it only LF breaks a line: CR LF or LF, as its first LF is written.
const char* lineBreakOf(const std::string& bytes);
const char* inihLineBreakOf(const std::string& bytes);

// White space as the C locale's isspace, which inih trims with.
bool isBlankByte(char c);
std::string_view trimmedView(std::string_view text);
bool isBlankText(std::string_view text);
// Nothing but blank lines (and a byte-order mark): a file that can go.
bool holdsNothing(const std::string& bytes);
// Blank, or a comment (';' or '#' first).
bool isCommentOrBlank(std::string_view text);

// Names are matched without regard to ASCII case, as inih matches them.
bool sameName(std::string_view a, std::string_view b);
std::string lowerCase(std::string_view text);

// [SECTION] What a line is

enum class IniLineKind { blank, comment, header, key, continuation, error };

// One line as inih takes it. The views point into the text read.
struct IniLine {
  IniLineKind kind = IniLineKind::blank;
  std::string_view text;   // the line trimmed
  std::string_view name;   // a header's name between '[' and ']' (untrimmed), a key's name (trimmed)
  // A key's value, its inline comment (a ';' after white space) cut and
  // trimmed; when empty, it stands right after the separator. A
  // continuation's whole text, a ';' included.
  std::string_view value;
};

// inih's rules, line by line: ';' or '#' first is a comment; an indented
// line right after a key (or its continuations) continues that key's value;
// "[name]" is a header, the ']' before any inline comment; "key=value" or
// "key:value" split at the first '=' or ':' before any inline comment;
// anything else is an error (skipped). Continuation depends on the lines
// before, so one reader reads a file's lines in order.
class IniLineReader {
 public:
  IniLine read(std::string_view line);

 private:
  bool afterKey_ = false;
};

// Every line of the bytes, as inihLines cuts them, read in order.
std::vector<IniLine> readIniLines(const std::string& bytes, const std::vector<TextLine>& lines);

// [SECTION] Edits

struct IniSetting {
  std::string section;
  std::string key;
  std::string value;
};

// The bytes with each key set to its value, as inih will read it back. For
// each key, in the section's first stretch where inih takes it:
// - its first line (matched without regard to case, as inih takes the
//   first) gets the new value in place of the old one; the key as written,
//   the separator, the spaces and an inline comment stay;
// - else the first line of the section that has it commented out (";key="
//   or "#key=", nothing between the mark and the key) becomes "key=value";
// - else "key=value" goes after the section's last line that is neither a
//   comment nor blank (the header when there is none);
// - and a section the file lacks is appended (withSectionAppended).
// New lines end as inihLineBreakOf says.
std::string withIniSettings(const std::string& bytes, const std::vector<IniSetting>& settings);

// The bytes with section (its lines, each ending in its break) added at the
// end, after a blank line as a player would leave one. Lines are taken as
// textLines (any break) or as inihLines (LF alone breaks a line) take them.
enum class LineBreaks { any, inih };
std::string withSectionAppended(const std::string& bytes, const std::string& section, const char* lineBreak,
                                LineBreaks breaks);
