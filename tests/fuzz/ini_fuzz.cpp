// libFuzzer target: our INI reader (the Windows build's) against inih on the
// same bytes. Both must agree on whether the file loaded, on its first bad
// line and on all seven bindings; a difference aborts with the two readings.
//
// The same bytes as TorvaneSetups.ini: saving or deleting any slot must
// leave every other slot reading as before, a saved slot must read back as
// the setup saved, and saving then deleting a slot must leave what deleting
// alone leaves (no byte of another section moves).
//
// The same bytes as TorvaneConfig.ini saved by Settings: the keys set read
// back through inih as set, and the other bindings as before.
//
//   build/fuzz/tests/fuzz/ini-fuzz -runs=1000000 CORPUS_DIR tests/fuzz/ini-corpus
#include <INIReader.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/ini_file.h"
#include "host/ini_lines.h"
#include "tests/ini_cases.h"
#include "tuning/setups_file.h"

namespace {

using ini_cases::Binding;
using ini_cases::kBindings;

// Both readers take a file name, so each input goes through a file: in
// memory where the machine has /dev/shm.
const std::string& inputPath()
{
  static const std::string path = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                  "/torvane-ini-fuzz-" + std::to_string(getpid()) + ".ini";
  return path;
}

std::string reading(int parseError, const long (&values)[7])
{
  std::string text = "parseError " + std::to_string(parseError) + ", bindings";
  for (long v : values) text += " " + std::to_string(v);
  return text;
}

[[noreturn]] void setupsFault(const char* what, int slot)
{
  std::fprintf(stderr, "setups file: %s (slot %d)\n", what, slot + 1);
  std::abort();
}

// A setup with something in every field that a file can hold.
Setup probeSetup()
{
  Setup setup;
  setup.model = "Elegy RH8";
  for (std::size_t i = 0; i < setup.mods.size(); ++i) setup.mods[i] = static_cast<int>(i) - 1;
  setup.turbo = 1;
  setup.xenon = 1;
  setup.wheelCategory = -7;
  setup.windowTint = 3;
  setup.livery = 2;
  setup.plateStyle = 12;
  setup.plateText = " A;B\"= ";
  setup.primaryColour = {2147483647, -2147483647 - 1, 0};
  setup.underglowLeft = 1;
  setup.underglowColour = {1, 2, 3};
  return setup;
}

bool sameReading(const SetupSlot& a, const SetupSlot& b)
{
  return a.state == b.state && (a.state != SlotState::saved || a.setup == b.setup);
}

void checkSetups(const std::string& bytes)
{
  static const Setup probe = probeSetup();
  const SetupSlots before = readSetups(bytes);
  for (int n = 0; n < kSetupSlots; ++n) {
    const std::string saved = withSlot(bytes, n, &probe);
    const std::string deleted = withSlot(bytes, n, nullptr);
    const SetupSlots afterSave = readSetups(saved), afterDelete = readSetups(deleted);
    if (afterSave[n].state != SlotState::saved || afterSave[n].setup != probe) setupsFault("the saved slot reads otherwise", n);
    if (afterDelete[n].state != SlotState::empty) setupsFault("the deleted slot is not empty", n);
    for (int m = 0; m < kSetupSlots; ++m) {
      if (m == n) continue;
      if (!sameReading(before[m], afterSave[m])) setupsFault("a save changed another slot", m);
      if (!sameReading(before[m], afterDelete[m])) setupsFault("a delete changed another slot", m);
    }
    if (before[n].state != SlotState::empty && withSlot(saved, n, nullptr) != deleted)
      setupsFault("saving then deleting moved other bytes", n);
  }
}

void checkSettings(const std::string& bytes, const long (&before)[7])
{
  static const std::vector<IniSetting> settings = {
      {"config", "menu_key", "116"}, {"extras", "menu_x", "120"}, {"extras", "all_parts", "1"}};
  const std::string saved = withIniSettings(bytes, settings);
  FILE* file = std::fopen(inputPath().c_str(), "wb");
  if (!file) std::abort();
  std::fwrite(saved.data(), 1, saved.size(), file);
  std::fclose(file);
  const INIReader reader(inputPath());
  const std::string allParts = reader.Get("extras", "all_parts", "");
  bool same = reader.GetInteger("config", "menu_key", 0) == 116 && reader.GetInteger("extras", "menu_x", 0) == 120 &&
              allParts.substr(0, allParts.find('\n')) == "1";
  for (int i = 1; i < 7; ++i) same = same && reader.GetInteger("config", kBindings[i].key, kBindings[i].defaultValue) == before[i];
  if (!same) {
    std::fprintf(stderr, "settings saved read back otherwise\n");
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FILE* file = std::fopen(inputPath().c_str(), "wb");
  if (!file) std::abort();
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

  long theirs[7], ours[7];
  const INIReader reader(inputPath());
  IniFile* ini = openIni(inputPath().c_str());
  for (int i = 0; i < 7; ++i) {
    theirs[i] = reader.GetInteger("config", kBindings[i].key, kBindings[i].defaultValue);
    ours[i] = iniInteger(ini, "config", kBindings[i].key, kBindings[i].defaultValue);
  }
  const std::string inih = reading(reader.ParseError(), theirs), own = reading(iniParseError(ini), ours);
  closeIni(ini);
  if (inih != own) {
    std::fprintf(stderr, "the readers differ:\n  inih: %s\n  ours: %s\n", inih.c_str(), own.c_str());
    std::abort();
  }
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  checkSetups(bytes);
  checkSettings(bytes, theirs);
  return 0;
}
