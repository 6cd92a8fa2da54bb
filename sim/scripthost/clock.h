// The virtual clock behind GetTickCount: milliseconds that advance one frame
// time per frame from a settable start, wrapping at 2^32 like the real one.
//
// The frame count and the tick are atomic: a host may deliver keyboard
// messages on another thread, and the plug-in stamps each with the tick
// count there while the host's thread moves the clock on.
#pragma once

#include <atomic>
#include <cstdint>

namespace sim {

class Clock {
 public:
  explicit Clock(std::uint32_t start = 100000, int fps = 60) : start_(start), fps_(fps) {}
  // Read many times a frame by the plug-in, so worked out once per frame.
  std::uint32_t now() const { return now_.load(std::memory_order_relaxed); }
  // Frame times are whole milliseconds (16 or 17 at 60 fps) that never drift.
  void advanceFrame()
  {
    const std::uint64_t frames = frames_.fetch_add(1, std::memory_order_relaxed) + 1;
    now_.store(static_cast<std::uint32_t>(start_ + frames * 1000 / static_cast<std::uint64_t>(fps_)),
               std::memory_order_relaxed);
  }
  std::uint64_t frames() const { return frames_.load(std::memory_order_relaxed); }
  int fps() const { return fps_; }
  std::uint64_t elapsedMs() const { return frames() * 1000 / static_cast<std::uint64_t>(fps_); }

 private:
  std::uint32_t start_;
  int fps_;
  std::atomic<std::uint64_t> frames_{0};
  std::atomic<std::uint32_t> now_{start_};  // start_ + elapsedMs(), set by advanceFrame
};

} // namespace sim
