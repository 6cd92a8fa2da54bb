// Our own INI reader (the one the Windows DLL uses) against the real inih,
// side by side on the same files: the configuration cases, then a few
// thousand files mutated from them with a fixed seed. Both must agree on
// whether the file loaded, on the first bad line, and on all seven bindings.
#include <gtest/gtest.h>

#include <INIReader.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/ini_file.h"
#include "tests/ini_cases.h"
#include "host/ini_lines.h"

namespace {

using ini_cases::Binding;
using ini_cases::kBindings;

struct Reading {
  int parseError;
  std::vector<long> values;
  bool operator==(const Reading& other) const { return parseError == other.parseError && values == other.values; }
};

Reading readWithInih(const std::string& path)
{
  const INIReader reader(path);
  Reading reading{reader.ParseError(), {}};
  for (const Binding& b : kBindings) reading.values.push_back(reader.GetInteger("config", b.key, b.defaultValue));
  return reading;
}

Reading readWithOurs(const std::string& path)
{
  IniFile* ini = openIni(path.c_str());
  Reading reading{iniParseError(ini), {}};
  for (const Binding& b : kBindings) reading.values.push_back(iniInteger(ini, "config", b.key, b.defaultValue));
  closeIni(ini);
  return reading;
}

std::string describe(const Reading& r)
{
  std::string text = "parseError " + std::to_string(r.parseError) + ", bindings";
  for (long v : r.values) text += " " + std::to_string(v);
  return text;
}

class IniFileTest : public ::testing::Test {
 protected:
  // The corpus writes thousands of files: in memory where the machine can.
  std::string path_ = (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm/") : ::testing::TempDir()) +
                      "torvane_ini_file_test_" + std::to_string(::getpid()) + ".ini";
  void TearDown() override { std::remove(path_.c_str()); }

  void write(const std::string& bytes)
  {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // Both readers on these bytes; true when they agree, else a failure that
  // shows the file. inih's reading is kept in `theirs`.
  ::testing::AssertionResult sameReading(const std::string& bytes, Reading* kept = nullptr)
  {
    write(bytes);
    const Reading theirs = readWithInih(path_);
    const Reading ours = readWithOurs(path_);
    if (kept) *kept = theirs;
    if (ours == theirs) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "file \"" << ini_cases::escapedBytes(bytes) << "\"\n  inih: " << describe(theirs)
                                         << "\n  ours: " << describe(ours);
  }
};

// The configuration cases, and the corners of the line syntax they touch.
const std::vector<std::string>& configurationCases()
{
  static const std::vector<std::string> cases = [] {
    std::string shipped;
    std::ifstream in(TORVANE_SOURCE_DIR "/TorvaneConfig.ini", std::ios::binary);
    shipped.assign(std::istreambuf_iterator<char>(in), {});
    return std::vector<std::string>{
        shipped,
        "",
        "[other]\nmenu_key=112\n",
        "menu_key=112\n",
        "[config]\nmenu_key=0x70\nselect_key=0163\nup_key=  +12  \ndown_key=-1\nleft_key=300\n",
        "[config]\nmenu_key=112 ; F1\nselect_key=112;not a comment\nup_key=0x\ndown_key=08\nleft_key=0x1G\n",
        "[config]\nmenu_key=F4\nselect_key=\nup_key= ; only a comment\nback_key=0X60\n",
        "[CONFIG]\nMenu_Key=112\n[Config]\nSELECT_KEY=7\n",
        "[config]\nup_key=1\nup_key=2\nUP_KEY=3\n",
        "[config]\nup_key=\nup_key=5\n",
        "[config]\nup_key=abc\nup_key=5\n",
        "[config]\nmenu_key=\n  112\n",
        "[config]\nmenu_key=\n  ; a comment, not a continuation\n  113\n",
        "[config]\nmenu_key=1\n  continued\n",
        "[config]\nmenu_key=\n  0x ; a comment kept in the value\n[extras]\ncontroller_open =\n  LB+RB ; both bumpers\n",
        "\xEF\xBB\xBF[config]\nmenu_key=112\n",
        "[config]\r\nmenu_key=112\r\nselect_key = 0x70 \r\n",
        "[config]\nthis line has no separator\nmenu_key=112\n[broken\nselect_key=5\n",
        "[ config ]\nmenu_key=112\n",
        "[config] ; remark\nmenu_key : 112\n",
        "[config]x\nmenu_key=112\n[other]\nselect_key=5\n[config\nup_key=7\n",
        "[config]\n=112\n:113\nmenu_key==114\n",
        "[config]\nmenu_key=99999999999999999999\nselect_key=-99999999999999999999\nup_key=4294967411\n",
        "[config]\n" + std::string(199, 'x') + "menu_key=112\n" + std::string(250, ' ') + "up_key=7\n",
        "[config]\n" + std::string(198, ' ') + "\nmenu_key=112\n",
        "[" + std::string(60, 'c') + "]\nmenu_key=112\n[config]\n" + std::string(60, 'k') + "=1\n  2\n",
        std::string("[config]\nmenu_key=1\0 12\nselect_key=\0\n", 32),
        "# hash comment\n; semicolon comment\n[config]\n\tmenu_key\t=\t112\t\n\v\fselect_key=5\n",
        "[config]\nmenu_key=112",
        "[config]\nmenu_key ; x=112\nselect_key=1 #2\n",
    };
  }();
  return cases;
}

TEST_F(IniFileTest, AgreesWithInihOnTheConfigurationCases)
{
  for (const std::string& bytes : configurationCases()) EXPECT_TRUE(sameReading(bytes));
}

// ## The pad's combination, read as text: both readers give the same first
// line (the line the plug-in reads) for the ways a player writes it.
TEST_F(IniFileTest, AgreesWithInihOnTextValues)
{
  const std::vector<std::string> files = {
      "[extras]\ncontroller_open=RB+DPAD_RIGHT\n",
      "[extras]\ncontroller_open = lb + y ; LB and Y\n",
      "[EXTRAS]\nController_Open=START;not a comment\n",
      "[extras]\r\ncontroller_open=BACK\r\n",
      "[extras]\ncontroller_open=\n",
      "[extras]\ncontroller_open= ; only a comment\n",
      "[extras]\ncontroller_open=LB+Y\ncontroller_open=RB+A\n",
      "[extras]\ncontroller_open=\n  LB+Y\n",
      // A continuation line keeps its inline comment in Debian's inih: the
      // value is "LB+RB ; both bumpers", no combination, on both builds.
      "[extras]\ncontroller_open =\n  LB+RB ; both bumpers\n",
      "[extras]\n\tcontroller_open\t=\tRT+LT\t\n",
      "[other]\ncontroller_open=LB+Y\n",
      "\xEF\xBB\xBF[extras]\ncontroller_open=X\n",
  };
  auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
  for (const std::string& bytes : files) {
    write(bytes);
    const INIReader reader(path_);
    IniFile* ini = openIni(path_.c_str());
    EXPECT_EQ(firstLine(iniText(ini, "extras", "controller_open", "none")),
              firstLine(reader.Get("extras", "controller_open", "none")))
        << ini_cases::escapedBytes(bytes);
    closeIni(ini);
  }
}

TEST_F(IniFileTest, AgreesWithInihWhenTheFileIsMissing)
{
  const Reading theirs = readWithInih(path_ + ".missing");
  const Reading ours = readWithOurs(path_ + ".missing");
  EXPECT_LT(theirs.parseError, 0);
  EXPECT_EQ(describe(ours), describe(theirs));
}

// Mutated configuration files, from a fixed generator (ini_cases.h).
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  std::uint32_t below(std::uint32_t n) { return random_.below(n); }

  std::string mutate(std::string bytes)
  {
    const int steps = 1 + static_cast<int>(below(6));
    for (int n = 0; n < steps; ++n) step(bytes);
    return bytes;
  }

 private:
  // Pieces that mean something to the syntax, or to the number conversion.
  static const std::vector<std::string>& tokens()
  {
    static const std::vector<std::string> list = {
        "[config]", "[CONFIG]", "[ config ]", "[other]", "[", "]", "menu_key", "Select_Key", "up_key", "back_key",
        "=", ":", ";", " ;", "#", " ", "\t", "\v", "\r", "\n", "\r\n", "\n  ", "0x", "0X", "0", "7", "08", "-", "+",
        "115", "0x70", "0163", "4294967411", "\xEF\xBB\xBF", std::string(1, '\0'), "\xFF", "F4", "\n[config]\nmenu_key=",
    };
    return list;
  }

  void step(std::string& bytes)
  {
    const std::size_t at = bytes.empty() ? 0 : below(static_cast<std::uint32_t>(bytes.size() + 1));
    switch (below(7)) {
      case 0:
      case 1: bytes.insert(at, tokens()[below(static_cast<std::uint32_t>(tokens().size()))]); break;
      case 2:
        if (!bytes.empty()) bytes.erase(std::min(at, bytes.size() - 1), 1 + below(8));
        break;
      case 3:
        if (!bytes.empty()) bytes[std::min(at, bytes.size() - 1)] = static_cast<char>(below(256));
        break;
      case 4: {
        // A line copied elsewhere: repeats and reordered keys.
        const std::size_t from = bytes.empty() ? 0 : below(static_cast<std::uint32_t>(bytes.size()));
        const std::size_t end = bytes.find('\n', from);
        bytes.insert(at, bytes.substr(from, end == std::string::npos ? std::string::npos : end - from + 1));
        break;
      }
      case 5:
        // Runs long enough to cross the 199-byte pieces lines are read in.
        bytes.insert(at, std::string(150 + below(120), " x;=\t"[below(5)]));
        break;
      default:
        if (!bytes.empty()) {
          char& c = bytes[std::min(at, bytes.size() - 1)];
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        break;
    }
  }

  ini_cases::Generator random_;
};

TEST_F(IniFileTest, AgreesWithInihOnAMutatedCorpus)
{
  Mutator mutator(0x746F7276616E65ull);
  const auto& seeds = configurationCases();
  int disagreements = 0;
  int withBadLines = 0, withMenuKeyChanged = 0;
  for (int n = 0; n < 4000 && disagreements < 5; ++n) {
    const std::string bytes = mutator.mutate(seeds[n % seeds.size()]);
    Reading theirs;
    const ::testing::AssertionResult same = sameReading(bytes, &theirs);
    if (!same) ++disagreements;
    EXPECT_TRUE(same) << "corpus file " << n;
    withBadLines += theirs.parseError > 0;
    withMenuKeyChanged += theirs.values[0] != kBindings[0].defaultValue;
  }
  // A corpus the mutations had wrecked or left alone would prove little.
  EXPECT_GT(withBadLines, 400);
  EXPECT_GT(withMenuKeyChanged, 400);
}

// ## What Settings saves (withIniSettings) is what inih reads back: on the
// configuration cases and 4000 files mutated from them (NUL bytes, CRs
// alone and lines read in 199-byte pieces among them), the keys set read as
// set and the other bindings as before.
TEST_F(IniFileTest, SettingsSavedReadBackThroughInih)
{
  const std::vector<IniSetting> settings = {
      {"config", "menu_key", "116"}, {"extras", "menu_x", "120"}, {"extras", "all_parts", "1"}};
  Mutator mutator(0x73657474696E6773ull);
  const auto& seeds = configurationCases();
  for (int n = 0; n < 4000 + static_cast<int>(seeds.size()); ++n) {
    const std::string bytes = n < static_cast<int>(seeds.size()) ? seeds[n] : mutator.mutate(seeds[n % seeds.size()]);
    write(bytes);
    const Reading before = readWithInih(path_);
    const std::string saved = withIniSettings(bytes, settings);
    write(saved);
    const INIReader reader(path_);
    const Reading after = readWithInih(path_);
    const std::string allParts = reader.Get("extras", "all_parts", "");
    const bool same = after.values[0] == 116 && reader.GetInteger("extras", "menu_x", 0) == 120 &&
                      allParts.substr(0, allParts.find('\n')) == "1" &&
                      std::equal(before.values.begin() + 1, before.values.end(), after.values.begin() + 1);
    EXPECT_TRUE(same) << "file \"" << ini_cases::escapedBytes(bytes) << "\"\n  saved \"" << ini_cases::escapedBytes(saved) << "\"\n  read "
                      << describe(after) << ", menu_x " << reader.GetInteger("extras", "menu_x", 0) << ", all_parts \""
                      << ini_cases::escapedBytes(allParts) << "\"";
    if (!same) break;
  }
}

} // namespace
