// The replay plug-in: a script that makes, frame after frame, exactly the
// native calls of a recorded sequence and nothing else, so that a frame of it
// costs what the stand-in costs for those calls.
#include "bench/replay.h"
#include "host/host_api.h"

namespace {

const ReplayScript* replay = nullptr;  // set by the benchmark after loading

void replayMain()
{
  std::size_t frame = 0;
  for (;;) {
    if (replay != nullptr && !replay->frames.empty()) {
      for (const ReplayCall& call : replay->frames[frame]) {
        nativeInit(call.hash);
        for (std::uint32_t n = 0; n < call.argCount; ++n) nativePush64(replay->args[call.firstArg + n]);
        nativeCall();
      }
      frame = (frame + 1) % replay->frames.size();
    }
    scriptWait(0);
  }
}

} // namespace

extern "C" TORVANE_EXPORT void torvaneSetReplayScript(const ReplayScript* script) { replay = script; }

extern "C" TORVANE_EXPORT BOOL TORVANE_WINAPI DllMain(HMODULE module, DWORD reason, void*)
{
  if (reason == 1)
    scriptRegister(module, replayMain);
  else if (reason == 0)
    scriptUnregister(replayMain);
  return 1;
}
