// reload-check: loads Torvane.asi into the stand-in host again and again
// with the Windows loader, plays a little each time, and unloads it while a
// menu (sometimes a sub-menu) is open. After every unload nothing may stay
// registered with the host and the module must be gone from the process;
// after every load the plug-in must start over and answer the menu key.
//
// And every load must give back what it took. Two states with the plug-in
// unloaded are compared, after the first few rounds (when what the host and
// Windows keep for good has been set up) and after the last: the busy
// blocks and their bytes in every heap of the process, the open handles, the
// thread-local slots still free, and the private memory committed. Any of
// them growing between the two fails the check. Each measure is first shown
// to see a change of its own kind, so that one the platform does not
// provide cannot pass for flat.
//
// Prints one line per failure, a row of measurements after the first few
// rounds, about every tenth of the run and after the last, the change a
// round between the first row and the last, and a summary; exit status 0
// only when every round passed and nothing grew.
//
// usage: reload-check PLUGIN [ROUNDS]   (25 rounds unless told)
#include <windows.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "sim/drive/session.h"
#include "sim/scripthost/platform.h"

namespace {

constexpr std::uint32_t kF4 = 0x73, kNumpad2 = 0x62, kNumpad5 = 0x65;
constexpr int kDefaultRounds = 25;
// Rounds before the first measurement.
constexpr int kSettleRounds = 3;

int failures = 0;

void fail(int round, const std::string& what)
{
  ++failures;
  std::printf("round %d: %s\n", round, what.c_str());
}

void check(bool ok, int round, const std::string& what)
{
  if (!ok) fail(round, what);
}

// --- What the process holds ---------------------------------------------------

struct Footprint {
  std::uint64_t heapBytes = 0, heapBlocks = 0;  // busy, in every heap
  std::uint64_t handles = 0;
  std::uint64_t freeTlsSlots = 0;
  std::uint64_t committedBytes = 0;  // private memory, committed
  std::string error;                 // why a measure could not be taken
};

// Busy blocks of every heap, walked entry by entry. The C runtime's malloc
// has a heap of its own, and a DLL's static runtime allocates there.
void walkHeaps(Footprint& f)
{
  constexpr DWORD kRoom = 256;
  HANDLE heaps[kRoom];
  const DWORD count = GetProcessHeaps(kRoom, heaps);
  if (count == 0 || count > kRoom) {
    f.error = "GetProcessHeaps gave " + std::to_string(count) + " heaps";
    return;
  }
  for (DWORD i = 0; i < count; ++i) {
    HeapLock(heaps[i]);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        f.heapBytes += entry.cbData;
        ++f.heapBlocks;
      }
    }
    const DWORD error = GetLastError();
    HeapUnlock(heaps[i]);
    if (error != ERROR_NO_MORE_ITEMS) f.error = "HeapWalk stopped with error " + std::to_string(error);
  }
}

// Thread-local slots: every one the process still gives, taken and given
// back. A process has 1088 on Windows, so a slot lost per load ends loading
// after about a thousand loads.
std::uint64_t freeTlsSlots()
{
  static DWORD taken[4096];
  std::uint64_t count = 0;
  for (DWORD slot; count < std::size(taken) && (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken[count++] = slot;
  for (std::uint64_t i = 0; i < count; ++i) TlsFree(taken[i]);
  return count;
}

// Private memory committed, region by region: what Windows counts as a
// process's private bytes. (Wine's GetProcessMemoryInfo counts only the
// pages touched, a fraction of it.)
std::uint64_t committedPrivateBytes()
{
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  auto* at = static_cast<const char*>(system.lpMinimumApplicationAddress);
  std::uint64_t total = 0;
  MEMORY_BASIC_INFORMATION region;
  while (at < system.lpMaximumApplicationAddress && VirtualQuery(at, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    at = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
  }
  return total;
}

// The process's open handles. Windows counts them for GetProcessHandleCount;
// Wine answers 0 there, so then each handle value is asked about in turn,
// which asks the server about this process alone. The system's handle table
// (NtQuerySystemInformation, class 64) would answer too, but Wine 8's server,
// walking every process's table while another Wine process starts or ends,
// now and then goes down and takes every Wine process with it (each ends with
// status 0, mid-run). Wine hands out the lowest free value, so the values in
// use stay packed near the bottom: a long run of unused ones ends the count.
bool countHandles(std::uint64_t& handles)
{
  DWORD count = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &count) && count > 0) {
    handles = count;
    return true;
  }
  constexpr std::uintptr_t kStep = 4, kUnusedRun = 4096, kLast = std::uintptr_t{1} << 24;
  handles = 0;
  std::uintptr_t unused = 0;
  for (std::uintptr_t value = kStep; value <= kLast && unused < kUnusedRun; value += kStep) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
      ++handles;
      unused = 0;
    } else {
      ++unused;
    }
  }
  return handles > 0;
}

