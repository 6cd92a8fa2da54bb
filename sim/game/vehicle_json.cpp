#include "sim/game/vehicle_json.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

namespace sim {

using nlohmann::json;

// [SECTION] Vehicle to JSON

nlohmann::ordered_json vehicleToJson(const Vehicle& v) {
  using json = nlohmann::ordered_json;
  json mods = json::object(), counts = json::object(), toggles = json::object(), underglow = json::object();
  for (int type : kVariantModTypes) {
    if (type >= kFirstShopModType && v.modCounts[type] == 0 && v.mods[type] == -1) continue;
    mods[std::to_string(type)] = v.mods[type];
    counts[std::to_string(type)] = v.modCounts[type];
  }
  for (int type : kToggleModTypes) toggles[std::to_string(type)] = v.toggles[type];
  for (std::size_t side = 0; side < v.underglow.size(); ++side) underglow[std::to_string(side)] = v.underglow[side];
  json result{
      {"handle", v.handle},
      {"preset", v.preset},
      {"modKit", v.modKit},
      {"mods", mods},
      {"modCounts", counts},
      {"toggles", toggles},
      {"customTires", v.customTires},
      {"windowTint", v.windowTint},
      {"wheelCategory", v.wheelCategory},
      {"livery", v.livery},
      {"liveryCount", v.liveryCount},
      {"plateType", v.plateType},
      {"plateStyle", v.plateStyle},
      {"plateText", v.plateText},
      {"primaryColor", v.primaryColor},
      {"secondaryColor", v.secondaryColor},
      {"pearlescent", v.pearlescent},
      {"secondExtra", v.secondExtra},
      {"smokeColor", v.smokeColor},
      {"tyresCanBurst", v.tyresCanBurst},
      {"underglow", underglow},
      {"underglowColor", v.underglowColor},
      {"damaged", v.damaged},
  };
  // A broken game's answers appear only where they are set, so a sane
  // vehicle dumps as it always has.
  if (v.refusesFits) result["refusesFits"] = true;
  if (v.toggleOnValue != 1) result["toggleOnValue"] = v.toggleOnValue;
  // Likewise the model: the built-in cars are all the default one.
  if (v.model != kDefaultModel) result["model"] = v.model;
  // Names likewise: a vehicle without them dumps as it always has.
  const auto names = [](const std::vector<std::optional<std::string>>& list) {
    json out = json::array();
    for (const auto& name : list) out.push_back(name ? json(*name) : json(nullptr));
    return out;
  };
  if (!v.modNames.empty()) {
    json modNames = json::object();
    for (const auto& [type, list] : v.modNames) modNames[std::to_string(type)] = names(list);
    result["modNames"] = modNames;
  }
  if (!v.liveryNames.empty()) result["liveryNames"] = names(v.liveryNames);
  // The workshop's paint, xenon colour, extras and slot names likewise.
  const Vehicle stock;
  if (v.primaryPaint != stock.primaryPaint) result["primaryPaint"] = v.primaryPaint;
  if (v.secondaryPaint != stock.secondaryPaint) result["secondaryPaint"] = v.secondaryPaint;
  if (!v.primaryCustom) result["primaryCustom"] = false;
  if (!v.secondaryCustom) result["secondaryCustom"] = false;
  if (v.interiorColor != stock.interiorColor) result["interiorColor"] = v.interiorColor;
  if (v.dashboardColor != stock.dashboardColor) result["dashboardColor"] = v.dashboardColor;
  if (v.xenonColor != stock.xenonColor) result["xenonColor"] = v.xenonColor;
  json extras = json::object();
  for (int id = 1; id <= kExtras; ++id)
    if (v.extraExists[static_cast<std::size_t>(id)]) extras[std::to_string(id)] = v.extraOn[static_cast<std::size_t>(id)];
  if (!extras.empty()) result["extras"] = extras;
  if (!v.slotNames.empty()) {
    json slotNames = json::object();
    for (const auto& [type, name] : v.slotNames) slotNames[std::to_string(type)] = name;
    result["slotNames"] = slotNames;
  }
  return result;
}

// [SECTION] JSON to vehicle

namespace {

int readInt(const json& value, const std::string& path) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                                   : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                         value.get<std::int64_t>() <= std::numeric_limits<int>::max())
      return value.get<int>();
    throw VehicleFieldError(path, "must be a 32-bit integer, not " + value.dump());
  }
  throw VehicleFieldError(path, std::string("must be an integer, not ") + value.type_name());
}

bool readBool(const json& value, const std::string& path) {
  if (!value.is_boolean()) throw VehicleFieldError(path, std::string("must be true or false, not ") + value.type_name());
  return value.get<bool>();
}

