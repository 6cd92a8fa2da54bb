// torvane-sim's entry: the usage text (the one reference of the command),
// the options that run, play and web share and their one parser, the run
// command, and the table of subcommands that hands the rest to play/, web/
// and chaos/.
//
// Exit status: 0 done, 1 the plug-in broke the host protocol, 2 a bad
// option, script, preset file or plug-in, 3 the stand-in itself failed.
// Every message starts with "torvane-sim: ", so it can be told from the
// plug-in's own output and searched for in a log.
#if defined(_WIN32)
#include <io.h>  // isatty
#else
#include <unistd.h>  // isatty
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "sim/counting/allocations.h"
#include "sim/drive/hostility.h"
#include "sim/drive/numbers.h"
#include "sim/drive/scenario_script.h"
#include "sim/drive/screenshot_script.h"
#include "sim/drive/session.h"
#include "sim/game/vehicle_json.h"
#include "sim/tool/chaos/chaos.h"
#include "sim/tool/play/play.h"
#include "sim/tool/pretty.h"
#include "sim/tool/web/web.h"

namespace {

constexpr int kExitProtocol = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInternal = 3;

const char* const kUsage =
    "usage: torvane-sim run [options] SCRIPT\n"
    "       torvane-sim play [options]\n"
    "       torvane-sim web [options] [--port N]\n"
    "       torvane-sim chaos [--seed N] [--frames N] [--out DIR] [--plugin PATH] [--saved-setups] [--pad] | --replay FILE\n"
    "       torvane-sim --help | --version\n"
    "\n"
    "run plays SCRIPT (- for standard input) against the plug-in and prints one JSON line per dump.\n"
    "play runs it live in the terminal: F4 or m menu, arrows move, Enter select,\n"
    "Backspace back, digits are keypad digits, v leaves or enters the vehicle, q quits;\n"
    "with [extras] controller=1, capitals play the pad: IJKL the D-pad, A, B, O RB+D-pad right.\n"
    "web runs it live in a browser: it serves the page on 127.0.0.1, port N (default 8765,\n"
    "0 any free port), painting frames at the --display size; it prints its address and\n"
    "stops on Ctrl-C.\n"
    "\n"
    "options:\n"
    "  --game-dir DIR      working directory of the game, where TorvaneConfig.ini is read (default: .)\n"
    "  --vehicle PRESET    the vehicle the player sits in at the start, or none (default: default)\n"
    "  --vehicles FILE     more vehicle presets, from a JSON preset file\n"
    "  --resolution WxH    the screen size the game reports, in pixels (default: 1280x720)\n"
    "  --display WxH       the size of pictures: screenshot and --screenshots (default: 1920x1080)\n"
    "  --fps N             frames per second of the virtual clock (default: 60)\n"
    "  --start-tick MS     tick count at the start, decimal or 0x (default: 100000)\n"
    "  --plate-styles N    how many plate styles the game has (default: 13)\n"
    "  --hostile LIST      the game answers as a broken one: zero-resolution, zero-line-count,\n"
    "                      new-handle-every-frame, missed-releases, plate-styles=N (any count),\n"
    "                      comma-separated\n"
    "  --trace FILE        write every native call to FILE, one JSON line each\n"
    "  --plugin PATH       the plug-in to load (default: the built Torvane)\n"
    "  --pretty            print each dump as the screen a player sees, not JSON\n"
    "  --screenshots DIR   also save each dump's frame as DIR/dump-001.png, dump-002.png, ...\n"
    "  --stats             at the end, print frames, frames per second, native calls and allocations\n"
    "                      per frame to standard error\n"
    "  --help              this text\n"
    "  --version           the version\n"
    "\n"
    "script commands, one a line, # starts a comment:\n"
    "  down KEY, up KEY, tap KEY, hold KEY DURATION, wait DURATION,\n"
    "  pad tap BUTTONS, pad hold BUTTONS DURATION, pad down BUTTONS, pad up BUTTONS\n"
    "  (the game pad, sampled by the game once a frame),\n"
    "  leave, enter, enter PRESET, dead on|off, arrest on|off, dump,\n"
    "  screenshot FILE.png [WxH+X+Y] (the last frame as a picture, whole or a region),\n"
    "  repeat N COMMAND; COMMAND; ... (the commands, N times over)\n"
    "  KEY: F4, NUMPAD5, A, RETURN, ... or a number (115, 0x73); DURATION: 250ms or 15f\n"
    "  BUTTONS: one of A, B, X, Y, LB, RB, LT, RT, DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT,\n"
    "  START, BACK, or several joined by + (RB+DPAD_RIGHT)\n"
    "\n"
    "exit status: 0 done, 1 the plug-in broke the host protocol, 2 a bad option, script,\n"
    "preset file or plug-in, 3 the stand-in itself failed\n";

const char* const kTryHelp = "Try 'torvane-sim --help'.\n";

// A bad command line: one line, then the hint where the help is, rather than
// the whole help burying the line that matters.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file the user named cannot be used (a script, a preset file, a folder,
// the plug-in); the message names the file and why.
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Why the last failed open failed, as the system says it.
std::string reason(int error) { return std::generic_category().message(error != 0 ? error : ENOENT); }

struct RunOptions {
  sim::SessionOptions session;
  std::string vehiclesFile;
  std::string traceFile;
  std::string script;
  bool pretty = false;
  std::string screenshotDir;  // absolute; empty: no pictures of the dumps
  bool stats = false;
};

std::uint64_t optionNumber(const std::string& option, const std::string& text, std::uint64_t max) {
  const std::optional<std::uint64_t> value = sim::parseNumber(text, max);
  if (!value) throw UsageError(option + ": expected a number up to " + std::to_string(max) + ", not \"" + text + "\"");
  return *value;
}

int positive(const std::string& option, const std::string& text) {
  auto value = optionNumber(option, text, 1000000);
  if (value == 0) throw UsageError(option + ": must be above 0");
  return static_cast<int>(value);
}

// "WxH", both positive.
void size(const std::string& option, const std::string& text, int& width, int& height) {
  std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) throw UsageError(option + ": expected WxH such as 1280x720, not \"" + text + "\"");
  width = positive(option, text.substr(0, x));
  height = positive(option, text.substr(x + 1));
}

