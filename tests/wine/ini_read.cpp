// ini-read: the configuration reader of one build over a corpus of INI
// files, so that the Windows build's reader, run under Wine, can be held to
// the Linux build's.
//
//   ini-read DIR                     one line per file of DIR, in name order:
//                                    "NAME PARSE_ERROR MENU SELECT UP DOWN LEFT RIGHT BACK"
//   ini-read --corpus DIR SEEDS N    (Linux) writes DIR: the seed files and N files mutated from them
//   ini-read --compare DIR WINDOWS   (Linux) reads DIR here and checks the Windows build's lines
//   ini-read --setups DIR            each file of DIR read as TorvaneSetups.ini, through the
//                                    build's own file store: one line per file and slot,
//                                    which the two builds must print alike, byte for byte
//
// The comparison allows exactly the differences listed in kExpectedDifferences,
// the ways the Windows C runtime reads a file differently; any other
// difference fails, with the file's bytes.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/config.h"
#include "host/file_store.h"
#include "host/ini_file.h"
#include "tuning/setups_file.h"
#include "tests/ini_cases.h"

#if defined(TORVANE_INI_COMPARE)
#include <INIReader.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

using ini_cases::Binding;
using ini_cases::kBindings;

std::vector<fs::path> filesOf(const fs::path& dir)
{
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// What the plug-in takes from a file: the parse result and the seven codes it
// stores (keyCodeOf: the reader's long, held to the 32-bit range as on Windows).
std::string readingLine(int parseError, const std::vector<long>& values)
{
  std::string line = std::to_string(parseError);
  for (long v : values) line += " " + std::to_string(keyCodeOf(v));
  return line;
}

int readDir(const fs::path& dir)
{
  for (const fs::path& file : filesOf(dir)) {
    IniFile* ini = openIni(file.string().c_str());
    std::vector<long> values;
    for (const Binding& b : kBindings) values.push_back(iniInteger(ini, "config", b.key, b.defaultValue));
    std::printf("%s %s\n", file.filename().string().c_str(), readingLine(iniParseError(ini), values).c_str());
    closeIni(ini);
  }
  return 0;
}

// The slots of each file as the plug-in reads them: the setup a saved slot
// holds (as it would be written back), or what makes a slot unreadable.
int readSetupsDir(const fs::path& dir)
{
  for (const fs::path& file : filesOf(dir)) {
    std::string bytes, reason;
    const FileRead read = readWholeFile(file.string().c_str(), kSetupsFileLimit, bytes, reason);
    std::printf("%s read %d\n", file.filename().string().c_str(), static_cast<int>(read));
    const SetupSlots slots = readSetups(bytes);
    for (int n = 0; n < kSetupSlots; ++n) {
      const SetupSlot& slot = slots[static_cast<std::size_t>(n)];
      if (slot.state == SlotState::saved)
        std::printf("  %d %s\n", n + 1, ini_cases::escapedBytes(setupSection(n, slot.setup, "|")).c_str());
      else if (slot.state == SlotState::unreadable)
        std::printf("  %d unreadable %s\n", n + 1, ini_cases::escapedBytes(slot.problem).c_str());
    }
  }
  return 0;
}

#if defined(TORVANE_INI_COMPARE)

std::string readBytes(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// [SECTION] Corpus

// Mutated configuration files, from a fixed generator (ini_cases.h).
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}
  std::uint32_t below(std::uint32_t n) { return random_.below(n); }
  std::string mutate(std::string bytes)
  {
    // Pieces that mean something to the syntax, the number conversion or a
    // text-mode read: ^Z, CR LF, 0x without digits, numbers past 32 bits.
    static const std::vector<std::string> tokens = {
        "[config]", "[CONFIG]", "[other]", "menu_key", "up_key", "back_key", "=", ":", ";", " ;", "#", " ", "\t",
        "\r", "\n", "\r\n", "\n  ", "0x", "0X", "0x ", "0xg", "-0x", "0", "7", "08", "-", "+", "115", "0x70", "0163",
        "4294967411", "2147483648", "-2147483649", "99999999999999999999", "\x1A", std::string(1, '\0'), "\xFF", "F4",
        "\n[config]\nmenu_key=", "\r\n[config]\r\nmenu_key=0x",
    };
    const int steps = 1 + static_cast<int>(below(5));
    for (int n = 0; n < steps; ++n) {
      const std::size_t at = bytes.empty() ? 0 : below(static_cast<std::uint32_t>(bytes.size() + 1));
      switch (below(5)) {
        case 0:
        case 1: bytes.insert(at, tokens[below(static_cast<std::uint32_t>(tokens.size()))]); break;
        case 2:
          if (!bytes.empty()) bytes.erase(std::min(at, bytes.size() - 1), 1 + below(8));
          break;
        case 3:
          // Runs long enough to cross the 199-byte pieces lines are read in.
          bytes.insert(at, std::string(150 + below(120), " x;=\t"[below(5)]));
          break;
        default: {
          // CR LF for every line break: a file saved on Windows.
          std::string crlf;
          for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
          bytes = crlf;
          break;
        }
      }
    }
    return bytes;
  }

 private:
  ini_cases::Generator random_;
};

int makeCorpus(const fs::path& dir, const fs::path& seedDir, int count)
{
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<std::string> seeds;
  for (const fs::path& seed : filesOf(seedDir)) {
    seeds.push_back(readBytes(seed));
    writeBytes(dir / ("seed-" + seed.filename().string()), seeds.back());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "ini-read: no seed files in %s\n", seedDir.string().c_str());
    return 2;
  }
  Mutator mutator(0x57696E65494E49ull);
  for (int n = 0; n < count; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "mutant-%05d.ini", n);
    writeBytes(dir / name, mutator.mutate(seeds[static_cast<std::size_t>(n) % seeds.size()]));
  }
  std::printf("ini-read: %zu seeds and %d mutants in %s\n", seeds.size(), count, dir.string().c_str());
  return 0;
}