std::string readString(const json& value, const std::string& path) {
  if (!value.is_string()) throw VehicleFieldError(path, std::string("must be a string, not ") + value.type_name());
  return value.get<std::string>();
}

Rgb readRgb(const json& value, const std::string& path) {
  if (!value.is_array() || value.size() != 3) throw VehicleFieldError(path, "must be [red, green, blue]");
  Rgb rgb;
  for (std::size_t i = 0; i < 3; ++i) rgb[i] = readInt(value[i], path + "[" + std::to_string(i) + "]");
  return rgb;
}

// An object keyed by numbers from `allowed`, such as {"0": 2, "23": 5}; each
// entry given goes to `set`.
template <typename Allowed, typename Set>
void readNumbered(const json& value, const std::string& path, const Allowed& allowed, Set set) {
  if (!value.is_object()) throw VehicleFieldError(path, std::string("must be an object, not ") + value.type_name());
  for (const auto& item : value.items()) {
    const std::string& key = item.key();
    const json& entry = item.value();
    auto match = std::find_if(allowed.begin(), allowed.end(), [&](int n) { return std::to_string(n) == key; });
    if (match == allowed.end()) throw VehicleFieldError(path + "." + key, "is not a known entry of " + path);
    set(*match, entry, path + "." + key);
  }
}

constexpr std::array<int, 4> kUnderglowSides = {0, 1, 2, 3};
constexpr std::array<int, kExtras> kExtraNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// A list of names, each a string or null (no label).
std::vector<std::optional<std::string>> readNames(const json& value, const std::string& path) {
  if (!value.is_array()) throw VehicleFieldError(path, std::string("must be a list, not ") + value.type_name());
  std::vector<std::optional<std::string>> names;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    if (value[i].is_null()) names.emplace_back();
    else names.emplace_back(readString(value[i], at));
  }
  return names;
}

using Reader = void (*)(const json&, Vehicle&);