// One option: its name, whether it takes a value, and what it sets.
struct OptionSpec {
  const char* name;
  bool takesValue;
  std::function<void(RunOptions&, const std::string&)> apply;
};

const std::vector<OptionSpec>& runOptions() {
  static const std::vector<OptionSpec> specs = {
      {"--game-dir", true, [](RunOptions& o, const std::string& v) { o.session.gameDir = v; }},
      {"--vehicle", true, [](RunOptions& o, const std::string& v) { o.session.vehicle = v; }},
      {"--vehicles", true, [](RunOptions& o, const std::string& v) { o.vehiclesFile = v; }},
      {"--resolution", true,
       [](RunOptions& o, const std::string& v) {
         size("--resolution", v, o.session.width, o.session.height);
       }},
      {"--display", true,
       [](RunOptions& o, const std::string& v) {
         size("--display", v, o.session.displayWidth, o.session.displayHeight);
       }},
      {"--fps", true, [](RunOptions& o, const std::string& v) { o.session.fps = positive("--fps", v); }},
      {"--start-tick", true,
       [](RunOptions& o, const std::string& v) {
         o.session.startTick = static_cast<std::uint32_t>(optionNumber("--start-tick", v, 0xFFFFFFFFull));
       }},
      {"--plate-styles", true,
       [](RunOptions& o, const std::string& v) {
         o.session.plateStyles = static_cast<int>(optionNumber("--plate-styles", v, 1000000));
       }},
      {"--hostile", true,
       [](RunOptions& o, const std::string& v) {
         try {
           sim::parseHostility(v, o.session.hostile, o.session.plateStyles);
         } catch (const std::invalid_argument& error) {
           throw UsageError(std::string("--hostile: ") + error.what());
         }
       }},
      {"--trace", true, [](RunOptions& o, const std::string& v) { o.traceFile = v; }},
      {"--plugin", true, [](RunOptions& o, const std::string& v) { o.session.pluginPath = v; }},
      {"--pretty", false, [](RunOptions& o, const std::string&) { o.pretty = true; }},
      {"--stats", false, [](RunOptions& o, const std::string&) { o.stats = true; }},
      // Absolute now: the session runs in the game folder.
      {"--screenshots", true,
       [](RunOptions& o, const std::string& v) { o.screenshotDir = std::filesystem::absolute(v).string(); }},
  };
  return specs;
}

