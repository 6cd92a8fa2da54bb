// reload-check: loads Torvane.asi into the stand-in host again and again
// with the Windows loader, plays a little each time, and unloads it while a
// menu (sometimes a sub-menu) is open. After every unload nothing may stay
// registered with the host and the module must be gone from the process;
// after every load the plug-in must start over and answer the menu key.
//
// Prints one line per failure and a summary with the process's memory: after
// the first round, at the end, the growth per round, and the peak; exit
// status 0 only when every round passed.
//
// usage: reload-check PLUGIN [ROUNDS]   (25 rounds unless told)
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "sim/scripthost/platform.h"
#include "sim/tool/session.h"

namespace {

constexpr std::uint32_t kF4 = 0x73, kNumpad2 = 0x62, kNumpad5 = 0x65;
constexpr int kDefaultRounds = 25;

// Private bytes (what the process has committed) and the peak of it, in KB.
struct Memory {
  double privateKb = 0, peakKb = 0;
};
Memory memory()
{
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  Memory m;
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
    m.privateKb = static_cast<double>(counters.PagefileUsage) / 1024;
    m.peakKb = static_cast<double>(counters.PeakPagefileUsage) / 1024;
  }
  return m;
}

int failures = 0;

void check(bool ok, int round, const std::string& what)
{
  if (ok) return;
  ++failures;
  std::printf("round %d: %s\n", round, what.c_str());
}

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
  if ((argc != 2 && argc != 3) || rounds < 2) {
    std::fprintf(stderr, "usage: reload-check PLUGIN [ROUNDS of at least 2]\n");
    return 2;
  }
  Memory afterFirst;
  sim::SessionOptions options;
  options.pluginPath = argv[1];
  sim::Session session(options);
  sim::ScriptHost& host = session.host();

  for (int round = 1; round <= rounds; ++round) {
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

    host.load(options.pluginPath);
    if (round == 1) afterFirst = memory();
  }
  host.unload();
  check(session.ok() && !host.scriptRegistered() && !host.keyboardHandlerRegistered(), rounds + 1,
        "the last unload left something behind: " + session.error());

  const Memory end = memory();
  std::printf("reload-check: memory %.0f KB after the first round, %.0f KB after the last (%.2f KB a round), peak %.0f KB\n",
              afterFirst.privateKb, end.privateKb, (end.privateKb - afterFirst.privateKb) / (rounds - 1), end.peakKb);
  std::printf("reload-check: %d loads and unloads, %s\n", rounds, failures ? "FAILED" : "nothing left registered");
  return failures ? 1 : 0;
}
