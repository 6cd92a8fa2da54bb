// The WebAssembly module's door for the page: the plug-in, the stand-in host
// and the simulated game in the browser, driven through the same messages
// as torvane-sim web's socket (sim/tool/web/input.h in, feed.h out). The
// page's script (page/local.js) calls these functions; each leaves its
// answer, a JSON text, for torvane_answer() to hand over. The answer is
// taken apart from the call because a call that switches to the script's
// fiber returns to the page twice (Asyncify), and only the second return
// is the real one.
//
// The game's folder is /game in the module's file system: the page writes
// TorvaneConfig.ini and TorvaneSetups.ini there before torvane_start, and
// reads them back as the plug-in rewrites them.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/config.h"
#include "sim/drive/bindings.h"
#include "sim/drive/extras_switches.h"
#include "sim/game/vehicle_json.h"
#include "sim/picture/screenshot.h"
#include "sim/tool/live.h"
#include "sim/tool/web/feed.h"
#include "sim/tool/web/input.h"

namespace {

using nlohmann::json;

constexpr const char* kGameDir = "/game";
// The plug-in is linked in (sim/scripthost/wasm): the path only names it.
constexpr const char* kPluginPath = "/game/Torvane.asi";
// What the page calls the presets it edits, in the messages that name a line.
constexpr const char* kPresetsName = "vehicles.json";

struct Live {
  std::unique_ptr<sim::Session> session;
  sim::PageKeys keys;
  sim::FrameFeed feed;
  std::string notice;
  bool stopped = false;
};

std::optional<Live> live;
std::string answer;

std::string errorAnswer(const std::string& type, const std::string& message)
{
  return json{{"type", type}, {"message", message}}.dump();
}

// The presets the page gives (built-in ones when empty), with the vehicle
// carried over from the instance before, as the car stood, in the place of
// its preset: a reload keeps the game, only the plug-in starts again.
std::map<std::string, sim::Vehicle> presetsFor(const std::string& text, const std::string& vehicle,
                                               const std::string& carried)
{
  std::map<std::string, sim::Vehicle> presets = sim::builtInPresets();
  if (!text.empty()) presets = sim::parsePresets(text, kPresetsName, std::move(presets));
  if (!carried.empty() && vehicle != "none") {
    sim::Vehicle car = presets.count(vehicle) ? presets[vehicle] : sim::Vehicle{};
    try {
      sim::applyVehicleJson(json::parse(carried), car);
    } catch (const sim::VehicleFieldError& error) {
      throw std::invalid_argument("the car carried over: " + error.field + ": " + error.what());
    } catch (const json::exception& error) {
      throw std::invalid_argument(std::string("the car carried over: ") + error.what());
    }
    presets[vehicle] = car;
  }
  return presets;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* torvane_answer() { return answer.c_str(); }

// The faces the hello reads and the page paints with:
// {"dir":"...","files":[...]}. The page puts them in the module's file
// system, in that folder, before torvane_start.
EMSCRIPTEN_KEEPALIVE void torvane_fonts()
{
  json files = json::array();
  for (int font = 0; font <= 4; ++font) {
    const std::string file = sim::faceFile(font);
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  }
  answer = json{{"dir", sim::kFontDir}, {"files", files}}.dump();
}

// Starts the game and loads the plug-in. Answers the hello message with the
// presets' names added, or {"type":"error","message":...} for presets, a
// vehicle or a game folder it cannot use (nothing runs then).
EMSCRIPTEN_KEEPALIVE void torvane_start(const char* presetsText, const char* vehicle, const char* carried)
{
  live.reset();
  try {
    sim::SessionOptions options;
    options.pluginPath = kPluginPath;
    options.gameDir = kGameDir;
    options.vehicle = vehicle;
    options.presets = presetsFor(presetsText, vehicle, carried);
    if (options.vehicle != "none" && options.presets.count(options.vehicle) == 0)
      throw std::invalid_argument("no vehicle preset \"" + options.vehicle + "\"");
    Live started;
    started.session = std::make_unique<sim::Session>(options);
    json hello = json::parse(sim::helloMessage(*started.session, sim::readBindings(kConfigFileName).keys,
                                               {started.session->displayWidth(), started.session->displayHeight()}));
    json names = json::array();
    for (const auto& [name, car] : options.presets) names.push_back(name);
    hello["presets"] = names;
    hello["vehicle"] = options.vehicle;
    live.emplace(std::move(started));
    answer = hello.dump();
  } catch (const std::exception& error) {
    live.reset();
    answer = errorAnswer("error", error.what());
  }
}

// One of the page's key, pad or vehicle messages. Answers {} or
// {"type":"refused","message":...}.
EMSCRIPTEN_KEEPALIVE void torvane_message(const char* text)
{
  answer = "{}";
  if (!live || live->stopped) return;
  std::string why;
  const std::optional<sim::PageMessage> message = sim::parsePageMessage(text, why);
  if (!message) {
    answer = errorAnswer("refused", why);
    return;
  }
  const std::string notice = live->keys.apply(*live->session, *message);
  if (!notice.empty()) live->notice = notice;
}

// `count` frames, each followed by the key-ups held back for it; answers
// the last one's frame message (its sounds those of them all), or
// {"type":"stopped","message":...} once the plug-in broke the host protocol
// (no frame runs after that). A page that fell behind catches up in one
// call, and the message is made once.
EMSCRIPTEN_KEEPALIVE void torvane_frames(int count)
{
  if (!live) {
    answer = errorAnswer("stopped", "the game is not running");
    return;
  }
  for (int frame = 0; frame < count && !live->stopped; ++frame) {
    live->session->waitFrames(1);
    live->keys.afterFrame(*live->session);
    live->stopped = !live->session->ok();
  }
  if (live->stopped) {
    answer = errorAnswer("stopped", "the plug-in broke the host protocol: " + live->session->error());
    return;
  }
  answer = live->feed.next(*live->session, live->keys.held(), live->notice);
}

// The car as it stands (the one the player sits in, or left), for the next
// instance to carry over; empty when there is none.
EMSCRIPTEN_KEEPALIVE void torvane_vehicle()
{
  answer.clear();
  if (!live) return;
  if (const sim::Vehicle* car = live->session->game().currentVehicle()) answer = sim::vehicleToJson(*car).dump();
}

// The switches of TorvaneConfig.ini's text (sim/drive/extras_switches.h):
// {"extras":[{"name":...,"on":...,"about":...}]}.
EMSCRIPTEN_KEEPALIVE void torvane_extras(const char* config)
{
  json extras = json::array();
  for (const sim::ExtraSwitchLine& line : sim::extrasSwitches(config))
    extras.push_back({{"name", line.name}, {"on", line.on}, {"about", line.about}});
  answer = json{{"extras", extras}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// TorvaneConfig.ini's text with the extra switched: {"config":...}.
EMSCRIPTEN_KEEPALIVE void torvane_switch(const char* config, const char* name, int on)
{
  answer = json{{"config", sim::withExtraSwitched(config, name, on != 0)}}.dump(-1, ' ', false,
                                                                                 json::error_handler_t::replace);
}

} // extern "C"
