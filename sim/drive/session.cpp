#include "sim/drive/session.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

#include "sim/game/utf8.h"
#include "sim/game/vehicle_json.h"

namespace sim {

// Keys stay in the order written here, which is the order the dump line
// documents, so that a line reads the same way every time.
using json = nlohmann::ordered_json;

namespace {

// A float as the shortest decimal that reads back as the same float, so
// dumps say 0.4 rather than 0.4000000059604645.
double shortest(float value) {
  char text[32];
#if defined(__cpp_lib_to_chars)
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return value;
  double result = 0;
  std::from_chars(text, end, result);
  return result;
#else
  // A library without the floating-point conversions (Emscripten's libc++):
  // the fewest digits that read back as the float, correctly rounded, which
  // is the same decimal. Formatting them is slow there (its long double is
  // done in software), and a menu draws the same few values every frame: a
  // value is worked out once.
  static std::unordered_map<std::uint32_t, double> known;  // by the float's bits: 0 and -0 differ
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  if (const auto found = known.find(bits); found != known.end()) return found->second;
  double result = value;
  for (int digits = 1; digits < 10; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) {
      result = std::strtod(text, nullptr);
      break;
    }
  }
  if (known.size() >= 4096) known.clear();
  known.emplace(bits, result);
  return result;
#endif
}

json drawToJson(const Draw& draw) {
  return std::visit(
      [](const auto& d) -> json {
        if constexpr (std::is_same_v<std::decay_t<decltype(d)>, TextDraw>) {
          return json{{"kind", "text"},
                      {"text", d.text},
                      {"x", shortest(d.x)},
                      {"y", shortest(d.y)},
                      {"font", d.font},
                      {"scale", shortest(d.scale)},
                      {"color", d.color},
                      {"centre", d.centre},
                      {"dropShadow", d.dropShadow},
                      {"outline", d.outline},
                      {"wrap", {shortest(d.wrapStart), shortest(d.wrapEnd)}}};
        } else {
          return json{{"kind", "rect"},
                      {"x", shortest(d.x)},
                      {"y", shortest(d.y)},
                      {"w", shortest(d.w)},
                      {"h", shortest(d.h)},
                      {"color", d.color}};
        }
      },
      draw);
}

} // namespace

Session::Session(SessionOptions options) : options_(std::move(options)), clock_(options_.startTick, options_.fps) {
  if (options_.fps <= 0) throw std::invalid_argument("the frame rate must be positive");
  if (options_.width <= 0 || options_.height <= 0) throw std::invalid_argument("the resolution must be positive");
  if (options_.displayWidth <= 0 || options_.displayHeight <= 0)
    throw std::invalid_argument("the display size must be positive");
  if (options_.vehicle != "none" && options_.presets.count(options_.vehicle) == 0)
    throw std::invalid_argument("unknown vehicle preset \"" + options_.vehicle + "\"");

  // The plug-in path is the caller's, relative to where the caller stands.
  if (!options_.pluginPath.empty()) options_.pluginPath = std::filesystem::absolute(options_.pluginPath).string();
  previousDir_ = std::filesystem::current_path().string();
  std::error_code error;
  std::filesystem::current_path(options_.gameDir, error);
  if (error) throw std::runtime_error("cannot enter the game folder " + options_.gameDir + ": " + error.message());

  try {
    game_.screenWidth = options_.width;
    game_.displayAspect = static_cast<float>(options_.displayWidth) / static_cast<float>(options_.displayHeight);
    game_.screenHeight = options_.height;
    game_.plateStyleCount = options_.plateStyles;
    game_.hostile = options_.hostile;
    host_ = std::make_unique<ScriptHost>(game_, clock_);
    host_->setTrace(options_.trace);
    if (options_.vehicle != "none") game_.enterVehicle(game_.spawn(options_.presets.at(options_.vehicle)));
    host_->load(options_.pluginPath);
  } catch (...) {
    host_.reset();
    std::filesystem::current_path(previousDir_, error);
    throw;
  }
}

Session::~Session() {
  if (host_->loaded()) host_->unload();
  host_.reset();
  std::error_code ignored;
  std::filesystem::current_path(previousDir_, ignored);
}

// [SECTION] Keys and frames

