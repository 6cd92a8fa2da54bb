// What the tests of the wheels, paint, plate and lights menus share: a
// vehicle set up for the test, the way down the menu tree, and the native
// calls the plug-in made, read back from the stand-in's trace.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menu_walk.h"
#include "sim/game/vehicle_json.h"

// Hashes of the natives the tests watch, as the trace spells them.
namespace hash {
constexpr const char* setMod = "0x6AF0636DDEDCB6DD";
constexpr const char* setWheelCategory = "0x487EB21CC7295BA1";
constexpr const char* toggleMod = "0x2A1F4F37F95BAD08";
constexpr const char* setWindowTint = "0x57C51E6BAD752696";
constexpr const char* setLivery = "0x60BF608F1B8CD1B6";
constexpr const char* setTyresCanBurst = "0xEB9DC3C7D8596C46";
constexpr const char* setSmokeColor = "0xB5BA80F839791C0F";
constexpr const char* setPrimaryColor = "0x7141766F91D15BEA";
constexpr const char* setSecondaryColor = "0x36CED73BFED89754";
constexpr const char* setExtraColors = "0x2036F561ADD12E33";
constexpr const char* setUnderglow = "0x2AA720E4287BF269";
constexpr const char* setUnderglowColor = "0x8E0A582209A62695";
constexpr const char* setPlateStyle = "0x9088EB5A43FFB0A1";
constexpr const char* disableAllControls = "0x5F4B6931816E599B";
constexpr const char* plateStyle = "0xF11BC2DD9A3E7195";
constexpr const char* plateType = "0x9CCC9525BF2408E0";
constexpr const char* setPlateText = "0x95A88F0B409CDA47";
} // namespace hash

// One native call as the trace recorded it.
struct TracedCall {
  std::uint64_t frame = 0;
  nlohmann::json args;  // out-addresses are null
};

// A value menu's caption: the label padded to 18 characters, then "< v >".
inline std::string valueText(std::string label, int value)
{
  if (label.size() < 18) label.append(18 - label.size(), ' ');
  return label + "< " + std::to_string(value) + " >";
}

class TuningTest : public MenuTest {
 protected:
  // A fresh plug-in with the player in a "default" vehicle changed by
  // editVehicle; options may be tweaked further.
  void startWith(const std::function<void(sim::Vehicle&)>& editVehicle = {},
                 const std::function<void(sim::SessionOptions&)>& tweak = {})
  {
    start("default", TORVANE_PLUGIN_PATH, [&](sim::SessionOptions& options) {
      if (editVehicle) editVehicle(options.presets.at("default"));
      if (tweak) tweak(options);
    });
  }

  // The pad's buttons held down in order, a frame apart, and let go in
  // reverse; then 300 ms for a menu to open on the release.
  void padPressTogether(const std::vector<sim::PadButton>& buttons)
  {
    for (sim::PadButton b : buttons) {
      session().padDown(b);
      waitFrames(1);
    }
    for (auto b = buttons.rbegin(); b != buttons.rend(); ++b) {
      session().padUp(*b);
      waitFrames(1);
    }
    waitMs(300);
  }

  // In a list menu whose cursor is on row 0: down to the row, then select.
  void selectRow(int row)
  {
    for (int i = 0; i < row; ++i) press(vk::Down);
    press(vk::Select);
  }

  // The main menu row, then the item rows of each sub-menu in turn.
  void openPath(const std::string& mainRow, const std::vector<int>& rows)
  {
    openSub(mainRow);
    for (int row : rows) selectRow(row);
  }

  // What the player sees and hears now, appended to a session's record: the
  // car, the rows drawn (the highlighted one marked " <") and the sounds
  // since the last record. Two sessions that must look and sound alike, as
  // one without an extra and one with it off, compare their records.
  void recordFrame(std::ostream& frames)
  {
    frames << sim::vehicleToJson(vehicle()).dump() << "\n";
    for (const Row& row : rows()) frames << row.text << (row.highlighted ? " <" : "") << "\n";
    for (const std::string& sound : takeSounds()) frames << "sound " << sound << "\n";
  }

  // Calls of the native since the last forgetCalls(), in order.
  std::vector<TracedCall> calls(const std::string& hash)
  {
    std::vector<TracedCall> found;
    std::istringstream lines(trace_.str());
    const std::string key = "\"native\":\"" + hash + "\"";
    for (std::string line; std::getline(lines, line);) {
      if (line.find(key) == std::string::npos) continue;
      nlohmann::json call = nlohmann::json::parse(line);
      found.push_back({call.at("frame").get<std::uint64_t>(), call.at("args")});
    }
    return found;
  }
  // The arguments of the last call of the native since forgetCalls(); an
  // empty array when there was none.
  nlohmann::json lastArgs(const std::string& hash)
  {
    std::vector<TracedCall> found = calls(hash);
    return found.empty() ? nlohmann::json::array() : found.back().args;
  }
  // Starts recording native calls afresh. Recording every call is slow, so
  // it starts only where a test looks at the calls, after the walk there.
  void forgetCalls()
  {
    trace_.str("");
    session().host().setTrace(&trace_);
  }

  std::ostringstream trace_;  // every native call since forgetCalls(), a JSON line each
};
