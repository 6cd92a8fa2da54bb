// The simulated game: the player, the vehicles, the screen and what was drawn
// and heard. Natives read and change this model; tests and the command line
// read it back. Nothing here knows about the plug-in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sim {

using Rgb = std::array<int, 3>;
using Rgba = std::array<int, 4>;

// Modification types run 0 to 23; only 0-16 and 23 hold variants, and 18, 20
// and 22 are on/off toggles.
constexpr int kModTypes = 24;
constexpr std::array<int, 18> kVariantModTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23};
constexpr std::array<int, 3> kToggleModTypes = {18, 20, 22};
bool isVariantModType(int type);
bool isToggleModType(int type);

struct Vehicle {
  int handle = 0;               // set by Game when the vehicle is spawned
  std::string preset = "default";
  bool modKit = false;          // set by the preparation native; fits do nothing before
  std::array<int, kModTypes> mods;       // fitted variant per type, -1 stock
  std::array<int, kModTypes> modCounts;  // variants offered per type
  std::array<bool, kModTypes> toggles{}; // only 18, 20 and 22 are used
  int windowTint = 0;
  int wheelCategory = 0;
  int livery = 0;
  int liveryCount = 1;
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
  bool damaged = false;

  Vehicle();
};

struct Player {
  int character = 1;   // the character's handle
  int index = 0;       // the player's index
  bool inVehicle = false;
  int vehicle = 0;     // handle of the vehicle sat in, or last left; 0 none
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
  std::array<int, 5> outline{};     // width, r, g, b, a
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

class Game {
 public:
  Game();

  // Vehicles. spawn() gives the vehicle a fresh handle and returns it.
  int spawn(Vehicle vehicle);
  Vehicle* vehicle(int handle);              // null for an unknown handle
  const Vehicle* vehicle(int handle) const;
  Vehicle* currentVehicle();                 // the one sat in or last left
  const Vehicle* currentVehicle() const;

  // The player's situation.
  Player player;
  void enterVehicle(int handle);
  void leaveVehicle();

  // Screen.
  int screenWidth = 1920;
  int screenHeight = 1080;
  int plateStyleCount = 13;  // the game's own count of plate styles
  int plateStyleRefreshes = 0;  // calls of the plate style menu's refresh native

  // Text measuring, resolution independent: one character is 0.0125 screen
  // widths per unit of scale, and one line 0.0329398 screen heights per unit
  // of scale, which makes rows of the menu layout just touch at 1080p.
  static constexpr float kCharWidthPerScale = 0.0125f;
  static constexpr float kLineHeightPerScale = 0.0329398f;
  int lineCount(const TextDraw& text) const;
  // The same for a text not drawn yet: its style, its text and where it starts.
  int lineCount(const TextDraw& style, const std::string& text, float x) const;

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
  int nextHandle_ = 0x100;
  DisplayList building_;
  std::size_t built_ = 0;  // draws of the frame being built: building_'s first built_ elements
  DisplayList last_;
  std::set<std::string, std::less<>> soundNames_;  // every sound and sound set name played
  std::string_view soundName(const char* name);
};

// Built-in vehicle presets by name; "default" is the richly moddable one.
const std::map<std::string, Vehicle>& builtInPresets();

} // namespace sim
