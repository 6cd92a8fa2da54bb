// The simulated game: the player, the vehicles, the screen and what was drawn
// and heard. Natives read and change this model; tests and the command line
// read it back. Nothing here knows about the plug-in.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sim {

using Rgb = std::array<int, 3>;
using Rgba = std::array<int, 4>;

// Modification types run 0 to 48; 0-16, 23 and the custom-shop slots 25-48
// hold variants, and 18, 20 and 22 are on/off toggles. Type 24, the rear
// wheel of a motorbike, is not modelled: no car offers it.
constexpr int kModTypes = 49;
constexpr std::array<int, 42> kVariantModTypes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                  14, 15, 16, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                                  35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
// The types the standard menus reach, and the slots beyond them: a dump
// lists the former always and the latter only where a car has them, so the
// cars of before dump as they did.
constexpr int kFirstShopModType = 25;
constexpr std::array<int, 3> kToggleModTypes = {18, 20, 22};
constexpr int kWheelModType = 23;
bool isVariantModType(int type);
// Tyre smoke 0,0,0 is no colour at all: the game puffs its red, white and
// blue "patriot" smoke instead.
inline bool isPatriotSmoke(const Rgb& smoke) { return smoke == Rgb{0, 0, 0}; }
bool isToggleModType(int type);

// A vehicle model the game knows: the name a vehicle is made from, the text
// label GET_DISPLAY_NAME_FROM_VEHICLE_MODEL answers for it, and that label's
// text in the game's language (null: the game has no text for the label).
struct VehicleModel {
  const char* name;
  const char* label;
  const char* text;
};
const std::vector<VehicleModel>& vehicleModels();
const VehicleModel* findVehicleModel(std::string_view name);  // null for a model the game lacks
// The game's hash of a name (a model's, a label's): Jenkins' one-at-a-time
// hash of its lower case.
std::uint32_t nameHash(std::string_view name);
constexpr const char* kDefaultModel = "sultan";

constexpr int kStockXenonColor = 255;
constexpr int kExtras = 14;

// The game's colour palette and xenon colours, index by index, as the game's
// workshops name them (the public native documentation's colour lists).
const std::vector<const char*>& paintColourNames();
const std::vector<const char*>& xenonColourNames();

struct Vehicle {
  int handle = 0;               // set by Game when the vehicle is spawned
  std::string preset = "default";
  std::string model = kDefaultModel;  // one of vehicleModels()' names
  bool modKit = false;          // set by the preparation native; fits do nothing before
  std::array<int, kModTypes> mods;       // fitted variant per type, -1 stock
  std::array<int, kModTypes> modCounts;  // variants offered per type
  std::array<bool, kModTypes> toggles{}; // only 18, 20 and 22 are used
  bool customTires = false;     // the wheels' custom tyres, set with every wheel fitted
  int windowTint = 0;
  int wheelCategory = 0;
  int livery = 0;
  int liveryCount = 1;          // 0: the model has no liveries, and the game answers -1
  int plateType = 0;            // plates carried: 0 front and back, 1 front, 2 back, 3 none
  int plateStyle = 0;
  std::string plateText = "TORVANE";
  Rgb primaryColor{0, 0, 0};
  Rgb secondaryColor{0, 0, 0};
  int pearlescent = 0;
  int secondExtra = 0;
  Rgb smokeColor{255, 255, 255};
  bool tyresCanBurst = true;
  std::array<bool, 4> underglow{};     // sides: 0 left, 1 right, 2 front, 3 back
  Rgb underglowColor{255, 255, 255};
  // The palette colours (indices into paintColourNames()) of the body, set
  // by SET_VEHICLE_COLOURS. A layer shows its custom colour above while its
  // custom flag is set (SET_VEHICLE_CUSTOM_*_COLOUR sets it, CLEAR_* clears
  // it), its palette colour otherwise; every car of before is painted in
  // custom colours.
  int primaryPaint = 0;
  int secondaryPaint = 0;
  bool primaryCustom = true;
  bool secondaryCustom = true;
  int interiorColor = 0;   // palette index, "extra colour 5"
  int dashboardColor = 0;  // palette index, "extra colour 6"
  // The xenon headlights' colour, an index into xenonColourNames(); 255 is
  // the stock colour, as documented.
  int xenonColor = kStockXenonColor;
  // The vehicle's extras (light bars, roof racks, ...), numbered 1 to
  // kExtras: whether the model has each, and whether it is switched on.
  std::array<bool, kExtras + 1> extraExists{};
  std::array<bool, kExtras + 1> extraOn{};
  // The game's name for a modification slot where the car's kit gives one
  // ("Air Suspension" for hydraulics), by type; Game::spawn() makes their
  // labels (slotLabels) as it does the variants'.
  std::map<int, std::string> slotNames;
  std::map<int, std::string> slotLabels;
  bool damaged = false;
  // The game's text for each variant's label, per modification type, and for
  // each livery's; none for a variant or livery without a label. The labels
  // themselves are the game's: Game::spawn() makes them (modLabels,
  // liveryLabels, empty for none) and files their texts.
  std::map<int, std::vector<std::optional<std::string>>> modNames;
  std::vector<std::optional<std::string>> liveryNames;
  std::map<int, std::vector<std::string>> modLabels;
  std::vector<std::string> liveryLabels;
  // A broken game's answers for this vehicle, off by default: every fit,
  // toggle, livery, tint and plate style is ignored; a toggle that is on
  // reads back as this value instead of 1.
  bool refusesFits = false;
  int toggleOnValue = 1;

