// The virtual clock behind GetTickCount: milliseconds that advance one frame
// time per frame from a settable start, wrapping at 2^32 like the real one.
#pragma once

#include <cstdint>

namespace sim {

class Clock {
 public:
  explicit Clock(std::uint32_t start = 100000, int fps = 60) : start_(start), fps_(fps) {}
  // Read many times a frame by the plug-in, so worked out once per frame.
  std::uint32_t now() const { return now_; }
  // Frame times are whole milliseconds (16 or 17 at 60 fps) that never drift.
  void advanceFrame()
  {
    ++frames_;
    now_ = static_cast<std::uint32_t>(start_ + elapsedMs());
  }
  std::uint64_t frames() const { return frames_; }
  int fps() const { return fps_; }
  std::uint64_t elapsedMs() const { return frames_ * 1000 / static_cast<std::uint64_t>(fps_); }

 private:
  std::uint32_t start_;
  int fps_;
  std::uint64_t frames_ = 0;
  std::uint32_t now_ = start_;  // start_ + elapsedMs(), set by advanceFrame
};

} // namespace sim
