// Chaos sessions (see chaos.h).
//
// [SECTION] Random setups and commands
// [SECTION] The checks
// [SECTION] Running, shrinking, replay files
// [SECTION] torvane-sim chaos
#include "sim/tool/chaos/chaos.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <variant>

#include "host/ini_lines.h"
#include "sim/drive/bindings.h"
#include "sim/drive/hostility.h"
#include "sim/drive/key_names.h"
#include "sim/drive/numbers.h"
#include "sim/drive/scenario_script.h"
#include "sim/drive/screen_rows.h"
#include "sim/drive/session.h"
#include "sim/drive/temp_folder.h"
#include "sim/drive/vehicle_names.h"
#include "sim/game/vehicle_json.h"

namespace sim {

namespace {

// [SECTION] Random setups and commands

// splitmix64: the same numbers from a seed on every machine and standard
// library, unlike the standard distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next()
  {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
  bool chance(int percent) { return below(100) < static_cast<std::uint32_t>(percent); }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) { return items[below(N)]; }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) { return items[below(N)]; }
  template <typename T>
  const T& pick(const std::vector<T>& items) { return items[below(static_cast<std::uint32_t>(items.size()))]; }

 private:
  std::uint64_t state_;
};

// Codes the key table has no record for, or only just: 0, the last record,
// the first codes past it and the largest code a message can carry.
constexpr std::array<std::uint32_t, 5> kOddCodes = {0, 254, 255, 256, 0xFFFFFFFFu};

// A configuration file as players write them: mostly the defaults, some keys
// moved, duplicated, dead or unreadable, and lines the reader skips.
std::string randomConfig(Random& random)
{
  const std::array<std::string, 10> oddValues = {"0", "254", "255", "256", "4294967295", "-1", "0x70", "F4", "0163",
                                                 "4294967411"};
  std::vector<std::string> lines;
  if (random.chance(10)) lines.push_back("; saved by hand");
  lines.push_back(random.chance(5) ? "[CONFIG]" : "[config]");
  for (const Binding& key : kBindings) {
    if (random.chance(8)) continue;  // missing: the default
    std::string value = std::to_string(key.defaultCode);
    if (random.chance(25)) {
      switch (random.below(3)) {
        case 0: value = random.pick(oddValues); break;
        case 1: value = std::to_string(random.pick(kBindings).defaultCode); break;  // two keys on one code
        default: value = std::to_string(1 + random.below(253)); break;
      }
    }
    lines.push_back(std::string(key.name) + "=" + value + (random.chance(10) ? " ; remark" : ""));
  }
  if (random.chance(10)) lines.insert(lines.begin() + 1 + random.below(static_cast<std::uint32_t>(lines.size() - 1)),
                                      "this line has no separator");
  if (random.chance(5)) lines.push_back("[other]\nmenu_key=112");
  const std::string end = random.chance(20) ? "\r\n" : "\n";
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Counts and values a broken game might report: negative, zero, one, around
// the ten rows a menu lists, and far beyond.
int oddNumber(Random& random)
{
  const std::array<int, 12> values = {-1000, -2, -1, 0, 1, 2, 9, 10, 11, 100000, INT_MAX, INT_MIN};
  return random.pick(values);
}

// The extras a player may turn on: long lists, names, the menu moved,
// scaled and corrected for the display's shape, values out of range among
// them.
std::string randomExtras(Random& random)
{
  std::string text = "\n[extras]\n";
  if (random.chance(60)) text += "all_parts=1\n";
  if (random.chance(40)) text += "part_names=1\n";
  if (random.chance(30)) text += "wide_screen=1\n";
  const std::array<const char*, 6> xs = {"0", "20", "400", "1010", "-50", "99999"};
  const std::array<const char*, 6> scales = {"50", "75", "100", "150", "0", "1000"};
  if (random.chance(40)) text += std::string("menu_x=") + random.pick(xs) + "\n";
  if (random.chance(40)) text += std::string("menu_scale=") + random.pick(scales) + "\n";
  return text;
}

nlohmann::json randomVehicle(Random& random)
{
  const std::array<const char*, 4> bases = {"default", "tuner", "bare", "stock"};
  nlohmann::json v = {{"base", random.pick(bases)}};
  nlohmann::json counts = nlohmann::json::object(), mods = nlohmann::json::object();
  for (int type : kVariantModTypes) {
    // The custom shop's slots come from their own draws (workshopVehicle),
    // so that a seed's cars stay what they were.
    if (type >= kFirstShopModType) break;
    if (random.chance(30)) counts[std::to_string(type)] = oddNumber(random);
    if (random.chance(20)) mods[std::to_string(type)] = oddNumber(random);
  }
  v["modCounts"] = counts;
  v["mods"] = mods;
  if (random.chance(40)) v["liveryCount"] = oddNumber(random);
  if (random.chance(40)) v["livery"] = oddNumber(random);
  if (random.chance(30)) v["plateStyle"] = oddNumber(random);
  if (random.chance(30)) v["windowTint"] = oddNumber(random);
  if (random.chance(30)) v["wheelCategory"] = oddNumber(random);
  if (random.chance(30)) v["pearlescent"] = oddNumber(random);
  if (random.chance(30)) v["toggles"] = {{"18", random.chance(50)}, {"20", random.chance(50)}, {"22", random.chance(50)}};
  if (random.chance(30)) v["toggleOnValue"] = random.pick(std::array<int, 4>{2, -1, 255, INT_MIN});
  if (random.chance(15)) v["refusesFits"] = true;
  if (random.chance(10)) v["modKit"] = true;
  return v;
}

// What the workshop's menus reach, drawn from a generator of its own.
void addWorkshopFields(Random& random, nlohmann::json& v)
{
  nlohmann::json counts = v["modCounts"], mods = v["mods"];
  for (int type : kVariantModTypes) {
    if (type < kFirstShopModType && type != 14) continue;
    if (random.chance(20)) counts[std::to_string(type)] = random.chance(70) ? 1 + int(random.below(12)) : oddNumber(random);
    if (random.chance(10)) mods[std::to_string(type)] = oddNumber(random);
  }
  v["modCounts"] = counts;
  v["mods"] = mods;
  nlohmann::json extras = nlohmann::json::object();
  for (int id = 1; id <= kExtras; ++id)
    if (random.chance(15)) extras[std::to_string(id)] = random.chance(50);
  v["extras"] = extras;
  const auto colour = [&] { return random.chance(80) ? int(random.below(160)) : oddNumber(random); };
  if (random.chance(30)) v["primaryPaint"] = colour();
  if (random.chance(30)) v["primaryCustom"] = random.chance(50);
  if (random.chance(30)) v["interiorColor"] = colour();
  if (random.chance(30)) v["xenonColor"] = random.chance(50) ? int(random.below(13)) : oddNumber(random);
}

constexpr int kHostileVehicles = 4;
std::string hostileName(int n) { return "hostile" + std::to_string(n + 1); }

} // namespace

