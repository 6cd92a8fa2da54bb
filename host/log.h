// Torvane.log, beside TorvaneConfig.ini: what a player or a helper needs to
// tell what happened, written only with [extras] log=1. It says when the
// plug-in starts (with its version) and unloads, what it read from the
// configuration and what it did not understand there, and each error of the
// files it writes (saved setups, settings). Never written without the key.
//
// Bounded: a log past kLogRestart when the plug-in starts is begun afresh,
// and a run stops adding to it at kLogLimit, with one line saying so. Lines
// end in CR LF, for Notepad, on every build, and start with the tick count.
#pragma once

#include <cstddef>
#include <string>

constexpr const char* kLogFileName = "Torvane.log";
constexpr std::size_t kLogLimit = 64 * 1024;
constexpr std::size_t kLogRestart = 60 * 1024;

// At script start, once the configuration is read, with [extras] log, and
// again when Settings turns it over: off, the run writes nothing more; on,
// begins the run's part of the log with the version.
void startLog(bool on);

// Adds a line to the log; nothing when the log is off, full, or could not be
// written (a log that fails says nothing: it is no one's business in game).
void logLine(const std::string& text);

// At unload: the last line of the run. Nothing when the log is off.
void stopLog();