void Session::keyMessage(std::uint32_t key, bool isUp) {
  const bool virtualKey = key < downKeys_.size();
  const bool wasDown = virtualKey ? downKeys_.test(key) : otherDownKeys_.count(key) != 0;
  host_->keyMessage(key, isUp, wasDown);
  if (virtualKey)
    downKeys_.set(key, !isUp);
  else if (isUp)
    otherDownKeys_.erase(key);
  else
    otherDownKeys_.insert(key);
}

void Session::down(std::uint32_t key) { keyMessage(key, false); }
void Session::up(std::uint32_t key) { keyMessage(key, true); }

void Session::tap(std::uint32_t key) {
  down(key);
  waitFrames(1);
  up(key);
}

template <typename More>
void Session::holdWhile(std::uint32_t key, More more) {
  down(key);
  const std::uint64_t pressed = clock_.elapsedMs();
  std::uint64_t nextRepeat = pressed + kRepeatDelayMs;
  while (more()) {
    const std::uint64_t nextFrameMs = (clock_.frames() + 1) * 1000 / static_cast<std::uint64_t>(clock_.fps());
    for (; nextRepeat <= nextFrameMs; nextRepeat += kRepeatIntervalMs) keyMessage(key, false);
    host_->runFrame();
  }
  up(key);
}

void Session::hold(std::uint32_t key, std::uint32_t milliseconds) {
  const std::uint64_t start = clock_.elapsedMs();
  holdWhile(key, [&] { return clock_.elapsedMs() - start < milliseconds; });
}

void Session::holdFrames(std::uint32_t key, int frames) {
  const std::uint64_t end = clock_.frames() + static_cast<std::uint64_t>(std::max(frames, 0));
  holdWhile(key, [&] { return clock_.frames() < end; });
}

void Session::waitMs(std::uint32_t milliseconds) {
  const std::uint64_t start = clock_.elapsedMs();
  while (clock_.elapsedMs() - start < milliseconds) host_->runFrame();
}

void Session::waitFrames(int frames) {
  for (int i = 0; i < frames; ++i) host_->runFrame();
}

void Session::padTap(PadButton button) {
  padDown(button);
  waitFrames(1);
  padUp(button);
}

// [SECTION] The player

void Session::leave() { game_.leaveVehicle(); }

void Session::enter() {
  if (game_.currentVehicle() == nullptr) throw std::logic_error("there is no vehicle to get back into");
  game_.enterVehicle(game_.player.vehicle);
}

void Session::enter(const std::string& preset) {
  auto found = options_.presets.find(preset);
  if (found == options_.presets.end()) throw std::invalid_argument("unknown vehicle preset \"" + preset + "\"");
  game_.enterVehicle(game_.spawn(found->second));
}

void Session::setDead(bool dead) { game_.player.dead = dead; }
void Session::setArrested(bool arrested) { game_.player.arrested = arrested; }

void Session::reload() {
  host_->unload();
  host_->load(options_.pluginPath);
}

// [SECTION] Dump

nlohmann::ordered_json Session::dump() {
  json draws = json::array();
  for (const Draw& draw : game_.lastFrame()) draws.push_back(drawToJson(draw));

  // Reported once: the log then holds only what the next dump reports.
  json sounds = json::array();
  for (const Sound& sound : game_.sounds) sounds.push_back(std::string(sound.name));
  game_.sounds.clear();

  json disabledGroups = json::array();
  for (int group = 0; group < Game::kControlGroups; ++group)
    if (game_.lastFrameDisabledGroups()[static_cast<std::size_t>(group)]) disabledGroups.push_back(group);

  json disabledControls = json::array();
  for (int control = 0; control < Game::kControls; ++control)
    if (game_.lastFrameDisabledControls().test(static_cast<std::size_t>(control))) disabledControls.push_back(control);

  const Vehicle* vehicle = game_.currentVehicle();
  json record{{"frame", host_->frame()},
              {"tick", tick()},
              {"draws", std::move(draws)},
              {"sounds", std::move(sounds)},
              {"disabledControlGroups", std::move(disabledGroups)},
              {"disabledControls", std::move(disabledControls)},
              {"player",
               {{"inVehicle", game_.player.inVehicle},
                {"dead", game_.player.dead},
                {"arrested", game_.player.arrested}}},
              {"vehicle", vehicle != nullptr ? vehicleToJson(*vehicle) : json(nullptr)}};
  // The game's text may come broken; a dump shows it and still is JSON.
  escapeBrokenUtf8(record);
  return record;
}

} // namespace sim
