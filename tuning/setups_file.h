// TorvaneSetups.ini: ten saved setups, one section each ([setup1] to
// [setup10]), one readable key per value. Only bytes in and bytes out here;
// reading and writing the file is host/file_store.h, and reading and
// fitting a car is tuning/setup_vehicle.cpp.
//
// Nothing a player keeps in the file is lost: a save or a delete rewrites
// only the slot's own section and leaves every other byte as it was (but
// for blank lines next to a deleted section), its line ends and byte-order
// mark included.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "tuning/mod_types.h"

constexpr const char* kSetupsFileName = "TorvaneSetups.ini";
constexpr int kSetupSlots = 10;
// A file larger than this is not read: a setups file of ten slots is a few
// kilobytes, and opening the menu must not stall a frame on a huge one.
// A save that would make the file larger is refused, so that what is written
// can always be read back.
constexpr std::size_t kSetupsFileLimit = 256 * 1024;

using SetupColour = std::array<int, 3>;

// Everything the menus can change on a car. Variants are the game's indices
// (-1 stock); on/off values are 0 or 1.
struct Setup {
  std::string model;  // the model's name as the game shows it, for the list
  // One per entry of modTypes (tuning/mod_types.h), in that order.
  std::array<int, modTypes.size()> mods{};
  int turbo = 0, tyreSmoke = 0, xenon = 0;
  int wheelCategory = 0;
  int windowTint = 0;
  int livery = 0;
  int plateStyle = 0;
  std::string plateText;
  SetupColour primaryColour{}, secondaryColour{};
  int pearlescent = 0, secondExtra = 0;
  SetupColour smokeColour{};
  int bulletproofTyres = 0;
  int underglowFront = 0, underglowBack = 0, underglowLeft = 0, underglowRight = 0;
  SetupColour underglowColour{};

  // With [extras] workshop: the slots of More Parts (one per entry of
  // shopModTypes), the body's palette colours and whether each body layer
  // shows its custom colour instead, the interior and dashboard colours,
  // the xenon colour and extras 1 to 14 (0 off or absent, 1 on). A setup
  // saved without the workshop has none of them and leaves them as the car
  // has them.
  bool workshop = false;
  std::array<int, shopModTypes.size()> shopMods{};
  int primaryPaint = 0, secondaryPaint = 0;
  int primaryCustom = 0, secondaryCustom = 0;
  int interiorColour = 0, dashboardColour = 0;
  int xenonColour = 0;
  std::array<int, 14> vehicleExtras{};

  friend bool operator==(const Setup& a, const Setup& b);
  friend bool operator!=(const Setup& a, const Setup& b) { return !(a == b); }
};

enum class SlotState { empty, saved, unreadable };

struct SetupSlot {
  SlotState state = SlotState::empty;
  Setup setup;          // valid when saved
  std::string problem;  // when unreadable: "TorvaneSetups.ini line N: ..."
};

using SetupSlots = std::array<SetupSlot, kSetupSlots>;

// The slots the file's bytes hold. A slot is unreadable when its section has
// a line that is not "key=value", a value that is not what its key takes, a
// key given twice or a key missing, or when the section appears twice; keys
// it does not know (a newer version's) are passed over. The workshop's keys
// come all together or not at all. Without `workshop` they are passed over
// as keys it does not know.
SetupSlots readSetups(const std::string& bytes, bool workshop = false);

// The file's bytes with slot (0-based) set to setup, or removed when setup is
// null. The slot's section is every line from its header up to the next
// section's, less the comments and blank lines just before that header (they
// belong with what follows). A save puts the new section where the old one
// stood (or at the end, after a blank line); a delete takes the section out,
// with the blank lines before it when a blank line or the end of the file
// follows it. Every other byte is kept, a byte-order mark and each line's
// own break (CR LF, LF or CR) included; new lines end as the file's first
// line does (CR LF when the file has none yet).
std::string withSlot(const std::string& bytes, int slot, const Setup* setup);

// The slot's sections as the file holds them (each line's text, line breaks
// made alike): what the menu showed of the slot, to tell whether the file
// has changed there since.
std::string slotText(const std::string& bytes, int slot);

// The slot's section as withSlot writes it, lines ending in lineEnd.
std::string setupSection(int slot, const Setup& setup, const char* lineEnd);
