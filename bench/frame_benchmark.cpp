// What a frame costs: the plug-in's menus in the stand-in, the same frames'
// native calls replayed through the same stand-in without the plug-in, a
// traced frame, and the allocations of each. The summary at the end gives
// the ratios: plug-in frame / replay (the plug-in's own overhead) and traced
// / untraced.
//
//   build/default/bench/torvane_bench [--benchmark_filter=REGEX]
//   build/default/bench/torvane_bench --instructions [FRAMES]   (under callgrind: bench/instructions)
//
// Each benchmark runs three times; the summary takes the medians.
//
// Time on a shared machine swings by a third from run to run; the
// instructions a frame executes do not. bench/instructions runs
// `torvane_bench --instructions` under callgrind, which counts the same
// frames' instructions instead, so a regression shows through the noise.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <valgrind/callgrind.h>

#include "bench/replay.h"
#include "sim/counting/allocations.h"
#include "sim/game/natives.h"
#include "sim/drive/screen_rows.h"
#include "sim/drive/session.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kMenuKey = 0x73, kSelect = 0x65, kUp = 0x68, kDown = 0x62, kRight = 0x66;

// [SECTION] Scenarios: a menu reached as a player reaches it, then kept open.

// The extras a scenario plays with: none (the shipped file), or every one,
// on a 21:9 display and a car with long lists of named parts.
enum class Extras { off, on };

const char* const kEveryExtra =
    "[extras]\nall_parts=1\npart_names=1\nmenu_x=100\nmenu_scale=120\nwide_screen=1\n"
    "saved_setups=1\ncontroller=1\nblock_game_keys=1\n";
// Saved, unreadable and empty slots, as a player's file holds them.
const char* const kSavedSetups = "[setup2]\nmodel=\"x\"\n[setup3]\nspoiler=1\n";

struct Scenario {
  const char* name;
  Extras extras;
  int mainRow;            // the main menu row to open; -1: stay in the main menu
  std::vector<int> rows;  // then, in each sub-menu, the row to select
  std::uint32_t heldKey;  // held through the measured frames; 0: idle
  const char* title;      // the title the walk ends at, so a changed menu cannot be measured unnoticed
  std::optional<sim::PadButton> heldButton = std::nullopt;  // a pad button held through them
};

const Scenario kScenarios[] = {
    {"MainMenuIdle", Extras::off, -1, {}, 0, "Torvane v0.8"},
    {"MainMenuScrolling", Extras::off, -1, {}, kDown, "Torvane v0.8"},
    {"ModSlotPreviewing", Extras::off, 17, {}, kDown, "Spoiler"},  // previewing variant after variant
    {"ColourValueHeld", Extras::off, 13, {0}, kRight, "Primary"},   // Paint > Custom Primary, red stepping up
    {"PlateEditor", Extras::off, 14, {1}, 0, "Edit Plate"},         // Plate > Plate Text
    {"ExtrasMainMenuIdle", Extras::on, -1, {}, 0, "Torvane v0.8"},
    {"ExtrasNamedListScrolling", Extras::on, 17, {}, kDown, "Spoiler"},  // every spoiler, named
    {"ExtrasSavedSetupsScrolling", Extras::on, 25, {}, kDown, "Saved Setups"},
    {"ExtrasSetupSlotIdle", Extras::on, 25, {2}, 0, "Setup 3"},  // a saved setup
    {"ExtrasPadColourHeld", Extras::on, 13, {0}, 0, "Primary", sim::PadButton::dpadRight},
};

// A game folder with the shipped key bindings, or with every extra on and
// a file of saved setups; each made once.
fs::path newGameDir(Extras extras)
{
  std::string pattern = (fs::temp_directory_path() / "torvane-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a game folder");
  const fs::path dir(pattern);
  fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "TorvaneConfig.ini", dir / "TorvaneConfig.ini");
  if (extras == Extras::on) {
    std::ofstream(dir / "TorvaneConfig.ini", std::ios::app) << "\n" << kEveryExtra;
    std::ofstream(dir / "TorvaneSetups.ini") << kSavedSetups;
  }
  return dir;
}

fs::path gameDirs[2];  // by Extras; made on first use, removed at exit

const fs::path& gameDir(Extras extras)
{
  fs::path& dir = gameDirs[static_cast<int>(extras)];
  if (dir.empty()) dir = newGameDir(extras);
  return dir;
}

void removeGameDirs()
{
  std::error_code ignored;
  for (const fs::path& dir : gameDirs)
    if (!dir.empty()) fs::remove_all(dir, ignored);
}

