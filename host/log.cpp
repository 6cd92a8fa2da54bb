// Torvane.log, appended through the file store, a line at a time.
#include "host/log.h"

#include "host/file_store.h"
#include "host/host_api.h"
#include "host/version.h"

namespace {

// The run's state, the script fibre's: set by startLog, reset by stopLog.
bool logging = false;     // the log was on at start, and nothing failed since
std::size_t logSize = 0;  // the file's bytes as far as this run knows them

void append(const std::string& text)
{
  std::string reason;
  if (!appendToFile(kLogFileName, text, reason)) logging = false;
  logSize += text.size();
}

std::string stamped(const std::string& text) { return std::to_string(GetTickCount()) + " ms: " + text + "\r\n"; }

} // namespace

void startLog(bool on)
{
  logging = on;
  logSize = 0;
  if (!logging) return;
  std::string bytes, reason;
  switch (readWholeFile(kLogFileName, kLogRestart, bytes, reason)) {
    case FileRead::ok: logSize = bytes.size(); break;
    case FileRead::missing: break;
    case FileRead::tooLarge:
      // Begun afresh: the old lines go, as a player clearing it would.
      if (!removeFile(kLogFileName, reason)) logging = false;
      break;
    case FileRead::failed: logging = false; break;
  }
  logLine(std::string("Torvane ") + kTorvaneVersion + " started");
}

void logLine(const std::string& text)
{
  if (!logging) return;
  const std::string line = stamped(text);
  if (logSize + line.size() > kLogLimit) {
    append(stamped(std::string(kLogFileName) + " is full: nothing more is written until the game starts its scripts again"));
    logging = false;
    return;
  }
  append(line);
}

void stopLog()
{
  logLine("Torvane unloaded");
  logging = false;
}