Footprint footprint()
{
  Footprint f;
  // The probe first: Windows may give the thread its room for the extra
  // slots from the heap the first time, which the walk then sees each time.
  f.freeTlsSlots = freeTlsSlots();
  if (!countHandles(f.handles)) f.error = "the handles cannot be counted";
  walkHeaps(f);
  f.committedBytes = committedPrivateBytes();
  return f;
}

// Holds the calibration's block where the compiler cannot see it unused.
void* volatile heldBlock;

// Each measure must see one thing of its kind taken: a block from malloc, an
// event's handle, a thread-local slot, a megabyte committed. Returns false,
// having said which, when one does not.
bool measuresSeeChanges()
{
  const Footprint before = footprint();
  if (!before.error.empty()) {
    std::printf("reload-check: cannot measure the process: %s\n", before.error.c_str());
    return false;
  }
  constexpr std::size_t kBlock = 50000, kCommit = 1 << 20;
  heldBlock = std::malloc(kBlock);
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const DWORD slot = TlsAlloc();
  void* committed = VirtualAlloc(nullptr, kCommit, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  const Footprint after = footprint();
  VirtualFree(committed, 0, MEM_RELEASE);
  TlsFree(slot);
  CloseHandle(event);
  std::free(heldBlock);

  bool ok = true;
  auto expect = [&ok](bool seen, const char* what) {
    if (!seen) std::printf("reload-check: the measure does not see %s\n", what);
    ok = ok && seen;
  };
  expect(after.heapBlocks == before.heapBlocks + 1 && after.heapBytes >= before.heapBytes + kBlock,
         "a block from malloc");
  expect(after.handles == before.handles + 1, "an event's handle");
  expect(after.freeTlsSlots + 1 == before.freeTlsSlots, "a thread-local slot taken");
  expect(after.committedBytes >= before.committedBytes + kCommit, "a megabyte committed");
  return ok;
}

// One line of the table: a round's measurements, or the change a round.
void printHeader()
{
  std::printf("reload-check: the process with the plug-in unloaded\n");
  std::printf("  %-10s %12s %12s %8s %15s %13s\n", "round", "heap bytes", "heap blocks", "handles", "free TLS slots",
              "committed KB");
}
void printRow(int round, const Footprint& f)
{
  std::printf("  %-10d %12" PRIu64 " %12" PRIu64 " %8" PRIu64 " %15" PRIu64 " %13" PRIu64 "\n", round, f.heapBytes,
              f.heapBlocks, f.handles, f.freeTlsSlots, f.committedBytes / 1024);
}
double perRound(std::uint64_t from, std::uint64_t to, int rounds)
{
  return (static_cast<double>(to) - static_cast<double>(from)) / rounds;
}

// -------------------------------------------------------------------------------

bool drawsText(const sim::Game& game, const std::string& text)
{
  for (const sim::Draw& draw : game.lastFrame())
    if (const auto* t = std::get_if<sim::TextDraw>(&draw); t && t->text == text) return true;
  return false;
}

} // namespace