// Options as "--name value" or "--name=value", before or after the script;
// everything after "--" is the script. Only run takes a script; `command`
// names the one whose options these are.
RunOptions parseRunOptions(const std::vector<std::string>& args, const std::string& command) {
  const bool wantScript = command == "run";
  RunOptions options;
  options.session.pluginPath = TORVANE_PLUGIN_DEFAULT;
  std::vector<std::string> scripts;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      scripts.insert(scripts.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    // "-" alone is standard input; any other word with a dash is an option.
    if (arg == "-" || arg.empty() || arg[0] != '-') {
      scripts.push_back(arg);
      continue;
    }
    if (arg.rfind("--", 0) != 0) throw UsageError("unknown option " + arg);
    std::string name = arg.substr(0, arg.find('='));
    const OptionSpec* option = nullptr;
    for (const OptionSpec& candidate : runOptions())
      if (name == candidate.name) option = &candidate;
    if (option == nullptr) throw UsageError("unknown option " + name);
    std::string value;
    if (arg.find('=') != std::string::npos) {
      if (!option->takesValue) throw UsageError(name + " takes no value");
      value = arg.substr(arg.find('=') + 1);
    } else if (option->takesValue) {
      if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
      value = args[++i];
    }
    option->apply(options, value);
  }
  if (!wantScript && !scripts.empty()) throw UsageError(command + " takes no SCRIPT, only options");
  if (wantScript && scripts.empty()) throw UsageError("run needs a SCRIPT (a file, or - for standard input)");
  if (scripts.size() > 1) throw UsageError("give exactly one SCRIPT, not " + std::to_string(scripts.size()));
  if (!scripts.empty()) options.script = scripts.front();
  return options;
}

// What a run cost, measured around the script alone (not the loading):
// processor time, so that other work on the machine does not count.
class RunStats {
 public:
  explicit RunStats(const sim::Session& session)
      : session_(session),
        frames_(session.host().frame()),
        calls_(session.host().nativeCalls()),
        allocations_(sim::allocationCounts().total()),
        start_(std::clock()) {}

  void print(std::FILE* out) const {
    const double seconds = static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC;
    const std::uint64_t frames = session_.host().frame() - frames_;
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0.0;
    std::fprintf(out, "frames: %llu\n", static_cast<unsigned long long>(frames));
    std::fprintf(out, "frames per second: %.0f (processor time %.3f s)\n",
                 seconds > 0 ? static_cast<double>(frames) / seconds : 0.0, seconds);
    std::fprintf(out, "native calls per frame: %.2f\n",
                 static_cast<double>(session_.host().nativeCalls() - calls_) * perFrame);
    std::fprintf(out, "allocations per frame: %.4f\n",
                 static_cast<double>(sim::allocationCounts().total() - allocations_) * perFrame);
  }

 private:
  const sim::Session& session_;
  std::uint64_t frames_;
  std::uint64_t calls_;
  std::uint64_t allocations_;
  std::clock_t start_;
};

void loadPresets(RunOptions& options) {
  try {
    if (!options.vehiclesFile.empty()) options.session.presets = sim::loadPresetFile(options.vehiclesFile);
  } catch (const sim::PresetFileError& error) {
    throw InputError(error.what());
  }
}

void openTrace(const RunOptions& options, std::ofstream& trace) {
  if (options.traceFile.empty()) return;
  errno = 0;
  trace.open(options.traceFile, std::ios::trunc);
  if (!trace) throw InputError("--trace: cannot write " + options.traceFile + ": " + reason(errno));
}

