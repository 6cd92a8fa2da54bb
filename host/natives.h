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

// Paint: the custom colours, the extra colours, and the palette colours the
// workshop ([extras] workshop) names. A layer's custom colour, while it has
// one, covers its palette colour.
constexpr std::uint64_t primaryColour = 0xB64CF2CCA9D95F52;      // GET_VEHICLE_CUSTOM_PRIMARY_COLOUR (vehicle, &r, &g, &b)
constexpr std::uint64_t secondaryColour = 0x8389CD56CA8072DC;    // GET_VEHICLE_CUSTOM_SECONDARY_COLOUR (vehicle, &r, &g, &b)
constexpr std::uint64_t setPrimaryColour = 0x7141766F91D15BEA;   // SET_VEHICLE_CUSTOM_PRIMARY_COLOUR (vehicle, r, g, b)
constexpr std::uint64_t setSecondaryColour = 0x36CED73BFED89754; // SET_VEHICLE_CUSTOM_SECONDARY_COLOUR (vehicle, r, g, b)
constexpr std::uint64_t extraColours = 0x3BC4245933A166F7;       // GET_VEHICLE_EXTRA_COLOURS (vehicle, &pearl, &wheel)
constexpr std::uint64_t setExtraColours = 0x2036F561ADD12E33;    // SET_VEHICLE_EXTRA_COLOURS (vehicle, pearl, wheel)
constexpr std::uint64_t bodyColours = 0xA19435F193E081AC;        // GET_VEHICLE_COLOURS (vehicle, &primary, &secondary)
constexpr std::uint64_t setBodyColours = 0x4F1D4BE3A7F24601;     // SET_VEHICLE_COLOURS (vehicle, primary, secondary)
constexpr std::uint64_t primaryIsCustom = 0xF095C0405307B21B;    // GET_IS_VEHICLE_PRIMARY_COLOUR_CUSTOM (vehicle) -> bool
constexpr std::uint64_t secondaryIsCustom = 0x910A32E7AAD2656C;  // GET_IS_VEHICLE_SECONDARY_COLOUR_CUSTOM (vehicle) -> bool
// CLEAR_VEHICLE_CUSTOM_PRIMARY_COLOUR and ..._SECONDARY_... (vehicle): the
// custom colour lifted, so that the palette colour shows.
constexpr std::uint64_t clearPrimaryCustom = 0x55E1D2758F34E437;
constexpr std::uint64_t clearSecondaryCustom = 0x5FFBDEEC3E8E2009;
constexpr std::uint64_t interiorColour = 0x7D1464D472D32136;     // _GET_VEHICLE_INTERIOR_COLOR (vehicle, &colour)
constexpr std::uint64_t setInteriorColour = 0xF40DD601A65F7F19;  // _SET_VEHICLE_INTERIOR_COLOR (vehicle, colour)
constexpr std::uint64_t dashboardColour = 0xB7635E80A5C31BFF;    // _GET_VEHICLE_DASHBOARD_COLOR (vehicle, &colour)
constexpr std::uint64_t setDashboardColour = 0x6089CDF6A57F326C; // _SET_VEHICLE_DASHBOARD_COLOR (vehicle, colour)

// The xenon colour and the car's extras ([extras] workshop).
// _GET_VEHICLE_XENON_LIGHTS_COLOR (vehicle) -> index and
// _SET_VEHICLE_XENON_LIGHTS_COLOR (vehicle, index): 0 to 12 the game's
// xenon colours, 255 the stock one.
constexpr std::uint64_t xenonColour = 0x3DFF319A831E0CDB;
constexpr std::uint64_t setXenonColour = 0xE41033B25D003A07;
constexpr std::uint64_t extraExists = 0x1262D55792428154;        // DOES_EXTRA_EXIST (vehicle, id) -> bool
constexpr std::uint64_t extraOn = 0xD2E6822DBFD6C8BD;            // IS_VEHICLE_EXTRA_TURNED_ON (vehicle, id) -> bool
// SET_VEHICLE_EXTRA (vehicle, id, disable): the flag is "disable", 0
// switches the extra on, 1 off.
constexpr std::uint64_t setExtra = 0x7EE3A3C5E4A40CC9;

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
