// The game's text is UTF-8, but what it hands over need not be: a name may
// come broken. Records of the game (dumps, the web feed, the native trace)
// are JSON, which holds only UTF-8, so they show text this one way: a
// well-formed sequence as it is, and each byte that starts none as the four
// characters \xNN (upper-case hex). A record is then both valid and
// faithful; text whose own characters read "\x80" and the like is the one
// thing it cannot tell from a broken byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sim {

// The length of the well-formed UTF-8 sequence that starts text (Unicode's
// table of well-formed byte sequences: no overlong form, no surrogate,
// nothing past U+10FFFF), or 0 when the first byte starts none.
std::size_t utf8SequenceLength(std::string_view text);

bool isUtf8(std::string_view text);

// The text as records show it (above).
std::string escapeBrokenUtf8(std::string_view text);

// Every string and key in the record shown so (above), so that it dumps.
void escapeBrokenUtf8(nlohmann::ordered_json& record);

} // namespace sim
