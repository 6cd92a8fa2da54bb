// What the INI reader tests share (the GoogleTest suite, the fuzz target and
// the Windows build's comparison): the seven bindings with the plug-in's
// defaults, and a fixed generator of our own, so that a mutated corpus is the
// same on every machine and standard library.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "host/config.h"

namespace ini_cases {

struct Binding {
  const char* key;
  long defaultValue;
};
// The plug-in's own table, as the readers take it: a name and a default.
inline constexpr auto kBindings = [] {
  std::array<Binding, std::size(kBindingKeys)> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = {kBindingKeys[i].name, static_cast<long>(kBindingKeys[i].defaultCode)};
  return all;
}();

// Bytes on one line, printable, so that a failing case can be rebuilt: every
// byte outside printable ASCII, and the backslash, as \xNN.
inline std::string escapedBytes(const std::string& bytes)
{
  std::string text;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      text += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      text += hex;
    }
  }
  return text;
}

// xorshift64: a number below n.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  std::uint32_t below(std::uint32_t n)
  {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ % n);
  }

 private:
  std::uint64_t state_;
};

} // namespace ini_cases