int main(int argc, char** argv)
{
  const int rounds = argc == 3 ? std::atoi(argv[2]) : kDefaultRounds;
  if ((argc != 2 && argc != 3) || rounds <= kSettleRounds) {
    std::fprintf(stderr, "usage: reload-check PLUGIN [ROUNDS of at least %d]\n", kSettleRounds + 1);
    return 2;
  }
  if (!measuresSeeChanges()) return 1;

  // What goes to a file is buffered: unbuffered, the rows so far survive
  // a plug-in that ends the process.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // About ten rows, whatever the rounds.
  const int step = std::max(1, rounds / 10);

  sim::SessionOptions options;
  options.pluginPath = argv[1];
  sim::Session session(options);
  sim::ScriptHost& host = session.host();
  printHeader();
  Footprint settled, last;
  int lastMeasured = 0;
  auto measure = [&](int round) {
    last = footprint();
    lastMeasured = round;
    if (!last.error.empty()) fail(round, "cannot measure the process: " + last.error);
    printRow(round, last);
    if (round == kSettleRounds) settled = last;
  };

  int round = 1;
  for (; round <= rounds; ++round) {
    // The session loaded the plug-in for the first round.
    if (round > 1) {
      try {
        host.load(options.pluginPath);
      } catch (const sim::LoadError& error) {
        fail(round, std::string("the plug-in did not load: ") + error.what());
        break;
      }
    }
    check(host.scriptRegistered() && host.keyboardHandlerRegistered(), round, "the load registered nothing");
    check(sim::pluginModuleResident(options.pluginPath), round, "Torvane.asi is not seen in the process while loaded");
    session.waitFrames(2);
    session.tap(kF4);
    session.waitMs(400);
    // A fresh plug-in opens on the first of its 25 rows.
    check(drawsText(session.game(), "1/25"), round, "the main menu did not open on its first row");
    session.tap(kNumpad2);
    session.waitMs(200);
    if (round % 2 == 0) {
      // Into the Brakes mod-slot menu: a deeper stack to unwind.
      session.tap(kNumpad5);
      session.waitMs(300);
      check(drawsText(session.game(), "Brakes 0 [SELECTED]"), round, "the Brakes menu did not open");
    }
    check(session.ok(), round, "protocol error before unloading: " + session.error());

    host.unload();
    check(session.ok(), round, "protocol error on unloading: " + session.error());
    check(!host.scriptRegistered(), round, "the script stayed registered");
    check(!host.keyboardHandlerRegistered(), round, "the keyboard handler stayed registered");
    check(!sim::pluginModuleResident(options.pluginPath), round, "Torvane.asi stayed in the process");
    // Keys and frames with no plug-in reach nothing.
    session.tap(kF4);
    session.waitFrames(3);
    check(session.game().lastFrame().empty(), round, "something was drawn with the plug-in unloaded");

    if (round == kSettleRounds || (round > kSettleRounds && round % step == 0) || round == rounds) measure(round);
  }
  const int played = round - 1;
  if (played > kSettleRounds && lastMeasured != played) measure(played);

  if (played > kSettleRounds) {
    const int n = played - kSettleRounds;
    std::printf("  %-10s %+12.2f %+12.3f %+8.3f %+15.3f %+13.2f\n", "a round", perRound(settled.heapBytes, last.heapBytes, n),
                perRound(settled.heapBlocks, last.heapBlocks, n), perRound(settled.handles, last.handles, n),
                perRound(settled.freeTlsSlots, last.freeTlsSlots, n),
                perRound(settled.committedBytes, last.committedBytes, n) / 1024);
    check(last.heapBytes <= settled.heapBytes, played, "busy heap bytes grew after round " + std::to_string(kSettleRounds));
    check(last.heapBlocks <= settled.heapBlocks, played, "busy heap blocks grew after round " + std::to_string(kSettleRounds));
    check(last.handles <= settled.handles, played, "handles grew after round " + std::to_string(kSettleRounds));
    check(last.freeTlsSlots >= settled.freeTlsSlots, played,
          "thread-local slots were taken after round " + std::to_string(kSettleRounds));
    check(last.committedBytes <= settled.committedBytes, played,
          "committed private memory grew after round " + std::to_string(kSettleRounds));
  }
  std::printf("reload-check: %d loads and unloads, %s\n", played, failures ? "FAILED" : "nothing left behind");
  return failures ? 1 : 0;
}