std::unique_ptr<sim::Session> newSession(const char* plugin, Extras extras)
{
  sim::SessionOptions options;
  options.pluginPath = plugin;
  options.gameDir = gameDir(extras).string();
  if (extras == Extras::on) {
    options.vehicle = "showroom";
    options.displayWidth = 2560;
  }
  auto session = std::make_unique<sim::Session>(std::move(options));
  session->waitFrames(2);
  return session;
}

void press(sim::Session& session, std::uint32_t key, std::uint32_t settleMs = 200)
{
  session.tap(key);
  session.waitMs(settleMs);
}

void walkTo(sim::Session& session, const Scenario& scenario)
{
  press(session, kMenuKey, 400);
  if (scenario.mainRow >= 0) {
    for (int i = 0; i < scenario.mainRow; ++i) press(session, kDown);
    press(session, kSelect);
  }
  for (int row : scenario.rows) {
    for (int i = 0; i < row; ++i) press(session, kDown);
    press(session, kSelect);
  }
  if (!session.ok()) throw std::runtime_error(session.error());
  const std::string title = sim::titleOf(sim::screenRows(session.game().lastFrame()));
  if (title != scenario.title)
    throw std::runtime_error(std::string(scenario.name) + ": the walk ended at \"" + title + "\", not at \"" +
                             scenario.title + "\"");
  if (scenario.heldButton) session.padDown(*scenario.heldButton);
}

// One frame of the scenario: a held key repeats every other frame, about
// as often as a keyboard repeats.
void frame(sim::Session& session, const Scenario& scenario, std::uint64_t n)
{
  if (scenario.heldKey != 0 && n % 2 == 0) session.down(scenario.heldKey);
  session.waitFrames(1);
}

// [SECTION] Recording and replay

constexpr int kRecordedFrames = 240;  // four seconds: whole cycles of every held key's pace

struct Recording {
  ReplayScript script;
  std::deque<std::string> strings;  // what string slots point at
  std::int32_t outs[8] = {};        // what out-address slots point at
};

// The plug-in's native calls over kRecordedFrames frames of the scenario,
// read back from its trace.
std::unique_ptr<Recording> record(const Scenario& scenario)
{
  auto recording = std::make_unique<Recording>();
  std::ostringstream trace;
  {
    auto session = newSession(TORVANE_PLUGIN_PATH, scenario.extras);
    walkTo(*session, scenario);
    for (int i = 0; i < 60; ++i) frame(*session, scenario, static_cast<std::uint64_t>(i));
    session->host().setTrace(&trace);
    const std::uint64_t first = session->host().frame() + 1;
    for (int i = 0; i < kRecordedFrames; ++i) frame(*session, scenario, static_cast<std::uint64_t>(i));
    session->host().setTrace(nullptr);
    recording->script.frames.resize(kRecordedFrames);

    std::istringstream lines(trace.str());
    std::string text;
    while (std::getline(lines, text)) {
      const nlohmann::json line = nlohmann::json::parse(text);
      const std::uint64_t hash = std::stoull(line["native"].get<std::string>(), nullptr, 16);
      const sim::NativeDef* def = sim::findNative(hash);
      if (def == nullptr) throw std::runtime_error("the trace names an unknown native");
      ReplayCall call{hash, static_cast<std::uint32_t>(recording->script.args.size()),
                      static_cast<std::uint32_t>(def->args.size())};
      for (std::size_t n = 0; n < def->args.size(); ++n) {
        const nlohmann::json& arg = line["args"][n];
        std::uint64_t slot = 0;
        switch (def->args[n]) {
          case sim::Arg::i32: slot = static_cast<std::uint32_t>(arg.get<std::int32_t>()); break;
          case sim::Arg::f32: {
            const float value = static_cast<float>(arg.get<double>());
            std::uint32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            slot = bits;
            break;
          }
          case sim::Arg::str:
            recording->strings.push_back(arg.get<std::string>());
            slot = reinterpret_cast<std::uintptr_t>(recording->strings.back().c_str());
            break;
          case sim::Arg::out: slot = reinterpret_cast<std::uintptr_t>(&recording->outs[n % 8]); break;
        }
        recording->script.args.push_back(slot);
      }
      recording->script.frames.at(line["frame"].get<std::uint64_t>() - first).push_back(call);
    }
  }
  return recording;
}