ChaosSetup chaosSetup(std::uint64_t seed, bool savedSetups, bool pad)
{
  Random random(seed);
  ChaosSetup setup;
  setup.seed = seed;
  if (!random.chance(8)) setup.config = randomConfig(random);
  // Drawn apart, so the rest of a seed's session stays what it was.
  Random extrasRandom(seed ^ 0x5DEECE66Dull);
  const bool extras = setup.config && extrasRandom.chance(40);
  if (extras) *setup.config += randomExtras(extrasRandom);
  // Added after every draw, so that a seed plays the same commands with the
  // option as without it.
  // The workshop, drawn apart too, after the extras it joins.
  Random workshopRandom(seed ^ 0x3077C5409ull);
  const bool workshop = extras && workshopRandom.chance(50);
  if (workshop) *setup.config += "workshop=1\n";
  if (setup.config && savedSetups) *setup.config += "[extras]\nsaved_setups=1\n";
  // The pad, drawn apart too: a seed plays the same keys with it as without.
  Random padRandom(seed ^ 0x9AD0C0DEull);
  if (setup.config && pad) {
    setup.pad = true;
    *setup.config += "\n[extras]\ncontroller=1\n";
    if (padRandom.chance(50)) *setup.config += "block_game_keys=1\n";
    const std::array<const char*, 5> combinations = {"LB+Y", "START", "rb + dpad_right", "A", "RB+"};
    if (padRandom.chance(30)) *setup.config += std::string("controller_open=") + padRandom.pick(combinations) + "\n";
  }

  // Settings and the log, drawn apart too: sessions rebind keys, move and
  // size the menu, switch extras and save, into a file with the player's
  // own notes and a key commented out.
  Random settingsRandom(seed ^ 0x5E7714C5ull);
  if (setup.config) {
    const bool settings = settingsRandom.chance(30), log = settingsRandom.chance(30);
    if (settings || log) {
      *setup.config += "\n[extras]\n; the player's own note, kept by every save\n";
      if (settingsRandom.chance(50)) *setup.config += ";menu_x=300\n";
      if (settings) *setup.config += "settings=1\n";
      if (log) *setup.config += "log=1\n";
      if (settingsRandom.chance(30)) *setup.config += "a_newer_key=kept\n";
    }
  }

  nlohmann::json presets = nlohmann::json::array();
  for (int n = 0; n < kHostileVehicles; ++n) {
    nlohmann::json v = randomVehicle(random);
    if (workshop) addWorkshopFields(workshopRandom, v);
    v["name"] = hostileName(n);
    presets.push_back(v);
  }
  setup.presets = nlohmann::json{{"presets", presets}}.dump(1);

  const std::array<const char*, 5> sane = {"default", "tuner", "bare", "stock", "none"};
  setup.vehicle = random.chance(50) ? hostileName(static_cast<int>(random.below(kHostileVehicles))) : random.pick(sane);
  // A car with long lists and the game's names, for the extras to show: in
  // English, or in Russian and Japanese, cut in rows that only their ends
  // tell apart.
  if (extras && extrasRandom.chance(50)) setup.vehicle = extrasRandom.chance(50) ? "showroom" : "polyglot";
  const std::array<int, 9> rates = {1, 2, 10, 30, 60, 60, 144, 1000, 0};
  setup.fps = random.pick(rates);
  if (setup.fps == 0) setup.fps = 1 + static_cast<int>(random.below(1000));
  switch (random.below(4)) {
    case 0:
    case 1: setup.startTick = 0xFFFFFFFFu - random.below(300000); break;  // across the wrap
    case 2: setup.startTick = random.below(10000); break;                 // inside the first held window
    default: setup.startTick = static_cast<std::uint32_t>(random.next()); break;
  }
  if (random.chance(30)) setup.plateStyles = oddNumber(random);
  setup.hostile.zeroResolution = random.chance(10);
  setup.hostile.zeroLineCount = random.chance(10);
  setup.hostile.newHandleEveryFrame = random.chance(10);
  return setup;
}

std::vector<std::string> chaosCommands(const ChaosSetup& setup, std::uint64_t frames)
{
  Random random(setup.seed ^ 0xC4A05C4A05ull);
  // Every configured code, the default bindings and the odd codes.
  std::vector<std::uint32_t> keys(kOddCodes.begin(), kOddCodes.end());
  for (const Binding& key : kBindings) keys.push_back(key.defaultCode);
  if (setup.config) {
    std::istringstream lines(*setup.config);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos)
        keys.push_back(static_cast<std::uint32_t>(std::strtoll(line.c_str() + equals + 1, nullptr, 0)));
    }
  }
  // Mostly the bound keys, so that the menus are walked deep; the rest odd.
  const std::vector<std::uint32_t> odd(kOddCodes.begin(), kOddCodes.end());
  const std::vector<std::uint32_t> bound(keys.begin() + kOddCodes.size(), keys.end());
  auto key = [&] {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", random.chance(85) ? random.pick(bound) : random.pick(odd));
    return std::string(text);
  };
  auto framesOf = [&](std::uint32_t ms) { return std::max<std::uint64_t>(1, std::uint64_t(ms) * setup.fps / 1000); };
  const std::array<std::uint32_t, 10> waits = {16, 50, 100, 150, 150, 200, 200, 300, 500, 3000};
  // Long enough to repeat, and past the 5000 ms a key counts as held.
  const std::array<std::uint32_t, 8> holds = {50, 100, 150, 300, 600, 1200, 2500, 5500};

  // Pad commands come from a generator of their own, between the others,
  // so that the keys' commands stay those of the seed without the pad.
  Random padRandom(setup.seed ^ 0x9AD5E55107ull);
  const std::array<const char*, 11> buttons = {"A", "B", "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT",
                                               "RB", "LB", "Y", "START", "X"};
  auto button = [&] { return std::string(padRandom.pick(buttons)); };

  // With Settings on, now and then a visit as a player makes one, from a
  // generator of its own: into Settings by the file's keys, a key rebound
  // (to another's key, to Escape, to an odd code or a free one), values
  // stepped, an extra switched, and Save Settings. The cursor is followed
  // as the keys move it; a rebinding may leave the keys the visit uses
  // dead, as it would a player's.
  Random settingsRandom(setup.seed ^ 0x5E771465ull);
  const bool settings = setup.config && setup.config->find("\nsettings=1") != std::string::npos;
  // The keys as the file first binds them, near enough for a visit.
  auto bindingOf = [&](const Binding& binding) {
    const std::string text = setup.config ? *setup.config : "";
    const std::string key = "\n" + std::string(binding.name) + "=";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return binding.defaultCode;
    return static_cast<std::uint32_t>(std::strtoll(text.c_str() + at + key.size(), nullptr, 0));
  };
  KeyBindings initial = defaultBindings();
  for (const Binding& binding : kBindings) initial.*binding.key = bindingOf(binding);
  auto tapCode = [&](std::uint32_t code) {
    char text[32];
    std::snprintf(text, sizeof text, "tap 0x%X", code);
    return std::string(text);
  };
  auto settingsVisit = [&](std::vector<std::string>& out) {
    constexpr int kRows = 12, kKeysRow = 0, kSaveRow = 11;
    const std::uint32_t menu = initial.menu, select = initial.select, up = initial.up, down = initial.down,
                        left = initial.left, right = initial.right, back = initial.back;
    const std::string pause = "wait 250ms";
    auto tap = [&](std::uint32_t code) { out.insert(out.end(), {tapCode(code), pause}); };
    // From a car, alive and free, with no menu open.
    out.insert(out.end(), {"dead off", "arrest off", "leave", "enter default", pause});
    tap(menu);
    tap(up);  // the main menu's last row
    tap(select);
    int cursor = kKeysRow;
    auto moveTo = [&](int row) {
      while (cursor != row) {
        tap(down);
        cursor = (cursor + 1) % kRows;
      }
    };
    if (settingsRandom.chance(50)) {
      tap(select);
      for (std::uint32_t n = settingsRandom.below(7); n > 0; --n) tap(down);
      tap(select);
      const std::array<std::uint32_t, 7> newKeys = {0x1B, 0x74, 0x41, 0x70, 0xFF, 0x61, 0x0D};
      tap(settingsRandom.chance(25) ? bindingOf(settingsRandom.pick(kBindings)) : settingsRandom.pick(newKeys));
      tap(back);
    }
    for (std::uint32_t n = settingsRandom.below(4); n > 0; --n) {
      moveTo(1 + static_cast<int>(settingsRandom.below(kSaveRow - 1)));
      const std::uint32_t steps = 1 + settingsRandom.below(cursor < 3 ? 12 : 2);
      for (std::uint32_t s = 0; s < steps; ++s) tap(settingsRandom.chance(50) ? left : (settingsRandom.chance(50) ? right : select));
    }
    moveTo(kSaveRow);
    tap(select);
    tap(back);
    tap(back);
  };

  std::vector<std::string> commands;
  bool hasVehicle = setup.vehicle != "none";
  std::uint64_t spent = 0;
  while (spent < frames) {
    if (settings && settingsRandom.chance(6)) {
      const std::size_t before = commands.size();
      settingsVisit(commands);
      spent += framesOf(250) * (commands.size() - before) / 2;
      hasVehicle = true;
      continue;
    }
    if (setup.pad && padRandom.chance(35)) {
      const std::uint32_t roll = padRandom.below(100);
      if (roll < 50) {
        commands.push_back("pad tap " + button());
        spent += 1;
      } else if (roll < 65) {
        const std::uint32_t ms = padRandom.pick(holds);
        commands.push_back("pad hold " + button() + " " + std::to_string(ms) + "ms");
        spent += framesOf(ms);
      } else if (roll < 75) {
        commands.push_back("pad down " + button());
      } else if (roll < 85) {
        commands.push_back("pad up " + button());
      } else {
        // The standard combination, opening or closing a menu.
        commands.insert(commands.end(), {"pad down RB", "pad tap DPAD_RIGHT", "pad up RB"});
        spent += 1;
      }
      continue;
    }
    const std::uint32_t roll = random.below(100);
    if (roll < 45) {
      commands.push_back("tap " + key());
      spent += 1;
    } else if (roll < 60) {
      if (random.chance(30)) {
        const std::uint32_t count = 1 + random.below(10);
        commands.push_back("wait " + std::to_string(count) + "f");
        spent += count;
      } else {
        const std::uint32_t ms = random.pick(waits);
        commands.push_back("wait " + std::to_string(ms) + "ms");
        spent += framesOf(ms);
      }
    } else if (roll < 70) {
      const std::uint32_t ms = random.pick(holds);
      commands.push_back("hold " + key() + " " + std::to_string(ms) + "ms");
      spent += framesOf(ms);
    } else if (roll < 77) {
      commands.push_back("down " + key());
    } else if (roll < 85) {
      commands.push_back("up " + key());
    } else if (roll < 88) {
      commands.push_back("leave");
    } else if (roll < 91) {
      if (hasVehicle) commands.push_back("enter");
    } else if (roll < 95) {
      const std::array<const char*, 4> sane = {"default", "tuner", "bare", "stock"};
      commands.push_back("enter " + (random.chance(60) ? hostileName(static_cast<int>(random.below(kHostileVehicles)))
                                                       : std::string(random.pick(sane))));
      hasVehicle = true;
    } else if (roll < 97) {
      commands.push_back(std::string("dead ") + (random.chance(50) ? "on" : "off"));
    } else {
      commands.push_back(std::string("arrest ") + (random.chance(50) ? "on" : "off"));
    }
  }
  return commands;
}