  Vehicle();
};

struct Player {
  int character = 1;   // the character's handle
  int index = 0;       // the player's index
  bool inVehicle = false;
  int vehicle = 0;     // handle of the vehicle sat in, or last left; 0 none
  // The handle GET_VEHICLE_PED_IS_USING last answered, 0 for none: what a
  // script last took as the player's car, which may be one since left.
  int vehicleAnswered = 0;
  bool dead = false;
  bool arrested = false;
};

struct TextDraw {
  std::string text;
  float x = 0, y = 0;
  int font = 0;
  float scale = 1.0f;
  Rgba color{255, 255, 255, 255};
  bool centre = false;
  std::array<int, 5> dropShadow{};  // distance, r, g, b, a
  bool outline = false;             // the game's thin black outline
  float wrapStart = 0.0f, wrapEnd = 1.0f;
};

struct RectDraw {
  float x = 0, y = 0, w = 0, h = 0;  // x, y are the centre
  Rgba color{0, 0, 0, 0};
};

using Draw = std::variant<TextDraw, RectDraw>;
using DisplayList = std::vector<Draw>;

// Names point into the game's own pool of every name played, which lives as
// long as the game: a sound costs no copy of its names.
struct Sound {
  std::string_view name;
  std::string_view soundSet;
};

// Text attributes set before a draw or a line-count query; the game forgets
// them after each text is drawn.
struct TextState {
  TextDraw style;
  enum class Entry { none, draw, lineCount } entry = Entry::none;
  std::string text;
  bool hasText = false;
};

// The buttons of the player's game pad, as the game's default layout names
// them (an Xbox pad's letters).
enum class PadButton { A, B, X, Y, LB, RB, LT, RT, dpadUp, dpadDown, dpadLeft, dpadRight, start, back };
constexpr int kPadButtons = 14;
// "A", "DPAD_RIGHT", ...: the names scripts, the command line and the web
// page write.
const char* padButtonName(PadButton button);
// The button of a name, in any case; empty for none.
std::optional<PadButton> padButtonNamed(std::string_view name);
// Every name, comma-separated, for messages and --help.
std::string padButtonNames();

// Answers a broken game may give, game-wide, off by default. Set by
// torvane-sim's --hostile option and by chaos sessions; each is a way a real
// game has been seen to misbehave, or could, that the plug-in must survive.
struct Hostility {
  bool zeroResolution = false;      // the screen resolution reads 0x0
  bool zeroLineCount = false;       // every text measures 0 lines
  // The player's vehicle takes a new handle at the end of every frame. Old
  // handles then name a vanished vehicle: reads give a stock vehicle's
  // answers and writes are lost, as a game answers for a deleted entity.
  bool newHandleEveryFrame = false;
  // No control ever reads "just released": the frame a button came up in
  // is missed, as a script that was not run in it misses it.
  bool missedReleases = false;
};

class Game {
 public:
  Game();

  // Vehicles. spawn() gives the vehicle a fresh handle and returns it.
  int spawn(Vehicle vehicle);
  Vehicle* vehicle(int handle);              // null for an unknown handle
  const Vehicle* vehicle(int handle) const;
  Vehicle* currentVehicle();                 // the one sat in or last left
  const Vehicle* currentVehicle() const;
  const std::map<int, Vehicle>& vehicles() const { return vehicles_; }

  // The player's situation.
  Player player;
  void enterVehicle(int handle);
  void leaveVehicle();

  Hostility hostile;
  // The vehicle a stale handle reaches while handles change every frame;
  // reset to stock before each use.
  Vehicle vanished;