// The replay plug-in, loaded, playing the recording.
std::unique_ptr<sim::Session> replaySession(const Recording& recording, Extras extras)
{
  auto session = newSession(REPLAY_PLUGIN_PATH, extras);
  void* module = dlopen(REPLAY_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (module == nullptr) throw std::runtime_error("the replay plug-in is not loaded");
  auto set = reinterpret_cast<SetReplayScript>(dlsym(module, "torvaneSetReplayScript"));
  dlclose(module);  // the session's own reference keeps it; unloading must find none other
  if (set == nullptr) throw std::runtime_error("the replay plug-in has no torvaneSetReplayScript");
  set(&recording.script);
  return session;
}

// [SECTION] Measures

// Per-frame figures of the measured loop, as counters averaged over its iterations.
class FrameCounters {
 public:
  explicit FrameCounters(const sim::Session& session)
      : session_(session), calls_(session.host().nativeCalls()), allocations_(sim::allocationCounts())
  {
  }
  void report(benchmark::State& state) const
  {
    const sim::AllocationCounts now = sim::allocationCounts();
    const auto avg = benchmark::Counter::kAvgIterations;
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(session_.host().nativeCalls() - calls_), avg);
    state.counters["allocs_plugin"] = benchmark::Counter(static_cast<double>(now.plugin - allocations_.plugin), avg);
    state.counters["allocs_standin"] =
        benchmark::Counter(static_cast<double>(now.standIn - allocations_.standIn), avg);
  }

 private:
  const sim::Session& session_;
  std::uint64_t calls_;
  sim::AllocationCounts allocations_;
};

// The plug-in walked to its scenario, traced to nowhere when asked, and run
// two seconds so that its storage settles before anything is measured.
class PluginRun {
 public:
  PluginRun(const Scenario& scenario, bool traced) : scenario_(scenario), session_(newSession(TORVANE_PLUGIN_PATH, scenario.extras))
  {
    walkTo(*session_, scenario_);
    if (traced) {
      sink_.open("/dev/null");
      session_->host().setTrace(&sink_);
    }
    for (int i = 0; i < 120; ++i) nextFrame();
  }
  void nextFrame() { frame(*session_, scenario_, n_++); }
  sim::Session& session() { return *session_; }

 private:
  const Scenario& scenario_;
  std::unique_ptr<sim::Session> session_;
  std::ofstream sink_;
  std::uint64_t n_ = 0;
};

void pluginFrames(benchmark::State& state, const Scenario& scenario, bool traced)
{
  PluginRun run(scenario, traced);
  const FrameCounters counters(run.session());
  for (auto _ : state) run.nextFrame();
  counters.report(state);
  if (!run.session().ok()) state.SkipWithError(run.session().error().c_str());
}

void replayFrames(benchmark::State& state, const Scenario& scenario)
{
  const std::unique_ptr<Recording> recording = record(scenario);
  auto session = replaySession(*recording, scenario.extras);
  session->waitFrames(kRecordedFrames);
  const FrameCounters counters(*session);
  for (auto _ : state) session->waitFrames(1);
  counters.report(state);
  if (!session->ok()) state.SkipWithError(session->error().c_str());
}

// [SECTION] Instructions: the same frames, counted under callgrind.

// Frames per measure unless told; the guard in ./test counts fewer.
constexpr int kCountedFrames = 2000;

// Counts the instructions of one block of frames on their own, dumped under
// the measure's name; outside callgrind the requests do nothing. Only the
// block is instrumented, so setting up runs at near native speed. The
// block's native calls and allocations go to standard output, a line per
// measure: "measure NAME calls N allocs_plugin N allocs_standin N".
template <typename Frames>
void countInstructions(const std::string& name, const sim::Session& session, Frames frames)
{
  const std::uint64_t calls = session.host().nativeCalls();
  const sim::AllocationCounts allocations = sim::allocationCounts();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  frames();
  CALLGRIND_DUMP_STATS_AT(name.c_str());
  CALLGRIND_STOP_INSTRUMENTATION;
  const sim::AllocationCounts now = sim::allocationCounts();
  std::printf("measure %s calls %llu allocs_plugin %llu allocs_standin %llu\n", name.c_str(),
              static_cast<unsigned long long>(session.host().nativeCalls() - calls),
              static_cast<unsigned long long>(now.plugin - allocations.plugin),
              static_cast<unsigned long long>(now.standIn - allocations.standIn));
}

void countPluginFrames(const Scenario& scenario, bool traced, int frames)
{
  PluginRun run(scenario, traced);
  countInstructions(std::string(traced ? "traced/" : "plugin/") + scenario.name, run.session(), [&] {
    for (int i = 0; i < frames; ++i) run.nextFrame();
  });
  if (!run.session().ok()) throw std::runtime_error(run.session().error());
}