namespace {

// [SECTION] The checks

// What a choice menu chooses, found by its title: the vehicle's value, how a
// row's caption names a value, and whether the game takes the value back.
struct ChoiceField {
  enum class Kind { mod, livery, plateStyle, tint, toggle, paint, xenon };
  Kind kind;
  int type;  // the modification type, for mods and toggles; the layer, for paint
  std::vector<std::string> labels;  // named rows, in row order (tint, toggle)
  std::vector<int> values;          // the value of each named row
};

const std::map<std::string, ChoiceField>& choiceFields()
{
  using K = ChoiceField::Kind;
  static const std::map<std::string, ChoiceField> fields = [] {
    std::map<std::string, ChoiceField> f;
    for (const PartName& slot : kModSlots) f[slot.name] = {K::mod, slot.type, {}, {}};
    f["Livery"] = {K::livery, 0, {}, {}};
    f["Plate Style"] = {K::plateStyle, 0, {}, {}};
    ChoiceField tint{K::tint, 0, {}, {}};
    for (const PartName& row : kWindowTints) {
      tint.labels.push_back(row.name);
      tint.values.push_back(row.type);
    }
    f["Window Tint"] = tint;
    f["Turbo"] = {K::toggle, 18, {"None", "Turbo Tuning"}, {0, 1}};
    f["Headlights"] = {K::toggle, 22, {"Stock Lights", "Xenon Lights"}, {0, 1}};
    // The workshop's: More Parts' slots, the named colours and the xenon's.
    for (const PartName& slot : kShopModSlots) f[slot.name] = {K::mod, slot.type, {}, {}};
    const char* const layers[] = {"Primary Color", "Secondary Color", "Pearlescent Color",
                                  "Wheel Color",   "Interior Color",  "Dashboard Color"};
    for (int layer = 0; layer < 6; ++layer) {
      ChoiceField paint{K::paint, layer, {}, {}};
      const std::vector<const char*>& names = paintColourNames();
      for (std::size_t i = 0; i < names.size(); ++i) {
        paint.labels.push_back(names[i]);
        paint.values.push_back(static_cast<int>(i));
      }
      f[layers[layer]] = paint;
    }
    ChoiceField xenon{K::xenon, 0, {"Stock"}, {kStockXenonColor}};
    for (std::size_t i = 0; i < xenonColourNames().size(); ++i) {
      xenon.labels.push_back(xenonColourNames()[i]);
      xenon.values.push_back(static_cast<int>(i));
    }
    f["Xenon Color"] = xenon;
    return f;
  }();
  return fields;
}

int fieldValue(const ChoiceField& field, const Vehicle& v)
{
  switch (field.kind) {
    case ChoiceField::Kind::mod: return v.mods[field.type];
    case ChoiceField::Kind::livery: return v.livery;
    case ChoiceField::Kind::plateStyle: return v.plateStyle;
    case ChoiceField::Kind::tint: return v.windowTint;
    case ChoiceField::Kind::toggle: return v.toggles[field.type] ? 1 : 0;
    case ChoiceField::Kind::xenon: return v.xenonColor;
    case ChoiceField::Kind::paint: {
      const std::array<int, 6> layers = {v.primaryPaint,    v.secondaryPaint, v.pearlescent,
                                         v.secondExtra,     v.interiorColor,  v.dashboardColor};
      return layers[static_cast<std::size_t>(field.type)];
    }
  }
  return 0;
}

// Whether a car prepared for modification takes the value: the menus
// prepare every car they act on, so a part that a prepared car would take is
// one the car must wear once chosen.
bool preparedCarAccepts(const ChoiceField& field, const Vehicle& v, int value)
{
  if (v.refusesFits) return false;
  return field.kind != ChoiceField::Kind::mod || (value >= -1 && value < v.modCounts[field.type]);
}

bool gameAccepts(const ChoiceField& field, const Vehicle& v, int value)
{
  if (v.refusesFits) return false;
  switch (field.kind) {
    case ChoiceField::Kind::mod: return v.modKit && value >= -1 && value < v.modCounts[field.type];
    case ChoiceField::Kind::toggle: return v.modKit;
    default: return true;
  }
}

constexpr const char* kSelectedMark = " [SELECTED]";

// Whether a row's caption shows this name: the name whole, or cut with
// "..." for a narrow row. A cut keeps some of the name's start before the
// "..." and some of its end after it, and leaves out at least a character:
// read that way, a cut caption is judged by what the game calls the parts,
// whatever rule chose the kept characters. A name of its own holding
// "..." is tried at each of them.
bool showsName(const std::string& caption, const std::string& name)
{
  if (caption == name) return true;
  const std::string dots = "...";
  for (std::size_t at = caption.find(dots); at != std::string::npos; at = caption.find(dots, at + 1)) {
    const std::string head = caption.substr(0, at), tail = caption.substr(at + dots.size());
    if (name.size() > head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
        name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  }
  return false;
}

// The value of a row named as the game names it (part_names): "Stock", or
// the one name the caption shows; none when no name or more than one fits.
std::optional<int> namedValue(const ChoiceField& field, const Vehicle* vehicle, const std::string& label)
{
  if (vehicle == nullptr) return std::nullopt;
  const std::vector<std::optional<std::string>>* names = nullptr;
  if (field.kind == ChoiceField::Kind::mod) {
    if (label == "Stock") return -1;
    const auto found = vehicle->modNames.find(field.type);
    if (found != vehicle->modNames.end()) names = &found->second;
  } else if (field.kind == ChoiceField::Kind::livery) {
    names = &vehicle->liveryNames;
  }
  if (names == nullptr) return std::nullopt;
  std::optional<int> value;
  for (std::size_t i = 0; i < names->size(); ++i) {
    const auto& name = (*names)[i];
    if (!name || !showsName(label, *name)) continue;
    if (value) return std::nullopt;  // two names fit: unknown
    value = static_cast<int>(i);
  }
  return value;
}

// The value of a numbered row ("Skirt 12" is variant 11), whole or cut.
// A cut caption tells the number only when its kept end reaches back past
// the number into the words before it; one that keeps only digits of the
// number's end ("Skirt...83642") could be many rows: none.
std::optional<int> numberedValue(const std::string& prefix, const std::string& label)
{
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t dots = label.rfind("...");
  if (dots == std::string::npos) {
    if (label.rfind(prefix, 0) != 0) return std::nullopt;
    return std::atoi(label.c_str() + prefix.size()) - 1;
  }
  std::size_t digits = label.size();
  while (digits > dots + 3 && isDigit(label[digits - 1])) --digits;
  if (digits == dots + 3 || digits == label.size() || label.size() - digits > 10) return std::nullopt;
  const std::string number = label.substr(digits);
  const long long shown = std::strtoll(number.c_str(), nullptr, 10);
  if (shown - 1 > INT_MAX || !showsName(label, prefix + number)) return std::nullopt;
  return static_cast<int>(shown - 1);
}

// The value a row's caption names, without its mark.
std::optional<int> rowValue(const std::string& title, const ChoiceField& field, const Vehicle* vehicle,
                            const std::string& label)
{
  if (const std::optional<int> named = namedValue(field, vehicle, label)) return named;
  if (!field.labels.empty()) {
    // A name two rows share ("Worn Orange" is two colours) tells neither.
    std::optional<int> value;
    for (std::size_t i = 0; i < field.labels.size(); ++i) {
      if (!showsName(label, field.labels[i])) continue;
      if (value) return std::nullopt;
      value = field.values[i];
    }
    return value;
  }
  return numberedValue(field.kind == ChoiceField::Kind::plateStyle ? "Plate " : title + " ", label);
}

// The rows' values, and the one marked as chosen if a row is marked.
struct ChoiceRows {
  std::vector<int> values;
  std::optional<int> marked;
  bool markUnknown = false;  // the marked row's value cannot be told (a name two parts share)
  bool markHighlighted = false;  // the cursor is on the marked row
};

ChoiceRows choiceRows(const std::string& title, const ChoiceField& field, const Vehicle* vehicle,
                      const std::vector<ScreenRow>& rows)
{
  const std::string mark = kSelectedMark;
  ChoiceRows result;
  for (const ScreenRow& row : rows) {
    if (row.title) continue;
    const bool marked = row.text.size() > mark.size() &&
                        row.text.compare(row.text.size() - mark.size(), mark.size(), mark) == 0;
    const auto value =
        rowValue(title, field, vehicle, marked ? row.text.substr(0, row.text.size() - mark.size()) : row.text);
    if (!value) {
      result.markUnknown = result.markUnknown || marked;
      continue;
    }
    result.values.push_back(*value);
    if (marked) {
      result.marked = value;
      result.markHighlighted = row.highlighted;
    }
  }
  return result;
}

// Watches the screen after each command: which choice menu is open and what
// it has committed, and whether the vehicle wears it once the menu is left.
class RestoreCheck {
 public:
  RestoreCheck(bool enabled, int vehicle) : enabled_(enabled), lastVehicle_(vehicle) {}

  // `framesRun` and `selectHeard` tell what the last command did: how many
  // frames it ran and whether a select sound was played meanwhile.
  std::optional<ChaosFault> observe(const Game& game, std::uint64_t framesRun, bool selectHeard, int& checks)
  {
    // Another vehicle: until the menu's next pass takes it, writes may go to
    // either one, so a menu open across the change is not judged.
    if (game.player.vehicle != lastVehicle_) {
      lastVehicle_ = game.player.vehicle;
      vehicleChanged_ = true;
      judged_ = false;
    }
    // Heard since the last look that judged anything.
    selectHeard_ = selectHeard_ || selectHeard;
    // Out of play the menus stay open but draw nothing: not a way out.
    if (framesRun == 0 || game.player.dead || game.player.arrested) return std::nullopt;
    const std::vector<ScreenRow> rows = screenRows(game.lastFrame());
    const std::string title = titleOf(rows);
    // The first frame after a pause draws nothing while the menu stays open:
    // a single empty frame is no way out either; the next look decides.
    if (title.empty() && framesRun < 2) return std::nullopt;
    std::optional<ChaosFault> fault;
    // A select read in the menu's last pass commits a row no frame showed
    // marked; with a select heard on the way out the choice is unknown.
    if (!open_.empty() && title != open_) fault = left(game, selectHeard_ ? nullptr : &checks);
    selectHeard_ = false;
    auto field = choiceFields().find(title);
    if (field == choiceFields().end()) {
      open_.clear();
    } else {
      const Vehicle* vehicle = game.currentVehicle();
      const ChoiceRows shown = choiceRows(title, field->second, vehicle, rows);
      if (title != open_) {
        open_ = title;
        judged_ = enabled_ && vehicle != nullptr && !vehicleChanged_;
        // The committed choice is the marked row; with none marked it is one
        // the rows do not list, still on the vehicle unless a move previewed
        // a row before the menu was first seen.
        committed_ = vehicle ? fieldValue(field->second, *vehicle) : 0;
        if (!shown.marked && std::find(shown.values.begin(), shown.values.end(), committed_) != shown.values.end())
          judged_ = false;
      }
      if (shown.marked) committed_ = *shown.marked;
      // What was committed can no longer be told: nothing to judge.
      if (shown.markUnknown) judged_ = false;
      // The cursor on the marked row: that option was previewed or fitted on
      // select, so the car wears it, once the menu's pass has taken the car
      // the player sits in (frames drawn in a window begun before a swap
      // still show the old car's rows).
      const bool drawnForThisCar = game.player.inVehicle && game.player.vehicleAnswered == game.player.vehicle;
      if (!fault && enabled_ && vehicle != nullptr && drawnForThisCar && shown.marked && shown.markHighlighted &&
          preparedCarAccepts(field->second, *vehicle, *shown.marked)) {
        const int worn = fieldValue(field->second, *vehicle);
        if (worn != *shown.marked)
          fault = ChaosFault{"mark", "the " + title + " menu marks " + std::to_string(*shown.marked) +
                                         " as chosen, but the car wears " + std::to_string(worn)};
      }
    }
    // A pass of another menu has taken the vehicle afresh since; a frame
    // without menus may be the one after a pause, with the old vehicle still held.
    if (!title.empty()) vehicleChanged_ = false;
    return fault;
  }

 private:
  std::optional<ChaosFault> left(const Game& game, int* checks)
  {
    const std::string title = open_;
    open_.clear();
    const Vehicle* vehicle = game.currentVehicle();
    if (!judged_ || vehicle == nullptr || checks == nullptr) return std::nullopt;
    const ChoiceField& field = choiceFields().at(title);
    if (!gameAccepts(field, *vehicle, committed_)) return std::nullopt;
    ++*checks;
    const int worn = fieldValue(field, *vehicle);
    if (worn == committed_) return std::nullopt;
    return ChaosFault{"restore", "the " + title + " menu was left with " + std::to_string(committed_) +
                                     " committed, but the vehicle wears " + std::to_string(worn)};
  }

  bool enabled_;
  int lastVehicle_;              // the player's vehicle at the last look
  std::string open_;  // title of the choice menu on screen; empty for none
  bool judged_ = false;
  int committed_ = 0;
  bool vehicleChanged_ = false;  // since a menu was last seen drawn
  bool selectHeard_ = false;
};

// What the menus may change of a car. Compared field by field after every
// command: cheap enough for millions of frames, unlike the car's JSON.
auto carState(const Vehicle& v)
{
  return std::make_tuple(v.modKit, v.mods, v.toggles, v.customTires, v.windowTint, v.wheelCategory, v.livery,
                         v.plateStyle, v.plateText, v.primaryColor, v.secondaryColor, v.pearlescent, v.secondExtra,
                         v.smokeColor, v.tyresCanBurst, v.underglow, v.underglowColor, v.damaged, v.primaryPaint,
                         v.secondaryPaint, v.primaryCustom, v.secondaryCustom, v.interiorColor, v.dashboardColor,
                         v.xenonColor, v.extraOn);
}
using CarState = decltype(carState(std::declval<const Vehicle&>()));

// Every change the menus make lands on the car the player sits in: while
// they sit in one, no other car changes. Out of any car, a choice menu still
// puts its committed option back on the car just left, as it should.
class OtherCarsCheck {
 public:
  explicit OtherCarsCheck(bool enabled) : enabled_(enabled) {}

  void before(const Game& game)
  {
    others_.clear();
    sat_ = enabled_ && game.player.inVehicle ? game.player.vehicle : 0;
    if (sat_ == 0) return;
    for (const auto& [handle, vehicle] : game.vehicles())
      if (handle != sat_) others_.emplace_back(handle, carState(vehicle));
  }

  std::optional<ChaosFault> after(const Game& game) const
  {
    // A command that moved the player runs no frame: nothing to judge.
    if (sat_ == 0 || !game.player.inVehicle || game.player.vehicle != sat_) return std::nullopt;
    for (const auto& [handle, before] : others_) {
      const Vehicle* now = game.vehicle(handle);
      if (now != nullptr && carState(*now) != before)
        return ChaosFault{"car", "car " + std::to_string(handle) + " changed while the player sat in car " +
                                     std::to_string(sat_)};
    }
    return std::nullopt;
  }

 private:
  bool enabled_;
  int sat_ = 0;  // the car sat in when the command began; 0 none or not judged
  std::vector<std::pair<int, CarState>> others_;  // every other car as it was
};

// The keys of a file that the menus can be walked with: each a code a
// release can report, no two the same.
bool usableKeys(const KeyBindings& keys)
{
  for (const Binding& one : kBindings) {
    if (keys.*one.key == 0 || keys.*one.key > 254) return false;
    for (const Binding& other : kBindings)
      if (other.key != one.key && keys.*other.key == keys.*one.key) return false;
  }
  return true;
}

std::vector<std::string> rowTexts(const std::vector<ScreenRow>& rows)
{
  std::vector<std::string> texts;
  for (const ScreenRow& row : rows)
    if (!row.title) texts.push_back(row.text);
  return texts;
}

// The status text of the frame: its centred text, when one is drawn.
std::string statusOf(const DisplayList& draws)
{
  for (const Draw& draw : draws)
    if (const auto* text = std::get_if<TextDraw>(&draw); text != nullptr && text->centre) return text->text;
  return "";
}

std::string readText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a file the Settings menu must keep: every line but those of
// the keys it writes (the bindings, the extras' switches, menu_x and
// menu_scale), set or commented out, since a save may set one or turn a
// commented-out one into it. Line ends are not compared.
std::vector<std::string> keptLines(const std::string& bytes)
{
  static const std::vector<std::string> written = [] {
    std::vector<std::string> names = {"menu_x", "menu_scale"};
    for (const ExtraSwitch& extra : kExtraSwitches) names.push_back(extra.name);
    for (const Binding& binding : kBindings) names.push_back(binding.name);
    return names;
  }();
  std::vector<std::string> kept;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string text = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
    if (!text.empty() && (text[0] == ';' || text[0] == '#')) text = text.substr(1);
    const std::size_t split = text.find_first_of("=:");
    std::string name = lowerCase(text.substr(0, split));
    name.erase(name.find_last_not_of(" \t") + 1);
    if (split == std::string::npos || std::find(written.begin(), written.end(), name) == written.end())
      kept.push_back(line);
  }
  return kept;
}

// Every TorvaneConfig.ini the Settings menu saves: the plug-in loaded afresh
// on it shows in Settings and Keys what the session showed there when it
// saved; every comment and foreign line of the file before the save is
// still in it, in order; and the log stays within its bound.
class SettingsCheck {
 public:
  SettingsCheck(bool enabled, std::string gameDir, std::optional<std::string> config, bool releasesSeen)
      : enabled_(enabled), gameDir_(std::move(gameDir)), before_(config.value_or("")), releasesSeen_(releasesSeen)
  {
  }

