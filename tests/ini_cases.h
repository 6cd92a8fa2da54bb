// What the INI reader tests share (the GoogleTest suite, the fuzz target and
// the Windows build's comparison): the seven bindings with the plug-in's
// defaults, and a fixed generator of our own, so that a mutated corpus is the
// same on every machine and standard library.
#pragma once

#include <cstdint>

namespace ini_cases {

struct Binding {
  const char* key;
  long defaultValue;
};
constexpr Binding kBindings[] = {{"menu_key", 0x73}, {"select_key", 0x65}, {"up_key", 0x68}, {"down_key", 0x62},
                                 {"left_key", 0x64}, {"right_key", 0x66},  {"back_key", 0x60}};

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