void countReplayFrames(const Scenario& scenario, int frames)
{
  const std::unique_ptr<Recording> recording = record(scenario);
  auto session = replaySession(*recording, scenario.extras);
  session->waitFrames(kRecordedFrames);
  countInstructions(std::string("replay/") + scenario.name, *session, [&] { session->waitFrames(frames); });
  if (!session->ok()) throw std::runtime_error(session->error());
}

int countAllInstructions(int frames)
{
  try {
    for (const Scenario& scenario : kScenarios) {
      countPluginFrames(scenario, false, frames);
      countReplayFrames(scenario, frames);
    }
    countPluginFrames(kScenarios[0], true, frames);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "torvane_bench: %s\n", error.what());
    return 1;
  }
  std::printf("frames per measure: %d\n", frames);
  return 0;
}

// [SECTION] Summary: the ratios, once every benchmark has run.

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions, the median stands for the benchmark; without, its one run.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      Figures& figures = figures_[run.run_name.function_name];
      figures.cpuNs = run.GetAdjustedCPUTime();
      for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
    }
  }

  void Finalize() override
  {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[256];
    out << "\nSummary (processor time per frame; overhead: plug-in frame / replay of its native calls)\n";
    std::snprintf(line, sizeof line, "%-20s %12s %12s %9s %12s %9s %14s %14s\n", "scenario", "plug-in ns",
                  "replay ns", "overhead", "calls/frame", "ns/call", "plug-in allocs", "stand-in allocs");
    out << line;
    for (const Scenario& scenario : kScenarios) {
      const Figures* plugin = find(std::string("plugin/") + scenario.name);
      const Figures* replay = find(std::string("replay/") + scenario.name);
      if (plugin == nullptr || replay == nullptr) continue;
      const double calls = replay->counter("calls");
      std::snprintf(line, sizeof line, "%-20s %12.0f %12.0f %9.3f %12.1f %9.1f %14.3f %14.3f\n", scenario.name,
                    plugin->cpuNs, replay->cpuNs, plugin->cpuNs / replay->cpuNs, calls,
                    calls > 0 ? replay->cpuNs / calls : 0.0, plugin->counter("allocs_plugin"),
                    plugin->counter("allocs_standin") + replay->counter("allocs_standin"));
      out << line;
    }
    const Figures* traced = find("traced/MainMenuIdle");
    const Figures* plain = find("plugin/MainMenuIdle");
    if (traced != nullptr && plain != nullptr) {
      std::snprintf(line, sizeof line, "trace on / off, main menu idle: %.2f (%.0f ns / %.0f ns per frame)\n",
                    traced->cpuNs / plain->cpuNs, traced->cpuNs, plain->cpuNs);
      out << line;
    }
  }

 private:
  struct Figures {
    double cpuNs = 0;
    std::map<std::string, double> counters;
    double counter(const std::string& name) const
    {
      auto found = counters.find(name);
      return found == counters.end() ? 0.0 : found->second;
    }
  };
  const Figures* find(const std::string& name) const
  {
    auto found = figures_.find(name);
    return found == figures_.end() ? nullptr : &found->second;
  }
  std::map<std::string, Figures> figures_;
};

} // namespace

// Other work on a shared machine disturbs single runs; the median of a few
// steadies the ratios.
constexpr int kRepetitions = 3;

int main(int argc, char** argv)
{
  if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "--instructions") == 0) {
    const int frames = argc == 3 ? std::atoi(argv[2]) : kCountedFrames;
    if (frames <= 0) {
      std::fprintf(stderr, "torvane_bench: --instructions takes a number of frames above 0\n");
      return 2;
    }
    const int status = countAllInstructions(frames);
    removeGameDirs();
    return status;
  }
  for (const Scenario& scenario : kScenarios) {
    benchmark::RegisterBenchmark((std::string("plugin/") + scenario.name).c_str(),
                                 [&scenario](benchmark::State& state) { pluginFrames(state, scenario, false); })
        ->Unit(benchmark::kNanosecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
    benchmark::RegisterBenchmark((std::string("replay/") + scenario.name).c_str(),
                                 [&scenario](benchmark::State& state) { replayFrames(state, scenario); })
        ->Unit(benchmark::kNanosecond)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  }
  benchmark::RegisterBenchmark("traced/MainMenuIdle",
                               [](benchmark::State& state) { pluginFrames(state, kScenarios[0], true); })
      ->Unit(benchmark::kNanosecond)
      ->Repetitions(kRepetitions)
      ->DisplayAggregatesOnly(true);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  removeGameDirs();
  return 0;
}