  std::optional<ChaosFault> observe(Session& session, const std::set<std::uint32_t>& down)
  {
    if (!enabled_) return std::nullopt;
    const DisplayList& frame = session.game().lastFrame();
    const std::vector<ScreenRow> rows = screenRows(frame);
    const std::string title = titleOf(rows);
    const std::vector<std::string> texts = rowTexts(rows);
    if (title == "Keys" && std::none_of(texts.begin(), texts.end(), [](const std::string& text) {
          return text.find("press a key") != std::string::npos;
        }))
      keysRows_ = texts;
    const bool saved = statusOf(frame) == "Settings saved.";
    const bool newSave = saved && !savedShown_;
    savedShown_ = saved;
    if (!newSave || title != "Settings") return std::nullopt;
    ++saves_;
    const std::string bytes = readText(gameDir_ + "/TorvaneConfig.ini");
    if (auto fault = linesKept(bytes)) return fault;
    before_ = bytes;
    if (auto fault = logBound()) return fault;
    return readBack(session, down, texts);
  }

  std::optional<ChaosFault> logBound() const
  {
    std::error_code error;
    const auto size = std::filesystem::file_size(gameDir_ + "/Torvane.log", error);
    // The bound, and the one line that says the log is full.
    if (!error && size > 64 * 1024 + 256)
      return ChaosFault{"log", "Torvane.log holds " + std::to_string(size) + " bytes, past its 64 KB bound"};
    return std::nullopt;
  }

