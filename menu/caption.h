// A row's caption: text held by value in a fixed buffer inside the value, so
// that building, copying and passing captions never touches the heap on a
// frame. Captions are built by concatenation as plain text would be; one that
// would grow past the capacity is cut there, never written past its end.
//
// The game's text is UTF-8. A character is one well-formed UTF-8 sequence,
// or, where the bytes form none (a name the game hands over broken), a
// single byte: such bytes are kept as they came, each counted as one
// character, and a well-formed sequence is never split by any cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// The longest caption the menus build is a value row: its label padded to
// 18 characters, then "< -2147483648 >", 33 in all. A row must still be able
// to carry a caption the game wraps onto more lines (its band then grows),
// which at the menu font takes about 200 characters; 255 is what a one-byte
// length counts. Copies move only the characters in use.
constexpr std::size_t kCaptionCapacity = 255;

// The bytes of the character that starts text (size > 0): the length of the
// well-formed UTF-8 sequence there (overlong forms, surrogates and code
// points past U+10FFFF are none), else 1. Then the number of characters in
// the first size bytes of text, and the bytes that its first `characters`
// characters take (size when it has no more).
inline std::size_t characterBytes(const char* text, std::size_t size)
{
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // The second byte's range narrows after some leads, which is what rules
  // out overlong forms, surrogates and code points past U+10FFFF.
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  if (size < length || byte(1) < low || byte(1) > high) return 1;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 1;
  return length;
}

inline std::size_t characterCount(const char* text, std::size_t size)
{
  std::size_t count = 0;
  for (std::size_t at = 0; at < size; at += characterBytes(text + at, size - at)) ++count;
  return count;
}

inline std::size_t bytesOfCharacters(const char* text, std::size_t size, std::size_t characters)
{
  std::size_t at = 0;
  for (; at < size && characters > 0; --characters) at += characterBytes(text + at, size - at);
  return at;
}

class Caption {
 public:
  Caption() { text_[0] = '\0'; }
  Caption(const char* text) : Caption() { append(text, std::strlen(text)); }
  Caption(const std::string& text) : Caption() { append(text.data(), text.size()); }

  const char* c_str() const { return text_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Past the capacity, the whole characters that fit.
  Caption& append(const char* text, std::size_t count)
  {
    const std::size_t room = kCaptionCapacity - size_;
    if (count > room) count = wholeCharacters(text, count, room);
    std::memcpy(text_ + size_, text, count);
    size_ = static_cast<std::uint8_t>(size_ + count);
    text_[size_] = '\0';
    return *this;
  }
  Caption& append(std::size_t count, char fill)
  {
    const std::size_t room = kCaptionCapacity - size_;
    if (count > room) count = room;
    std::memset(text_ + size_, fill, count);
    size_ = static_cast<std::uint8_t>(size_ + count);
    text_[size_] = '\0';
    return *this;
  }
  Caption& operator+=(const Caption& other) { return append(other.text_, other.size_); }
  Caption& operator+=(const char* text) { return append(text, std::strlen(text)); }

  Caption(const Caption& other) : size_(other.size_) { std::memcpy(text_, other.text_, other.size_ + 1u); }
  Caption& operator=(const Caption& other)
  {
    size_ = other.size_;
    std::memmove(text_, other.text_, other.size_ + 1u);
    return *this;
  }

  friend bool operator==(const Caption& a, const Caption& b)
  {
    return a.size_ == b.size_ && std::memcmp(a.text_, b.text_, a.size_) == 0;
  }
  friend bool operator!=(const Caption& a, const Caption& b) { return !(a == b); }

 private:
  // The bytes of the whole characters of text (size > room) within room.
  static std::size_t wholeCharacters(const char* text, std::size_t size, std::size_t room)
  {
    std::size_t at = 0;
    for (;;) {
      const std::size_t next = at + characterBytes(text + at, size - at);
      if (next > room) return at;
      at = next;
    }
  }

  char text_[kCaptionCapacity + 1];  // only the first size_ + 1 are ever written or read
  std::uint8_t size_ = 0;
};

static_assert(kCaptionCapacity <= 255, "the length is kept in one byte");

inline Caption operator+(Caption a, const Caption& b) { return a += b; }
inline Caption operator+(Caption a, const char* b) { return a += b; }
inline Caption operator+(const char* a, const Caption& b) { return Caption(a) += b; }

inline std::size_t characterCount(const Caption& text) { return characterCount(text.c_str(), text.size()); }

// The text cut to at most `characters` characters by a rule
// that keeps what tells names apart, which is mostly at their end ("Mk4",
// "12", a variant's number):
// - a text that fits is kept whole;
// - else it keeps its head, "...", and its tail: the tail is the last word
//   with the space before it ("Lip Spo... Mk4") when that takes no more than
//   half of what is left after the "...", else the last characters of the
//   text up to that half (for names written without spaces, such as
//   Japanese ones); the head is as many first characters as still fit, less
//   the spaces it would end with.
// Only the ASCII space parts words. The width is a plain count of
// characters: the game's font is proportional, so a count can only
// approximate the width, and a caption of wide letters may reach further
// than one of narrow ones. A limit of 3 or less keeps the first characters.
Caption cutCaption(const Caption& text, std::size_t characters);