  // Screen: the size the resolution native reports. The game reports
  // 1280x720 whatever the display, and the menus' pixel layout is made for
  // it; other sizes are for trying the layout's formulas.
  int screenWidth = 1280;
  int screenHeight = 720;
  // The display's width over its height: the reported frame is stretched
  // over the whole display, whatever its shape.
  float displayAspect = 16.0f / 9.0f;
  int plateStyleCount = 13;  // the game's own count of plate styles

  // Control groups whose every action is disabled (0 player, 1 camera, 2
  // frontend): set for the frame being built, published with it by
  // endFrame(), as the game forgets them after each frame.
  static constexpr int kControlGroups = 3;
  void disableControlGroup(int group) { disabledBuilding_[static_cast<std::size_t>(group)] = true; }
  const std::array<bool, kControlGroups>& lastFrameDisabledGroups() const { return disabledLast_; }

  // The pad. The player holds buttons between frames (padHeld, set by the
  // session); the game samples them once at the start of each frame
  // (beginFrame), and the control natives answer from that frame's sample
  // and the one before, whatever the plug-in disabled.
  std::bitset<kPadButtons> padHeld;
  void beginFrame();
  // Controls are the game's numbers, 0 to kControls - 1; each is driven by
  // the pad button the public list binds it to by default (controls.cpp).
  static constexpr int kControls = 361;
  bool controlPressed(int control) const;
  bool controlJustPressed(int control) const;
  bool controlJustReleased(int control) const;

  // Controls disabled one by one, for the frame being built; published with
  // it by endFrame(), as the game forgets them after each frame.
  void disableControl(int control) { disabledControlsBuilding_.set(static_cast<std::size_t>(control)); }
  const std::bitset<kControls>& lastFrameDisabledControls() const { return disabledControlsLast_; }

  // Text measuring, in fractions of the screen, so the same at any size.
  // Line height: a menu item's band is one line at scale 0.4 plus two pads
  // of 9.1 px plus 0.005, and items are 37.83 px apart; at the 720 lines the
  // game reports the bands just touch when 0.4 L = (37.83 - 18.2) / 720 -
  // 0.005, so L = 0.0556597 screen heights per unit of scale.
  // Character width: the longest captions are 25 characters at scale 0.4
  // ("Transmission 9 [SELECTED]", "RED               < 255 >") from 29 px,
  // and the 17-character title "Wheel Accessories" at 0.6 from 25 px; at
  // 0.0187 screen widths per unit of scale both end inside their band (270
  // px at 1280 wide), by 1.6 and 0.9 px.
  static constexpr float kCharWidthPerScale = 0.0187f;
  static constexpr float kLineHeightPerScale = 0.0556597f;
  int lineCount(const TextDraw& text) const;
  // The same for a text not drawn yet: its style, its text and where it starts.
  int lineCount(const TextDraw& style, const std::string& text, float x) const;

  // The text of a text label, as the game's language has it; null for a
  // label the game has no text for.
  const char* labelText(const char* label) const;

  // Frames: draws go to the frame being built; endFrame() publishes it.
  // The two lists trade places every frame and keep their elements, so a
  // frame that draws what the one before last drew reuses its storage.
  TextState text;
  static constexpr std::size_t kDrawTextRoom = 64;  // reserved once per text slot
  void addText(const TextDraw& style, const std::string& text, float x, float y);
  void addRect(const RectDraw& rect);
  void endFrame();
  const DisplayList& lastFrame() const { return last_; }

  // Front-end sounds in the order played, since a reader last took them
  // (Session::dump, the tests) and cleared the log. Unread, the log keeps
  // the latest kSoundLogCapacity / 2 to kSoundLogCapacity sounds, in room
  // reserved once.
  static constexpr std::size_t kSoundLogCapacity = 1024;
  std::vector<Sound> sounds;
  void playSound(const char* name, const char* soundSet);

 private:
  std::map<int, Vehicle> vehicles_;
  std::map<std::string, std::string, std::less<>> labelTexts_;  // label -> text, filed by spawn()
  int nextHandle_ = 0x100;
  DisplayList building_;
  std::size_t built_ = 0;  // draws of the frame being built: building_'s first built_ elements
  DisplayList last_;
  std::array<bool, kControlGroups> disabledBuilding_{};
  std::array<bool, kControlGroups> disabledLast_{};
  std::bitset<kPadButtons> padNow_;     // this frame's sample of padHeld
  std::bitset<kPadButtons> padBefore_;  // the previous frame's
  std::bitset<kControls> disabledControlsBuilding_;
  std::bitset<kControls> disabledControlsLast_;
  std::set<std::string, std::less<>> soundNames_;  // every sound and sound set name played
  std::string_view soundName(const char* name);
};

// Built-in vehicle presets by name; "default" is the richly moddable one.
const std::map<std::string, Vehicle>& builtInPresets();

} // namespace sim