  int saves() const { return saves_; }
  int readBacks() const { return readBacks_; }

 private:
  std::optional<ChaosFault> linesKept(const std::string& bytes) const
  {
    const std::vector<std::string> was = keptLines(before_), now = keptLines(bytes);
    std::size_t at = 0;
    for (const std::string& line : was) {
      while (at < now.size() && now[at] != line) ++at;
      if (at == now.size()) return ChaosFault{"settings", "Save Settings lost the line \"" + line + "\""};
      ++at;
    }
    return std::nullopt;
  }

  // The plug-in loaded afresh, as the game restarts its scripts, and walked
  // to Settings and Keys by the file's keys; skipped where the file's keys
  // cannot walk the menus or the frames are too long for a release.
  std::optional<ChaosFault> readBack(Session& session, const std::set<std::uint32_t>& down,
                                     const std::vector<std::string>& settingsRows)
  {
    const KeyBindings keys = readBindings(gameDir_ + "/TorvaneConfig.ini").keys;
    const Player& player = session.game().player;
    if (!releasesSeen_ || !usableKeys(keys) || !player.inVehicle || player.dead || player.arrested) return std::nullopt;
    for (std::uint32_t key : down) session.up(key);
    session.game().padHeld.reset();
    // A key pressed in the last 5000 ms before the tick count wraps is never
    // held to the menus (the key test's sum wraps, by design): the walk
    // starts past the wrap.
    const std::uint32_t beforeWrap = 0xFFFFFFFFu - session.clock().now();
    if (beforeWrap < 10000) session.waitMs(beforeWrap + 1000);
    session.reload();
    const std::uint32_t pause = std::max<std::uint32_t>(400, 3000 / static_cast<std::uint32_t>(session.clock().fps()));
    auto title = [&] { return titleOf(screenRows(session.game().lastFrame())); };
    auto press = [&](std::uint32_t key) {
      session.tap(key);
      session.waitMs(pause);
    };
    session.waitMs(pause);
    press(keys.menu);
    if (title().rfind("Torvane v", 0) != 0) return std::nullopt;  // a car the menus cannot open on
    press(keys.up);
    press(keys.select);
    auto shown = [](const std::vector<std::string>& rows) {
      std::string text;
      for (const std::string& row : rows) text += (text.empty() ? "" : " | ") + row;
      return "\"" + text + "\"";
    };
    std::optional<ChaosFault> fault;
    if (title() != "Settings") {
      fault = ChaosFault{"settings", "after loading the saved file, the main menu's last row opens \"" + title() +
                                         "\", not Settings"};
    } else if (const auto now = rowTexts(screenRows(session.game().lastFrame())); now != settingsRows) {
      fault = ChaosFault{"settings", "the saved file loads back to other settings than Settings showed when saved: " +
                                         shown(now) + ", not " + shown(settingsRows)};
    } else if (!keysRows_.empty()) {
      press(keys.select);
      const auto keysNow = rowTexts(screenRows(session.game().lastFrame()));
      if (title() != "Keys" || keysNow != keysRows_)
        fault = ChaosFault{"settings", "the saved file loads back to other keys than Keys showed before the save: " +
                                           shown(keysNow) + ", not " + shown(keysRows_)};
    }
    ++readBacks_;
    for (int n = 0; n < 6 && !title().empty(); ++n) press(keys.menu);
    keysRows_.clear();
    return fault;
  }

