// A recorded native-call sequence, frame by frame, as the replay plug-in
// plays it back: the same hashes and the same argument slots, with strings
// and out-addresses pointing into storage the recording owns.
#pragma once

#include <cstdint>
#include <vector>

struct ReplayCall {
  std::uint64_t hash;
  std::uint32_t firstArg;  // index into ReplayScript::args
  std::uint32_t argCount;
};

struct ReplayScript {
  std::vector<std::uint64_t> args;               // every call's slots, one after the other
  std::vector<std::vector<ReplayCall>> frames;  // the calls of each frame, played round and round
};

// Exported by the replay plug-in: the script its next frames play.
using SetReplayScript = void (*)(const ReplayScript*);