int run(const std::vector<std::string>& args) {
  RunOptions options = parseRunOptions(args, "run");
  loadPresets(options);
  if (options.session.vehicle != "none" && options.session.presets.count(options.session.vehicle) == 0)
    throw UsageError("--vehicle: unknown preset \"" + options.session.vehicle + "\"");

  sim::Scenario scenario;
  try {
    scenario = sim::Scenario::load(options.script, options.session.presets);
  } catch (const sim::ScriptError& error) {
    throw InputError(error.what());
  }

  std::ofstream trace;
  openTrace(options, trace);
  if (trace.is_open()) options.session.trace = &trace;

  std::unique_ptr<sim::ScenarioOutput> output;
  if (options.pretty)
    output = std::make_unique<sim::ScreenPrinter>(std::cout);
  else
    output = std::make_unique<sim::JsonLinesOutput>(std::cout);

  std::unique_ptr<sim::Session> session;
  try {
    session = std::make_unique<sim::Session>(options.session);
  } catch (const std::exception& error) {
    throw InputError(error.what());
  }
  if (!options.screenshotDir.empty()) {
    try {
      output = std::make_unique<sim::ScreenshotEveryDump>(std::move(output), *session, options.screenshotDir);
    } catch (const std::runtime_error& error) {
      throw InputError(std::string("--screenshots: ") + error.what());
    }
  }
  const RunStats stats(*session);
  try {
    scenario.run(*session, *output);
    if (options.stats) {
      std::cout.flush();
      stats.print(stderr);
    }
  } catch (const sim::ScriptError& error) {
    std::cout.flush();
    throw InputError(error.what());
  } catch (const sim::ProtocolFailure& error) {
    std::cout.flush();
    std::cerr << "torvane-sim: " << error.what() << '\n';
    return kExitProtocol;
  }
  std::cout.flush();
  return 0;
}

// The live session; the options are run's, without a script.
int play(const std::vector<std::string>& args) {
  RunOptions options = parseRunOptions(args, "play");
  loadPresets(options);
  std::ofstream trace;
  openTrace(options, trace);
  if (trace.is_open()) options.session.trace = &trace;
  return sim::play(options.session, std::cerr);
}

// The live session in a browser; the options are play's, and --port.
int web(const std::vector<std::string>& args) {
  sim::WebOptions webOptions;
  webOptions.root = TORVANE_WEB_ROOT;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (args[i] == "--port" || args[i].rfind("--port=", 0) == 0) {
      std::string value;
      if (args[i] != "--port") value = args[i].substr(7);
      else if (i + 1 < args.size()) value = args[++i];
      else throw UsageError("--port needs a value");
      webOptions.port = static_cast<int>(optionNumber("--port", value, 65535));
      continue;
    }
    rest.push_back(args[i]);
  }
  RunOptions options = parseRunOptions(rest, "web");
  loadPresets(options);
  std::ofstream trace;
  openTrace(options, trace);
  if (trace.is_open()) options.session.trace = &trace;
  return sim::web(options.session, webOptions, std::cout, std::cerr);
}

// Seeded random sessions, checked as they run (sim/tool/chaos/chaos.h).
int chaos(const std::vector<std::string>& args) {
  return sim::chaosCommand(args, TORVANE_PLUGIN_DEFAULT, std::cout, std::cerr, isatty(fileno(stderr)) != 0);
}

// Subcommands by name.
struct Subcommand {
  const char* name;
  int (*main)(const std::vector<std::string>& args);
};

const Subcommand kSubcommands[] = {
    {"run", run},
    {"play", play},
    {"web", web},
    {"chaos", chaos},
};

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "torvane-sim " << TORVANE_VERSION << "\n";
      return 0;
    }
    if (arg == "--") break;
  }
  std::string commands;
  for (const Subcommand& sub : kSubcommands) commands += (commands.empty() ? "" : ", ") + std::string(sub.name);
  if (args.empty()) {
    std::cerr << "torvane-sim: no command given (" << commands << ")\n" << kTryHelp;
    return kExitUsage;
  }
  for (const Subcommand& sub : kSubcommands) {
    if (args[0] != sub.name) continue;
    try {
      return sub.main(std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const UsageError& error) {
      std::cerr << "torvane-sim: " << error.what() << '\n' << kTryHelp;
      return kExitUsage;
    } catch (const InputError& error) {
      std::cerr << "torvane-sim: " << error.what() << '\n';
      return kExitUsage;
    } catch (const std::exception& error) {
      // Whatever gets here is the stand-in's own failure, not the plug-in's.
      std::cerr << "torvane-sim: internal error: " << error.what() << '\n';
      return kExitInternal;
    }
  }
  std::cerr << "torvane-sim: unknown command \"" << args[0] << "\" (" << commands << ")\n" << kTryHelp;
  return kExitUsage;
}