  bool enabled_;
  std::string gameDir_;
  std::string before_;  // the file as it was before the next save
  bool releasesSeen_;
  std::vector<std::string> keysRows_;  // the Keys menu's rows as last drawn since the plug-in was loaded
  bool savedShown_ = false;            // "Settings saved." is on screen
  int saves_ = 0, readBacks_ = 0;
};

// The menu key the recovery uses, when the configuration gives one that a
// release can report and that no other binding shares.
std::optional<std::uint32_t> recoveryMenuKey(const std::string& configPath, bool hasConfig)
{
  if (!hasConfig) return std::nullopt;
  const KeyBindings keys = readBindings(configPath).keys;
  if (keys.menu == 0 || keys.menu > 254) return std::nullopt;
  for (const Binding& other : kBindings)
    if (other.key != &KeyBindings::menu && keys.*other.key == keys.menu) return std::nullopt;
  return keys.menu;
}

// After the chaos: every key let go, the player alive, free and in a sane
// car. The menu key closes whatever is open, then opens the main menu.
std::optional<ChaosFault> recover(Session& session, std::uint32_t menuKey, const std::set<std::uint32_t>& down)
{
  for (std::uint32_t key : down) session.up(key);
  session.game().padHeld.reset();
  session.setDead(false);
  session.setArrested(false);
  session.enter("default");
  const std::uint32_t settle = std::max<std::uint32_t>(1000, 2000 / static_cast<std::uint32_t>(session.clock().fps()));
  session.waitMs(settle);
  for (int n = 0; n < 20 && !titleOf(screenRows(session.game().lastFrame())).empty(); ++n) {
    session.tap(menuKey);
    session.waitMs(std::max<std::uint32_t>(400, 3000 / static_cast<std::uint32_t>(session.clock().fps())));
  }
  std::string title = titleOf(screenRows(session.game().lastFrame()));
  if (!title.empty())
    return ChaosFault{"recovery", "releases of the menu key did not close the menus: \"" + title + "\" is still drawn"};
  session.tap(menuKey);
  for (int frame = 0; frame < 120 && titleOf(screenRows(session.game().lastFrame())).empty(); ++frame) session.waitFrames(1);
  title = titleOf(screenRows(session.game().lastFrame()));
  if (title.rfind("Torvane v", 0) != 0)
    return ChaosFault{"recovery", "the menu key did not open the main menu in a sane car (title drawn: \"" + title + "\")"};
  return std::nullopt;
}

class NoOutput : public ScenarioOutput {
 public:
  void dump(const nlohmann::ordered_json&) override {}
};

void writeFile(const std::string& path, const std::string& text)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string joinLines(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

} // namespace

// [SECTION] Running, shrinking, replay files

ChaosResult runChaos(const ChaosSetup& setup, const std::vector<std::string>& commands, const std::string& pluginPath)
{
  // A game folder of the session's own, removed when done.
  const TempFolder dir("torvane-chaos");
  const std::string configPath = (dir.path() / "TorvaneConfig.ini").string();
  if (setup.config) writeFile(configPath, *setup.config);
  SessionOptions options;
  options.pluginPath = pluginPath;
  options.gameDir = dir.path().string();
  options.vehicle = setup.vehicle;
  options.presets = parsePresets(setup.presets, "vehicles.json", builtInPresets());
  options.fps = setup.fps;
  options.startTick = setup.startTick;
  options.plateStyles = setup.plateStyles;
  options.hostile = setup.hostile;
  std::istringstream script(joinLines(commands));
  const Scenario scenario = Scenario::parse(script, "chaos", options.presets);

  ChaosResult result;
  Session session(options);
  NoOutput output;
  ScenarioContext context{session, output};
  // A game that moves handles every frame takes back no fit made with the
  // handle of an earlier frame, so there is nothing to hold the menus to.
  RestoreCheck restore(!setup.hostile.newHandleEveryFrame, session.game().player.vehicle);
  OtherCarsCheck otherCars(!setup.hostile.newHandleEveryFrame);
  // A release counts for 100 ms; frames that long never see one, so below
  // 11 frames a second no menu opens or closes by the menu key, by design.
  const bool releasesSeen = (1000 + setup.fps - 1) / setup.fps < 100;
  const bool settings = setup.config && setup.config->find("\nsettings=1") != std::string::npos;
  SettingsCheck settingsCheck(settings && !setup.hostile.newHandleEveryFrame, dir.path().string(), setup.config,
                              releasesSeen);
  std::set<std::uint32_t> down;
  std::size_t step = 0;
  for (const ScenarioStep& command : scenario.steps()) {
    if (command.isComment) continue;
    ++step;
    const std::uint64_t framesBefore = session.host().frame();
    // The game's sound log keeps only a bounded tail; emptied here, it holds
    // just this command's sounds.
    session.game().sounds.clear();
    otherCars.before(session.game());
    command.run(context);
    std::istringstream words(command.text);
    std::string verb, key;
    words >> verb >> key;
    if (verb == "down") down.insert(*keyCode(key));
    if (verb == "up" || verb == "tap" || verb == "hold") down.erase(*keyCode(key));
    if (!session.ok()) {
      result.fault = ChaosFault{"protocol", session.error()};
    } else {
      const auto& sounds = session.game().sounds;
      const bool selectHeard = std::any_of(sounds.begin(), sounds.end(),
                                           [](const Sound& sound) { return sound.name == "SELECT"; });
      result.fault = otherCars.after(session.game());
      if (!result.fault)
        result.fault = restore.observe(session.game(), session.host().frame() - framesBefore, selectHeard,
                                       result.restoreChecks);
      if (!result.fault) result.fault = settingsCheck.observe(session, down);
      if (!result.fault && !session.ok()) result.fault = ChaosFault{"protocol", session.error()};
    }
    if (result.fault) {
      result.faultStep = step;
      result.frames = session.host().frame();
      return result;
    }
  }
  result.settingsSaves = settingsCheck.saves();
  result.settingsReadBacks = settingsCheck.readBacks();
  result.fault = settingsCheck.logBound();
  if (result.fault) {
    result.faultStep = step;
    result.frames = session.host().frame();
    return result;
  }
  // A session may have rebound the keys in Settings without saving them:
  // the plug-in loaded afresh takes the file's.
  if (settings) session.reload();
  auto menuKey = recoveryMenuKey(configPath, setup.config.has_value());
  if (menuKey && releasesSeen) {
    result.fault = recover(session, *menuKey, down);
    if (!result.fault && !session.ok()) result.fault = ChaosFault{"protocol", session.error()};
    if (result.fault) result.faultStep = step;
  }
  result.frames = session.host().frame();
  result.wroteSetups = std::filesystem::exists(dir.path() / "TorvaneSetups.ini");
  return result;
}

std::vector<std::string> shrinkChaos(const ChaosSetup& setup, std::vector<std::string> commands,
                                     const std::string& check, const std::string& pluginPath)
{
  auto stillFails = [&](const std::vector<std::string>& candidate) {
    try {
      const ChaosResult result = runChaos(setup, candidate, pluginPath);
      return result.fault && result.fault->check == check;
    } catch (const std::exception&) {
      return false;  // a cut that leaves a command without its vehicle
    }
  };
  // Halves, then quarters, ... down to single commands; bounded so that a
  // long session still shrinks in seconds.
  int runs = 0;
  for (std::size_t chunk = std::max<std::size_t>(1, commands.size() / 2); chunk >= 1 && runs < 2000; chunk /= 2) {
    for (std::size_t start = 0; start < commands.size() && runs < 2000;) {
      std::vector<std::string> candidate = commands;
      candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                      candidate.begin() + static_cast<std::ptrdiff_t>(std::min(commands.size(), start + chunk)));
      ++runs;
      if (stillFails(candidate))
        commands = std::move(candidate);
      else
        start += chunk;
    }
    if (chunk == 1) break;
  }
  return commands;
}

