// A row's caption: text held by value in a fixed buffer inside the value, so
// that building, copying and passing captions never touches the heap on a
// frame. Captions are built by concatenation as plain text would be; one that
// would grow past the capacity is cut there, never written past its end.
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

class Caption {
 public:
  Caption() { text_[0] = '\0'; }
  Caption(const char* text) : Caption() { append(text, std::strlen(text)); }
  Caption(const std::string& text) : Caption() { append(text.data(), text.size()); }

  const char* c_str() const { return text_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  Caption& append(const char* text, std::size_t count)
  {
    const std::size_t room = kCaptionCapacity - size_;
    if (count > room) count = room;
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
  char text_[kCaptionCapacity + 1];  // only the first size_ + 1 are ever written or read
  std::uint8_t size_ = 0;
};

static_assert(kCaptionCapacity <= 255, "the length is kept in one byte");

inline Caption operator+(Caption a, const Caption& b) { return a += b; }
inline Caption operator+(Caption a, const char* b) { return a += b; }
inline Caption operator+(const char* a, const Caption& b) { return Caption(a) += b; }
