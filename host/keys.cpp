// The key table and the key tests every menu uses.
#include "host/keys.h"

KeyState keyStates[kKeyCount];

namespace {

constexpr std::uint32_t kHeldWindowMs = 5000;
constexpr std::uint32_t kReleaseWindowMs = 100;
constexpr auto kRelaxed = std::memory_order_relaxed;

// Unsigned 32-bit throughout: the stamp plus the window wraps like the tick
// count, and a stamp taken just before the wrap only counts once the tick
// count has wrapped too.
bool withinWindow(const KeyState& record, std::uint32_t windowMs)
{
  return GetTickCount() < record.time.load(kRelaxed) + windowMs;
}

// Codes the key tests look at. 0 is no key: every binding is 0 until the
// configuration is read, and stays 0 without the file, so that no menu can
// be opened then, even by a keyboard message that carries code 0.
bool testable(DWORD key) { return key != 0 && key < static_cast<DWORD>(kKeyCount); }

} // namespace

// The host's keyboard callback. Repeat count, scan code and the extended flag
// are not needed by any test, so they are not kept.
void recordKeyEvent(DWORD key, WORD, BYTE, BOOL, BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow)
{
  if (key >= static_cast<DWORD>(kKeyCount))
    return;
  KeyState& record = keyStates[key];
  record.time.store(GetTickCount(), kRelaxed);
  record.withAlt.store(isWithAlt, kRelaxed);
  record.wasDownBefore.store(wasDownBefore, kRelaxed);
  record.isUpNow.store(isUpNow, kRelaxed);
}

namespace {

void clearRecord(KeyState& record)
{
  record.time.store(0, kRelaxed);
  record.withAlt.store(0, kRelaxed);
  record.wasDownBefore.store(0, kRelaxed);
  record.isUpNow.store(0, kRelaxed);
}

} // namespace

void clearKeyRecord(DWORD key)
{
  if (key >= static_cast<DWORD>(kKeyCount))
    return;
  clearRecord(keyStates[key]);
}

bool recordHeld(const KeyState& record)
{
  return withinWindow(record, kHeldWindowMs) && record.isUpNow.load(kRelaxed) == 0;
}

// Clearing the record on success is what makes one release open one menu:
// the next test finds time 0 and no key-up until a new release arrives.
bool recordReleasedNow(KeyState& record)
{
  if (!withinWindow(record, kReleaseWindowMs) || record.isUpNow.load(kRelaxed) == 0)
    return false;
  clearRecord(record);
  return true;
}

void stampRecord(KeyState& record, bool isUp)
{
  record.time.store(GetTickCount(), kRelaxed);
  record.isUpNow.store(isUp ? 1 : 0, kRelaxed);
}

bool keyHeld(DWORD key) { return testable(key) && recordHeld(keyStates[key]); }

bool keyReleasedNow(DWORD key) { return testable(key) && recordReleasedNow(keyStates[key]); }