namespace {
constexpr const char* kSetupHeader = "# chaos-setup:";
}

std::string writeChaosReplay(const std::string& dir, const ChaosSetup& setup, const std::vector<std::string>& commands,
                             const ChaosFault& fault)
{
  std::filesystem::create_directories(dir);
  if (setup.config) writeFile(dir + "/TorvaneConfig.ini", *setup.config);
  writeFile(dir + "/vehicles.json", setup.presets);
  const std::string hostile = hostilityText(setup.hostile, setup.plateStyles);
  std::ostringstream text;
  text << "# Chaos session " << setup.seed << " found a fault (" << fault.check << "): " << fault.message << "\n"
       << "# Check it again: torvane-sim chaos --replay " << dir << "/replay.tvs\n"
       << "# Watch it: torvane-sim run --pretty --game-dir " << dir << " --vehicles " << dir
       << "/vehicles.json --vehicle " << setup.vehicle << " --fps " << setup.fps << " --start-tick " << setup.startTick
       << " --hostile " << hostile << " " << dir << "/replay.tvs\n"
       << kSetupHeader << " seed=" << setup.seed << " config=" << (setup.config ? "yes" : "no")
       << " vehicle=" << setup.vehicle << " fps=" << setup.fps << " start-tick=" << setup.startTick
       << " hostile=" << hostile << "\n"
       << joinLines(commands) << "dump\n";
  writeFile(dir + "/replay.tvs", text.str());
  return dir + "/replay.tvs";
}

void readChaosReplay(const std::string& path, ChaosSetup& setup, std::vector<std::string>& commands)
{
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open the replay");
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  // The files written beside the script.
  auto slurp = [&](const std::string& name) {
    const std::string file = dir + "/" + name;
    std::ifstream f(file, std::ios::binary);
    if (!f) throw std::runtime_error(path + ": " + file + " is missing beside it");
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  bool sawSetup = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.rfind(kSetupHeader, 0) == 0) {
      sawSetup = true;
      std::istringstream words(line.substr(std::string(kSetupHeader).size()));
      for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        // The one number reader, where the setting is a number.
        auto numeric = [&](std::uint64_t max) {
          const std::optional<std::uint64_t> parsed = parseNumber(value, max);
          if (!parsed) throw std::invalid_argument("not a number up to " + std::to_string(max));
          return *parsed;
        };
        try {
          if (name == "seed")
            setup.seed = numeric(UINT64_MAX);
          else if (name == "config")
            setup.config = value == "yes" ? std::optional<std::string>(slurp("TorvaneConfig.ini")) : std::nullopt;
          else if (name == "vehicle")
            setup.vehicle = value;
          else if (name == "fps")
            setup.fps = static_cast<int>(numeric(INT_MAX));
          else if (name == "start-tick")
            setup.startTick = static_cast<std::uint32_t>(numeric(0xFFFFFFFFu));
          else if (name == "hostile")
            parseHostility(value, setup.hostile, setup.plateStyles);
          else
            throw std::invalid_argument("unknown setting \"" + name + "\"");
        } catch (const std::logic_error& error) {
          throw std::runtime_error(path + ":" + std::to_string(number) + ": bad setting \"" + word +
                                   "\": " + error.what());
        }
      }
      continue;
    }
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string command = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (command != "dump") commands.push_back(command);
  }
  if (!sawSetup)
    throw std::runtime_error(path + ":1: no \"" + std::string(kSetupHeader) + "\" line: not a chaos replay");
  setup.presets = slurp("vehicles.json");
}

