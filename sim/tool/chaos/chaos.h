// Chaos sessions: seeded random play against the plug-in, checked as it runs.
//
// Each session starts from a freshly loaded plug-in with a random
// configuration file (or none), a random frame rate and start tick, vehicles
// with adversarial answers and a game that may answer as a broken one would.
// It plays random scenario commands (every configured key and odd codes, taps,
// long holds, leaving, entering, other vehicles, death, arrest) and checks:
//   - no protocol error;
//   - leaving a choice menu, by back or by getting out, puts the committed
//     choice back on the vehicle wherever the game accepts it;
//   - every TorvaneConfig.ini that Settings saves loads back (the plug-in
//     loaded afresh) to the settings and keys the session showed when it
//     saved, and keeps every comment and foreign line; the log stays within
//     its bound;
//   - after every key is let go and the player sits in a sane car, the menu
//     key closes what is open and then opens the main menu.
// A session is determined by its seed. A fault is cut down to the commands
// that still show it and written as a scenario script that replays it.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/game/game.h"

namespace sim {

// Everything a session starts from besides its commands.
struct ChaosSetup {
  std::uint64_t seed = 0;
  std::optional<std::string> config;  // TorvaneConfig.ini's text; none: no file
  std::string presets;                // a preset file's text: the adversarial vehicles
  std::string vehicle = "default";    // sat in at the start, or "none"
  int fps = 60;
  std::uint32_t startTick = 100000;
  int plateStyles = 13;
  Hostility hostile;
  bool pad = false;  // [extras] controller=1 is on, and the session presses pad buttons too
};

struct ChaosFault {
  std::string check;    // which invariant: "protocol", "restore", "mark", "car", "settings", "log", "recovery"
  std::string message;  // what was seen
};

struct ChaosResult {
  std::optional<ChaosFault> fault;
  std::size_t faultStep = 0;    // commands run up to and including the fault
  std::uint64_t frames = 0;
  int restoreChecks = 0;        // choice menus left where the game accepts the choice
  bool wroteSetups = false;     // the session left a TorvaneSetups.ini in its game folder
  int settingsSaves = 0;        // Save Settings seen to succeed
  int settingsReadBacks = 0;    // of those, saved files loaded afresh and walked
};

// The setup and commands of the session with this seed; `frames` is about how
// many frames the commands take.
// savedSetups: every configuration turns [extras] saved_setups on; pad:
// [extras] controller, and the session presses pad buttons too.
ChaosSetup chaosSetup(std::uint64_t seed, bool savedSetups = false, bool pad = false);
std::vector<std::string> chaosCommands(const ChaosSetup& setup, std::uint64_t frames);

// Plays the commands on a fresh plug-in in a fresh game folder, then the
// recovery check. Throws std::runtime_error when the session cannot start.
ChaosResult runChaos(const ChaosSetup& setup, const std::vector<std::string>& commands, const std::string& pluginPath);

// The fewest commands, in order, that still show a fault of the same check.
std::vector<std::string> shrinkChaos(const ChaosSetup& setup, std::vector<std::string> commands,
                                     const std::string& check, const std::string& pluginPath);

// Writes DIR/TorvaneConfig.ini (when the setup has one), DIR/vehicles.json and
// DIR/replay.tvs, whose header records the setup; returns the script's path.
std::string writeChaosReplay(const std::string& dir, const ChaosSetup& setup, const std::vector<std::string>& commands,
                             const ChaosFault& fault);
// Reads a replay written by writeChaosReplay: its setup and commands. Throws
// std::runtime_error with "FILE:LINE: message" for a file it cannot use.
void readChaosReplay(const std::string& path, ChaosSetup& setup, std::vector<std::string>& commands);

// torvane-sim chaos with its arguments; returns the exit status. With
// `progress`, a long run shows how far it is on `errors`: meant for a
// terminal, and off for output that goes to a file or a pipe.
int chaosCommand(const std::vector<std::string>& args, const std::string& defaultPlugin, std::ostream& out,
                 std::ostream& errors, bool progress = false);

} // namespace sim