// One reader per field name; a preset may give any subset.
const std::map<std::string, Reader>& fieldReaders() {
  static const std::map<std::string, Reader> readers = {
      {"handle", [](const json&, Vehicle&) {}},  // given by the game on spawn
      {"preset", [](const json&, Vehicle&) {}},  // the preset's name
      {"modKit", [](const json& j, Vehicle& v) { v.modKit = readBool(j, "modKit"); }},
      {"mods",
       [](const json& j, Vehicle& v) {
         readNumbered(j, "mods", kVariantModTypes,
                      [&](int type, const json& e, const std::string& p) { v.mods[type] = readInt(e, p); });
       }},
      {"modCounts",
       [](const json& j, Vehicle& v) {
         readNumbered(j, "modCounts", kVariantModTypes,
                      [&](int type, const json& e, const std::string& p) { v.modCounts[type] = readInt(e, p); });
       }},
      {"toggles",
       [](const json& j, Vehicle& v) {
         readNumbered(j, "toggles", kToggleModTypes,
                      [&](int type, const json& e, const std::string& p) { v.toggles[type] = readBool(e, p); });
       }},
      {"customTires", [](const json& j, Vehicle& v) { v.customTires = readBool(j, "customTires"); }},
      {"windowTint", [](const json& j, Vehicle& v) { v.windowTint = readInt(j, "windowTint"); }},
      {"wheelCategory", [](const json& j, Vehicle& v) { v.wheelCategory = readInt(j, "wheelCategory"); }},
      {"livery", [](const json& j, Vehicle& v) { v.livery = readInt(j, "livery"); }},
      {"liveryCount", [](const json& j, Vehicle& v) { v.liveryCount = readInt(j, "liveryCount"); }},
      {"plateType", [](const json& j, Vehicle& v) { v.plateType = readInt(j, "plateType"); }},
      {"plateStyle", [](const json& j, Vehicle& v) { v.plateStyle = readInt(j, "plateStyle"); }},
      {"plateText", [](const json& j, Vehicle& v) { v.plateText = readString(j, "plateText"); }},
      {"model",
       [](const json& j, Vehicle& v) {
         const std::string name = readString(j, "model");
         if (findVehicleModel(name) == nullptr) {
           std::string known;
           for (const VehicleModel& model : vehicleModels()) known += std::string(known.empty() ? "" : ", ") + model.name;
           throw VehicleFieldError("model", "must be a model the game knows (" + known + "), not \"" + name + "\"");
         }
         v.model = name;
       }},
      {"primaryColor", [](const json& j, Vehicle& v) { v.primaryColor = readRgb(j, "primaryColor"); }},
      {"secondaryColor", [](const json& j, Vehicle& v) { v.secondaryColor = readRgb(j, "secondaryColor"); }},
      {"pearlescent", [](const json& j, Vehicle& v) { v.pearlescent = readInt(j, "pearlescent"); }},
      {"secondExtra", [](const json& j, Vehicle& v) { v.secondExtra = readInt(j, "secondExtra"); }},
      {"smokeColor", [](const json& j, Vehicle& v) { v.smokeColor = readRgb(j, "smokeColor"); }},
      {"tyresCanBurst", [](const json& j, Vehicle& v) { v.tyresCanBurst = readBool(j, "tyresCanBurst"); }},
      {"underglow",
       [](const json& j, Vehicle& v) {
         readNumbered(j, "underglow", kUnderglowSides,
                      [&](int side, const json& e, const std::string& p) { v.underglow[side] = readBool(e, p); });
       }},
      {"underglowColor", [](const json& j, Vehicle& v) { v.underglowColor = readRgb(j, "underglowColor"); }},
      {"damaged", [](const json& j, Vehicle& v) { v.damaged = readBool(j, "damaged"); }},
      {"refusesFits", [](const json& j, Vehicle& v) { v.refusesFits = readBool(j, "refusesFits"); }},
      {"toggleOnValue", [](const json& j, Vehicle& v) { v.toggleOnValue = readInt(j, "toggleOnValue"); }},
      {"modNames",
       [](const json& j, Vehicle& v) {
         readNumbered(j, "modNames", kVariantModTypes,
                      [&](int type, const json& e, const std::string& p) { v.modNames[type] = readNames(e, p); });
       }},
      {"liveryNames", [](const json& j, Vehicle& v) { v.liveryNames = readNames(j, "liveryNames"); }},
      {"primaryPaint", [](const json& j, Vehicle& v) { v.primaryPaint = readInt(j, "primaryPaint"); }},
      {"secondaryPaint", [](const json& j, Vehicle& v) { v.secondaryPaint = readInt(j, "secondaryPaint"); }},
      {"primaryCustom", [](const json& j, Vehicle& v) { v.primaryCustom = readBool(j, "primaryCustom"); }},
      {"secondaryCustom", [](const json& j, Vehicle& v) { v.secondaryCustom = readBool(j, "secondaryCustom"); }},
      {"interiorColor", [](const json& j, Vehicle& v) { v.interiorColor = readInt(j, "interiorColor"); }},
      {"dashboardColor", [](const json& j, Vehicle& v) { v.dashboardColor = readInt(j, "dashboardColor"); }},
      {"xenonColor", [](const json& j, Vehicle& v) { v.xenonColor = readInt(j, "xenonColor"); }},
      // An extra listed is one the car has, switched on (true) or off.
      {"extras",
       [](const json& j, Vehicle& v) {
         v.extraExists.fill(false);
         v.extraOn.fill(false);
         readNumbered(j, "extras", kExtraNumbers, [&](int id, const json& e, const std::string& p) {
           v.extraExists[static_cast<std::size_t>(id)] = true;
           v.extraOn[static_cast<std::size_t>(id)] = readBool(e, p);
         });
       }},
      {"slotNames",
       [](const json& j, Vehicle& v) {
         v.slotNames.clear();
         readNumbered(j, "slotNames", kVariantModTypes,
                      [&](int type, const json& e, const std::string& p) { v.slotNames[type] = readString(e, p); });
       }},
  };
  return readers;
}

} // namespace

void applyVehicleJson(const nlohmann::json& json, Vehicle& vehicle) {
  if (!json.is_object()) throw VehicleFieldError("", std::string("a vehicle must be an object, not ") + json.type_name());
  const auto& readers = fieldReaders();
  for (const auto& [name, value] : json.items()) {
    auto reader = readers.find(name);
    if (reader == readers.end()) throw VehicleFieldError(name, "is not a vehicle field");
    reader->second(value, vehicle);
  }
}

// [SECTION] Preset files

namespace {

// Walks the text and remembers how far the parser has read, so that the
// parse callback can tell the line of each preset and field.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  const char** furthest;  // one past the last character read

  reference operator*() const {
    if (at + 1 > *furthest) *furthest = at + 1;
    return *at;
  }
  CountingIterator& operator++() {
    ++at;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++at;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at == other.at; }
  bool operator!=(const CountingIterator& other) const { return at != other.at; }
};

// Lines of the parts of {"presets":[{...},...]}: a key's closing quote is the
// last character read when the parser reports the key.
struct PresetLines {
  std::vector<int> preset;                  // line of each preset's opening brace
  std::vector<std::map<std::string, int>> field;  // line of each preset's field names
  std::map<std::string, int> top;           // line of each top-level key
};