// [SECTION] torvane-sim chaos

namespace {

const char* const kChaosUsage =
    "usage: torvane-sim chaos [--seed N] [--frames N] [--out DIR] [--plugin PATH] [--saved-setups] [--pad]\n"
    "       torvane-sim chaos --replay FILE [--plugin PATH]\n"
    "\n"
    "Plays seeded random sessions against the plug-in until about N frames have run\n"
    "(default 200000), session after session from seed N (default 1), and checks as\n"
    "it goes. The first fault is cut down to the commands that show it and written\n"
    "as DIR/chaos-SEED/replay.tvs (default DIR: .); --replay checks such a file again.\n"
    "--saved-setups turns [extras] saved_setups on in every configuration, so that\n"
    "sessions save, apply and delete setups too. --pad turns [extras] controller on\n"
    "(and at random block_game_keys and a controller_open), and sessions press the\n"
    "pad's buttons among the keys.\n"
    "Exit status: 0 no fault, 1 a fault, 2 a bad option or replay file.\n";

std::uint64_t numberOption(const std::string& name, const std::string& text)
{
  const std::optional<std::uint64_t> value = parseNumber(text);
  if (!value) throw std::invalid_argument(name + ": expected a number, not \"" + text + "\"");
  return *value;
}

// A long run's progress on a terminal, one line rewritten about once a
// second; nothing at all when the output goes to a file or a pipe.
class Progress {
 public:
  Progress(std::ostream& out, bool shown) : out_(out), shown_(shown) {}
  void update(std::uint64_t sessions, std::uint64_t frames)
  {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::seconds(1)) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    char line[128];
    std::snprintf(line, sizeof line, "\rchaos: %llu sessions, %llu frames, %.0f frames per second ",
                  static_cast<unsigned long long>(sessions), static_cast<unsigned long long>(frames),
                  seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
    width_ = std::max(width_, std::strlen(line));
    out_ << line << std::flush;
  }
  // Blanks the line before anything else is written.
  void clear()
  {
    if (width_ == 0) return;
    out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
    width_ = 0;
  }

 private:
  std::ostream& out_;
  bool shown_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_ = start_;
  std::size_t width_ = 0;  // of the line shown; 0 none
};

void report(std::ostream& out, const ChaosResult& result)
{
  out << "  " << result.fault->check << ": " << result.fault->message << " (after command " << result.faultStep
      << ", frame " << result.frames << ")\n";
}

} // namespace

int chaosCommand(const std::vector<std::string>& args, const std::string& defaultPlugin, std::ostream& out,
                 std::ostream& errors, bool progress)
{
  std::uint64_t seed = 1, frames = 200000;
  std::string outDir = ".", plugin = defaultPlugin, replay;
  bool savedSetups = false, pad = false;
  try {
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg == "--saved-setups" || arg == "--pad") {
        (arg == "--pad" ? pad : savedSetups) = true;
        continue;
      }
      if (i + 1 >= args.size())
        throw std::invalid_argument(arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected \"" + arg + "\"");
      const std::string& value = args[++i];
      if (arg == "--seed") seed = numberOption(arg, value);
      else if (arg == "--frames") frames = numberOption(arg, value);
      else if (arg == "--out") outDir = value;
      else if (arg == "--plugin") plugin = value;
      else if (arg == "--replay") replay = value;
      else throw std::invalid_argument("unknown option " + arg);
    }
  } catch (const std::invalid_argument& error) {
    errors << "torvane-sim chaos: " << error.what() << "\n" << kChaosUsage;
    return 2;
  }
  plugin = std::filesystem::absolute(plugin).string();

  if (!replay.empty()) {
    ChaosSetup setup;
    std::vector<std::string> commands;
    ChaosResult result;
    try {
      readChaosReplay(replay, setup, commands);
      result = runChaos(setup, commands, plugin);
    } catch (const std::exception& error) {
      errors << "torvane-sim chaos: " << error.what() << "\n";
      return 2;
    }
    if (!result.fault) {
      out << "chaos: " << replay << ": no fault (" << commands.size() << " commands, " << result.frames << " frames)\n";
      return 0;
    }
    out << "chaos: " << replay << ": fault\n";
    report(out, result);
    return 1;
  }

  std::uint64_t spent = 0, sessions = 0;
  long long checks = 0, setupsWritten = 0, settingsSaves = 0, settingsReadBacks = 0;
  Progress shown(errors, progress);
  for (std::uint64_t s = seed; spent < frames; ++s, ++sessions) {
    shown.update(sessions, spent);
    const ChaosSetup setup = chaosSetup(s, savedSetups, pad);
    // Sessions of a few hundred to several thousand frames: long enough to
    // reach sub-menus, short enough that many setups are tried.
    const std::uint64_t length = std::min<std::uint64_t>(frames - spent, 500 + (s * 2654435761u) % 8000);
    const std::vector<std::string> commands = chaosCommands(setup, length);
    ChaosResult result;
    try {
      result = runChaos(setup, commands, plugin);
    } catch (const std::exception& error) {
      errors << "torvane-sim chaos: seed " << s << ": " << error.what() << "\n";
      return 2;
    }
    spent += std::max<std::uint64_t>(result.frames, 1);
    checks += result.restoreChecks;
    setupsWritten += result.wroteSetups ? 1 : 0;
    settingsSaves += result.settingsSaves;
    settingsReadBacks += result.settingsReadBacks;
    if (!result.fault) continue;

    shown.clear();
    out << "chaos: seed " << s << ": fault after " << sessions + 1 << " sessions\n";
    report(out, result);
    std::vector<std::string> shrunk(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(result.faultStep));
    shrunk = shrinkChaos(setup, shrunk, result.fault->check, plugin);
    const ChaosResult again = runChaos(setup, shrunk, plugin);
    const std::string path = writeChaosReplay(outDir + "/chaos-" + std::to_string(s), setup, shrunk,
                                              again.fault ? *again.fault : *result.fault);
    out << "  cut down to " << shrunk.size() << " of " << result.faultStep << " commands: " << path << "\n";
    return 1;
  }
  shown.clear();
  out << "chaos: " << sessions << " sessions (seeds " << seed << " to " << seed + sessions - 1 << "), " << spent
      << " frames, " << checks << " choice restores checked, ";
  if (savedSetups) out << setupsWritten << " sessions wrote TorvaneSetups.ini, ";
  out << settingsSaves << " settings saved (" << settingsReadBacks << " loaded back), ";
  out << "no fault\n";
  return 0;
}

} // namespace sim