// [SECTION] Comparison

// How the Windows build reads a file differently from the Linux build. Each
// entry rewrites the file's bytes before the Linux reader reads them, or
// changes how a value converts; together they must turn every Linux reading
// into the Windows one. Delete an entry once both builds read alike.
struct Conversion {
  bool bare0xIsNoNumber = false;  // "0x" with no hex digit converts nothing
};
struct ExpectedDifference {
  const char* what;
  std::function<void(std::string& bytes, Conversion& conversion)> apply;
};

const std::vector<ExpectedDifference>& expectedDifferences()
{
  static const std::vector<ExpectedDifference> list = {
      {"a ^Z byte ends the file (text mode)",
       [](std::string& bytes, Conversion&) { bytes = bytes.substr(0, bytes.find('\x1A')); }},
      {"CR LF becomes LF before the reader splits lines into 199-byte pieces, so a parse error's line moves",
       [](std::string& bytes, Conversion&) {
         std::string lf;
         for (std::size_t i = 0; i < bytes.size(); ++i)
           if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) lf += bytes[i];
         bytes = lf;
       }},
      {"0x with no hexadecimal digit after it converts nothing: the default",
       [](std::string&, Conversion& c) { c.bare0xIsNoNumber = true; }},
  };
  return list;
}

// GetInteger as inih writes it (strtol, base 0, the default when nothing
// converts), with the conversion's changes.
long convert(const std::string& text, long defaultValue, const Conversion& conversion)
{
  const char* value = text.c_str();
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(value, &end, 0);
  if (end <= value) return defaultValue;
  if (conversion.bare0xIsNoNumber) {
    const char* p = value;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '+' || *p == '-') ++p;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && !std::isxdigit(static_cast<unsigned char>(p[2])))
      return defaultValue;
  }
  return n;
}

std::string linuxReading(const std::string& bytes, const Conversion& conversion)
{
  // Through a file, as the plug-in reads: a NUL byte ends no file.
  static const fs::path scratch = fs::temp_directory_path() / ("ini-read-" + std::to_string(::getpid()) + ".ini");
  writeBytes(scratch, bytes);
  const INIReader reader(scratch.string());
  std::vector<long> values;
  for (const Binding& b : kBindings) {
    // Get gives "" for a missing key, which converts to the default.
    values.push_back(convert(reader.Get("config", b.key, ""), b.defaultValue, conversion));
  }
  return readingLine(reader.ParseError(), values);
}

int compare(const fs::path& dir, const fs::path& windowsOutput)
{
  std::map<std::string, std::string> windows;
  std::ifstream in(windowsOutput, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // the Windows C runtime's line ends
    const std::size_t space = line.find(' ');
    if (space != std::string::npos) windows[line.substr(0, space)] = line.substr(space + 1);
  }
  int same = 0, explained = 0, failures = 0;
  std::map<std::string, int> explainedBy;
  for (const fs::path& file : filesOf(dir)) {
    const std::string name = file.filename().string(), bytes = readBytes(file);
    const auto found = windows.find(name);
    if (found == windows.end()) {
      std::printf("FAIL %s: the Windows build printed no reading\n", name.c_str());
      ++failures;
      continue;
    }
    const std::string& theirs = found->second;
    if (linuxReading(bytes, Conversion{}) == theirs) {
      ++same;
      continue;
    }
    std::string windowsBytes = bytes;
    Conversion windowsConversion;
    for (const ExpectedDifference& d : expectedDifferences()) d.apply(windowsBytes, windowsConversion);
    if (linuxReading(windowsBytes, windowsConversion) == theirs) {
      ++explained;
      // Which differences this file shows: those that change the reading alone.
      for (const ExpectedDifference& d : expectedDifferences()) {
        std::string alone = bytes;
        Conversion conversion;
        d.apply(alone, conversion);
        if (linuxReading(alone, conversion) != linuxReading(bytes, Conversion{})) ++explainedBy[d.what];
      }
      continue;
    }
    if (++failures <= 10)
      std::printf("FAIL %s \"%s\"\n  Linux:   %s\n  Windows: %s\n  expected from Windows: %s\n", name.c_str(),
                  ini_cases::escapedBytes(bytes).c_str(), linuxReading(bytes, Conversion{}).c_str(), theirs.c_str(),
                  linuxReading(windowsBytes, windowsConversion).c_str());
  }
  std::printf("ini-read: %d files read alike, %d differ as expected, %d differ otherwise\n", same, explained, failures);
  for (const auto& [what, count] : explainedBy) std::printf("  %5d  %s\n", count, what.c_str());
  return failures == 0 && same + explained > 0 ? 0 : 1;
}

#endif

} // namespace

int main(int argc, char** argv)
{
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0].rfind("--", 0) != 0) return readDir(args[0]);
  if (args.size() == 2 && args[0] == "--setups") return readSetupsDir(args[1]);
#if defined(TORVANE_INI_COMPARE)
  if (args.size() == 4 && args[0] == "--corpus") return makeCorpus(args[1], args[2], std::atoi(args[3].c_str()));
  if (args.size() == 3 && args[0] == "--compare") return compare(args[1], args[2]);
#endif
  std::fprintf(stderr, "usage: ini-read DIR | --setups DIR | --corpus DIR SEEDS N | --compare DIR WINDOWS_OUTPUT\n");
  return 2;
}
