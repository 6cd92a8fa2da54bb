// libFuzzer target: our INI reader (the Windows build's) against inih on the
// same bytes. Both must agree on whether the file loaded, on its first bad
// line and on all seven bindings; a difference aborts with the two readings.
//
//   build/fuzz/tests/fuzz/ini-fuzz -runs=1000000 CORPUS_DIR tests/fuzz/ini-corpus
#include <INIReader.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/ini_file.h"
#include "tests/ini_cases.h"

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
  return 0;
}
