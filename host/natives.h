// Hashes of the natives that several menus share, named by their role.
// Natives used by a single menu are named in that menu's file.
//
// Every argument the game's documentation lists is pushed, even one the
// plug-in has no use for (it pushes 0 there, as the game's own scripts do):
// nothing says the host clears the slots a call did not push, so the game
// could read whatever an earlier call left in them.
#pragma once

#include <cstdint>

namespace native {
constexpr std::uint64_t playerCharacter = 0xD80958FC74E988A6;  // () -> handle
constexpr std::uint64_t isInAnyVehicle = 0x997ABD671D25CA0B;   // (character, 0) -> bool
constexpr std::uint64_t vehicleOf = 0x6094AD011A2EA87D;        // (character) -> handle
constexpr std::uint64_t prepareModKit = 0x1F2AA07F00B3217A;    // SET_VEHICLE_MOD_KIT (vehicle, 0)
constexpr std::uint64_t playFrontendSound = 0x67C540AA08E4A6F5; // (-1, name, set, 0)
constexpr std::uint64_t setMod = 0x6AF0636DDEDCB6DD;           // (vehicle, type, index, 1)
constexpr std::uint64_t getMod = 0x772960298DA26FDB;           // (vehicle, type) -> index
constexpr std::uint64_t modCount = 0xE38E9162A2500646;         // (vehicle, type) -> count
constexpr std::uint64_t toggleMod = 0x2A1F4F37F95BAD08;        // (vehicle, type, on)
constexpr std::uint64_t isToggleModOn = 0x84B233A8C8FC8AE7;    // (vehicle, type) -> bool
constexpr std::uint64_t setWindowTint = 0x57C51E6BAD752696;    // (vehicle, tint)
constexpr std::uint64_t setWheelCategory = 0x487EB21CC7295BA1; // (vehicle, category)
constexpr std::uint64_t wheelCategory = 0xB3ED1BFB4BE636DC;    // (vehicle) -> category
constexpr std::uint64_t liveryCount = 0x87B63E25A529D526;      // (vehicle) -> count

// Text drawing.
constexpr std::uint64_t screenResolution = 0x888D57E407E63624; // (&width, &height)
constexpr std::uint64_t setTextFont = 0x66E0276CC5F6B9DA;      // (font)
constexpr std::uint64_t setTextScale = 0x07C837F9A01C34C9;     // (0.0, scale)
constexpr std::uint64_t setTextColour = 0xBE6B23FFA53FB442;    // (r, g, b, a)
constexpr std::uint64_t setTextWrap = 0x63145D9C883A1A70;      // (start, end)
constexpr std::uint64_t setTextCentre = 0xC02F4DBFB51D988B;    // (centre)
constexpr std::uint64_t setTextDropShadow = 0x465C84BC39F1C351; // (distance, r, g, b, a)
// SET_TEXT_EDGE: documented as doing nothing, kept where the rows have always
// called it; the outline the player sees comes from SET_TEXT_OUTLINE.
constexpr std::uint64_t setTextEdge = 0x441603240D202FA6;      // (width, r, g, b, a)
constexpr std::uint64_t setTextOutline = 0x2513DFB0FB8400FE;   // () for the next text drawn
constexpr std::uint64_t beginText = 0x25FBB336DF1804CB;        // ("STRING")
constexpr std::uint64_t addTextString = 0x6C188BE134E074AA;    // (text)
constexpr std::uint64_t drawText = 0xCD015E5BB0D96A57;         // (x, y, 0)
constexpr std::uint64_t beginLineCount = 0x521FB041D93DD0E4;   // ("STRING")
constexpr std::uint64_t endLineCount = 0x9040DFB09BE75706;     // (x, y) -> lines
constexpr std::uint64_t textLineHeight = 0xDB88A37483346780;   // (scale, font) -> float
constexpr std::uint64_t drawRect = 0x3A618A217E5154F0;         // (x, y, w, h, r, g, b, a, 0)
} // namespace native
