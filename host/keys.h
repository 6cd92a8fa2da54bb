// The key table: the latest keyboard message per virtual-key code, stamped by
// the keyboard callback, and the key tests on its records (the pad's records
// are of the same kind, host/pad.h).
#pragma once

#include <atomic>
#include <cstdint>

#include "host/host_api.h"

// The host may deliver keyboard messages on another thread than the script's.
// Each field is a relaxed atomic: the same meaning as a plain store or load,
// without a data race. Records are not updated as a whole, as before.
struct KeyState {
  std::atomic<std::uint32_t> time{0};        // tick of the last message for the key
  std::atomic<std::int32_t> withAlt{0};      // stored, never tested
  std::atomic<std::int32_t> wasDownBefore{0}; // stored, never tested
  std::atomic<std::int32_t> isUpNow{0};      // non-zero: the last message was a key-up
};

constexpr int kKeyCount = 255;  // codes 0 to 254; 255 has no record
// Written by recordKeyEvent; cleared record by record by keyReleasedNow.
extern KeyState keyStates[kKeyCount];

void recordKeyEvent(DWORD key, WORD repeats, BYTE scanCode, BOOL isExtended, BOOL isWithAlt, BOOL wasDownBefore,
                    BOOL isUpNow);
void clearKeyRecord(DWORD key);
// The last message for the key is a key-down less than 5000 ms old. False
// for code 0, which no binding matches.
bool keyHeld(DWORD key);
// The key went up less than 100 ms ago; reports each release once. False
// for code 0.
bool keyReleasedNow(DWORD key);

// The two tests on one record, for the pad's records as for the keys'.
bool recordHeld(const KeyState& record);
bool recordReleasedNow(KeyState& record);
// Stamps a record as a keyboard message does: now, down or up.
void stampRecord(KeyState& record, bool isUp);