int lineAt(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string location(const std::string& fileName, int line) { return fileName + ":" + std::to_string(line) + ": "; }

// nlohmann's message without its own "[json.exception...] parse error at
// line L, column C: " head, which the file and line replace.
std::string parseMessage(const json::parse_error& error) {
  std::string what = error.what();
  std::size_t column = what.find(", column ");
  if (column != std::string::npos) {
    std::size_t colon = what.find(": ", column);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  return what;
}

} // namespace

std::map<std::string, Vehicle> parsePresets(const std::string& text, const std::string& fileName,
                                            std::map<std::string, Vehicle> presets) {
  const char* furthest = text.data();
  CountingIterator first{text.data(), &furthest}, last{text.data() + text.size(), &furthest};
  PresetLines lines;
  std::string topKey;
  auto lineNow = [&] { return lineAt(text, static_cast<std::size_t>(furthest - text.data())); };
  auto track = [&](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 1 && event == json::parse_event_t::key) {
      topKey = parsed.get<std::string>();
      lines.top[topKey] = lineNow();
    } else if (topKey == "presets" && depth == 2 && event == json::parse_event_t::object_start) {
      lines.preset.push_back(lineNow());
      lines.field.emplace_back();
    } else if (topKey == "presets" && depth == 3 && event == json::parse_event_t::key && !lines.field.empty()) {
      lines.field.back()[parsed.get<std::string>()] = lineNow();
    }
    return true;
  };

  json document;
  try {
    document = json::parse(first, last, track);
  } catch (const json::parse_error& error) {
    std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    throw PresetFileError(location(fileName, lineAt(text, offset)) + parseMessage(error));
  }

  if (!document.is_object())
    throw PresetFileError(location(fileName, 1) + "expected an object {\"presets\": [...]}");
  for (const auto& [key, value] : document.items())
    if (key != "presets") throw PresetFileError(location(fileName, lines.top[key]) + "unknown key \"" + key + "\"");
  if (!document.contains("presets")) throw PresetFileError(location(fileName, 1) + "no \"presets\" list");
  const json& list = document["presets"];
  if (!list.is_array()) throw PresetFileError(location(fileName, lines.top["presets"]) + "\"presets\" must be a list");

  std::map<std::string, bool> seenInFile;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    int presetLine = i < lines.preset.size() ? lines.preset[i] : lines.top["presets"];
    auto fieldLine = [&](const std::string& field) {
      if (i >= lines.field.size()) return presetLine;
      // "mods.0" is reported at the line of "mods".
      auto found = lines.field[i].find(field.substr(0, field.find_first_of(".[")));
      return found == lines.field[i].end() ? presetLine : found->second;
    };
    if (!entry.is_object())
      throw PresetFileError(location(fileName, presetLine) + "preset " + std::to_string(i + 1) + " must be an object");
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
      throw PresetFileError(location(fileName, fieldLine("name")) + "preset " + std::to_string(i + 1) +
                            " needs a \"name\" (a non-empty string)");
    std::string name = entry["name"].get<std::string>();
    std::string where = "preset \"" + name + "\": ";
    if (seenInFile[name]) throw PresetFileError(location(fileName, fieldLine("name")) + where + "defined twice");
    seenInFile[name] = true;

    Vehicle vehicle;
    json fields = entry;
    fields.erase("name");
    if (fields.contains("base")) {
      if (!fields["base"].is_string())
        throw PresetFileError(location(fileName, fieldLine("base")) + where + "field \"base\" must be a preset name");
      std::string base = fields["base"].get<std::string>();
      auto found = presets.find(base);
      if (found == presets.end())
        throw PresetFileError(location(fileName, fieldLine("base")) + where + "unknown base preset \"" + base + "\"");
      vehicle = found->second;
      fields.erase("base");
    }
    try {
      applyVehicleJson(fields, vehicle);
    } catch (const VehicleFieldError& error) {
      throw PresetFileError(location(fileName, fieldLine(error.field)) + where + "field \"" + error.field + "\" " +
                            error.what());
    }
    vehicle.preset = name;
    vehicle.handle = 0;
    presets[name] = vehicle;
  }
  return presets;
}

std::map<std::string, Vehicle> loadPresetFile(const std::string& path, std::map<std::string, Vehicle> presets) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored))
    throw PresetFileError(path + ": cannot open the preset file: " +
                          std::make_error_code(std::errc::is_a_directory).message());
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw PresetFileError(path + ": cannot open the preset file: " +
                          std::generic_category().message(errno != 0 ? errno : ENOENT));
  std::ostringstream text;
  text << file.rdbuf();
  return parsePresets(text.str(), path, std::move(presets));
}

} // namespace sim
