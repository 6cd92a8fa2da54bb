#include "sim/game/game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace sim {

bool isVariantModType(int type)
{
  return std::find(kVariantModTypes.begin(), kVariantModTypes.end(), type) != kVariantModTypes.end();
}

bool isToggleModType(int type)
{
  return std::find(kToggleModTypes.begin(), kToggleModTypes.end(), type) != kToggleModTypes.end();
}

Vehicle::Vehicle()
{
  mods.fill(-1);
  modCounts.fill(0);
}

Game::Game()
{
  sounds.reserve(kSoundLogCapacity);
  text.text.reserve(kDrawTextRoom);
}

int Game::spawn(Vehicle vehicle)
{
  // Labels as the game's own look: upper case, one per preset, type and
  // variant, so the same preset spawned twice shares them.
  const auto label = [&](const std::string& kind, int type, std::size_t index) {
    std::string text = vehicle.preset + "_" + kind + (type >= 0 ? std::to_string(type) + "_" : "") + std::to_string(index);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  vehicle.modLabels.clear();
  for (const auto& [type, names] : vehicle.modNames) {
    std::vector<std::string>& labels = vehicle.modLabels[type];
    for (std::size_t i = 0; i < names.size(); ++i) {
      labels.push_back(names[i] ? label("MOD", type, i) : std::string());
      if (names[i]) labelTexts_[labels.back()] = *names[i];
    }
  }
  vehicle.slotLabels.clear();
  for (const auto& [type, name] : vehicle.slotNames) {
    vehicle.slotLabels[type] = label("SLOT", -1, static_cast<std::size_t>(type));
    labelTexts_[vehicle.slotLabels[type]] = name;
  }
  vehicle.liveryLabels.clear();
  for (std::size_t i = 0; i < vehicle.liveryNames.size(); ++i) {
    vehicle.liveryLabels.push_back(vehicle.liveryNames[i] ? label("LIVERY", -1, i) : std::string());
    if (vehicle.liveryNames[i]) labelTexts_[vehicle.liveryLabels.back()] = *vehicle.liveryNames[i];
  }
  vehicle.handle = nextHandle_++;
  int handle = vehicle.handle;
  vehicles_[handle] = std::move(vehicle);
  return handle;
}

const char* Game::labelText(const char* label) const
{
  const auto found = labelTexts_.find(std::string_view(label));
  if (found != labelTexts_.end()) return found->second.c_str();
  // The models' own labels, for the names of saved setups.
  for (const VehicleModel& model : vehicleModels())
    if (model.text != nullptr && std::string_view(model.label) == label) return model.text;
  return nullptr;
}

Vehicle* Game::vehicle(int handle)
{
  auto it = vehicles_.find(handle);
  return it == vehicles_.end() ? nullptr : &it->second;
}

const Vehicle* Game::vehicle(int handle) const
{
  auto it = vehicles_.find(handle);
  return it == vehicles_.end() ? nullptr : &it->second;
}

Vehicle* Game::currentVehicle() { return vehicle(player.vehicle); }
const Vehicle* Game::currentVehicle() const { return vehicle(player.vehicle); }

void Game::enterVehicle(int handle)
{
  if (!vehicle(handle)) throw std::invalid_argument("no vehicle with handle " + std::to_string(handle));
  player.vehicle = handle;
  player.inVehicle = true;
}

void Game::leaveVehicle() { player.inVehicle = false; }

int Game::lineCount(const TextDraw& text) const { return lineCount(text, text.text, text.x); }

int Game::lineCount(const TextDraw& style, const std::string& text, float x) const
{
  // Words wrap at the wrap end; a centred text may use the whole wrap span.
  float start = style.centre ? style.wrapStart : std::max(x, style.wrapStart);
  float span = style.wrapEnd - start;
  float width = static_cast<float>(text.size()) * kCharWidthPerScale * style.scale;
  if (span <= 0.0f || width <= span) return 1;
  return static_cast<int>(std::ceil(width / span));
}

// Overwrites the element in place where there is one: a TextDraw assigned
// over a TextDraw keeps its string's buffer.
void Game::addText(const TextDraw& style, const std::string& text, float x, float y)
{
  if (built_ == building_.size()) building_.emplace_back(TextDraw{});
  Draw& slot = building_[built_++];
  if (!std::holds_alternative<TextDraw>(slot)) slot.emplace<TextDraw>();
  TextDraw& draw = std::get<TextDraw>(slot);
  // Room for any caption at once, so a slot does not grow caption by caption.
  if (draw.text.capacity() < kDrawTextRoom) draw.text.reserve(kDrawTextRoom);
  draw = style;  // the style's own text is empty: copying it keeps draw.text's buffer
  draw.text.assign(text);
  draw.x = x;
  draw.y = y;
}

void Game::addRect(const RectDraw& rect)
{
  if (built_ == building_.size()) building_.emplace_back(rect);
  building_[built_++] = rect;
}

void Game::endFrame()
{
  building_.resize(built_);
  std::swap(last_, building_);
  built_ = 0;
  disabledLast_ = disabledBuilding_;
  disabledBuilding_ = {};
  disabledControlsLast_ = disabledControlsBuilding_;
  disabledControlsBuilding_.reset();
  if (hostile.newHandleEveryFrame && currentVehicle() != nullptr) {
    auto node = vehicles_.extract(player.vehicle);
    node.key() = nextHandle_++;
    node.mapped().handle = node.key();
    player.vehicle = node.key();
    vehicles_.insert(std::move(node));
  }
}

std::string_view Game::soundName(const char* name)
{
  auto found = soundNames_.find(std::string_view(name));
  if (found == soundNames_.end()) found = soundNames_.emplace(name).first;
  return *found;
}

void Game::playSound(const char* name, const char* soundSet)
{
  if (sounds.size() == kSoundLogCapacity)
    sounds.erase(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(kSoundLogCapacity / 2));
  sounds.push_back({soundName(name), soundName(soundSet)});
}

namespace {

Vehicle richlyModdable()
{
  Vehicle v;
  v.preset = "default";
  const int counts[][2] = {{0, 3}, {1, 4}, {2, 3}, {3, 2}, {4, 5}, {5, 2}, {6, 3}, {7, 4}, {8, 2},
                           {9, 2}, {10, 2}, {11, 4}, {12, 3}, {13, 3}, {15, 4}, {16, 5}, {23, 24}};
  for (const auto& [type, count] : counts) v.modCounts[type] = count;
  v.liveryCount = 4;
  v.plateText = "TORVANE";
  v.primaryColor = {200, 30, 30};
  v.secondaryColor = {20, 20, 20};
  v.pearlescent = 5;
  v.secondExtra = 0;
  return v;
}

// No spoiler to fit and a single livery: rows the main menu dims.
Vehicle bare()
{
  Vehicle v = richlyModdable();
  v.preset = "bare";
  v.modCounts[0] = 0;
  v.liveryCount = 1;
  return v;
}

// More variants and liveries than a menu has rows, fitted beyond them, and a
// window tint that none of the tint rows names.
Vehicle tuner()
{
  Vehicle v = richlyModdable();
  v.preset = "tuner";
  v.modCounts[0] = 12;
  v.mods[0] = 10;
  v.liveryCount = 14;
  v.livery = 12;
  v.windowTint = 5;
  v.toggles[18] = true;
  v.toggles[22] = true;
  v.plateStyle = 4;
  return v;
}

// Many parts with the game's names for them: 24 spoilers, the twentieth
// fitted; some variants and liveries without a label, and names longer than
// a row.
Vehicle showroom()
{
  Vehicle v = richlyModdable();
  v.preset = "showroom";
  v.modCounts[0] = 24;
  v.mods[0] = 19;
  std::vector<std::optional<std::string>>& spoilers = v.modNames[0];
  const char* const wings[] = {"Carbon Wing", "Lip Spoiler", nullptr, "Ducktail", "GT Wing",
                               "Extended Carbon Fibre Competition Wing With Endplates"};
  for (int i = 0; i < 24; ++i) {
    const char* name = wings[i % 6];
    spoilers.push_back(name ? std::optional<std::string>(std::string(name) + (i < 6 ? "" : " Mk" + std::to_string(i / 6 + 1)))
                            : std::nullopt);
  }
  v.modNames[1] = {"Race Bumper", std::nullopt, "Splitter Bumper"};
  v.liveryCount = 14;
  v.livery = 11;
  for (int i = 0; i < 14; ++i)
    v.liveryNames.push_back(i % 5 == 4 ? std::nullopt : std::optional<std::string>("Stripes " + std::to_string(i + 1)));
  // The custom shop's slots: horns, seats and hydraulics, the last under the
  // kit's own name; a light bar (extra 1, on) and a roof rack (extra 4, off);
  // electric blue xenon lights.
  v.modCounts[14] = 6;
  v.modCounts[32] = 3;
  v.mods[32] = 1;
  v.modCounts[38] = 4;
  v.slotNames[38] = "Air Suspension";
  v.modNames[14] = {"Truck Horn", "Cop Horn", "Clown Horn"};
  v.extraExists[1] = v.extraExists[4] = true;
  v.extraOn[1] = true;
  v.xenonColor = 2;
  return v;
}

// The game's names in other languages than English, as a game set to
// Russian or Japanese gives them: Cyrillic and Japanese spoilers, longer
// than a row, that differ only at their end, two English ones that differ
// likewise, and fourteen front bumpers without names; liveries in Japanese.
Vehicle polyglot()
{
  Vehicle v = richlyModdable();
  v.preset = "polyglot";
  v.model = "kuruma";
  v.modNames[0] = {"Спойлер из карбона Mk1",
                   "Спойлер из карбона Mk2",
                   "Спойлер из карбона Mk3",
                   "Спойлер из карбона Mk4",
                   "Антикрыло",
                   "カーボンウイング",
                   "カーボン製エンドプレート付きGTウイング1",
                   "カーボン製エンドプレート付きGTウイング2",
                   "Lip Spoiler Mk3",
                   "Lip Spoiler Mk4"};
  v.modCounts[0] = static_cast<int>(v.modNames[0].size());
  v.mods[0] = 3;
  v.modCounts[1] = 14;
  v.mods[1] = 11;
  v.liveryCount = 3;
  v.liveryNames = {"ストライプ・ブルー", "ストライプ・レッド", std::nullopt};
  return v;
}

// Nothing to fit at all, not even a livery.
Vehicle stock()
{
  Vehicle v;
  v.preset = "stock";
  v.liveryCount = 0;
  return v;
}

std::map<std::string, Vehicle> makePresets()
{
  std::map<std::string, Vehicle> presets;
  for (Vehicle v : {richlyModdable(), bare(), tuner(), showroom(), polyglot(), stock()}) presets[v.preset] = v;
  return presets;
}

} // namespace

const std::vector<VehicleModel>& vehicleModels()
{
  // A few of the game's cars. Labels are what the game's data calls them, cut
  // to eight characters as the game cuts some ("DOMINATO"); "PROTOTIPO" has
  // no text in the game's language, as some labels have none.
  static const std::vector<VehicleModel> models = {
      {"sultan", "SULTAN", "Sultan"},       {"elegy2", "ELEGY2", "Elegy RH8"}, {"blista", "BLISTA", "Blista"},
      {"dominator", "DOMINATO", "Dominator"}, {"banshee", "BANSHEE", "Banshee"}, {"futo", "FUTO", "Futo"},
      {"prototipo", "PROTOTIPO", nullptr},
      // As a game set to Russian names it: longer than a row can show.
      {"kuruma", "KURUMA", "Курума бронированная"},
  };
  return models;
}

const VehicleModel* findVehicleModel(std::string_view name)
{
  for (const VehicleModel& model : vehicleModels())
    if (name == model.name) return &model;
  return nullptr;
}

std::uint32_t nameHash(std::string_view name)
{
  std::uint32_t hash = 0;
  for (char c : name) {
    hash += static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  hash += hash << 15;
  return hash;
}

const std::map<std::string, Vehicle>& builtInPresets()
{
  static const std::map<std::string, Vehicle> presets = makePresets();
  return presets;
}

} // namespace sim
