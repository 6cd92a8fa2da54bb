// Every native the plug-in calls, by hash, once: grouped by what it touches,
// each with the name the public native documentation gives it and its
// arguments. docs/natives.md says what the plug-in uses each for.
//
// Every argument the game's documentation lists is pushed, even one the
// plug-in has no use for (it pushes 0 there, as the game's own scripts do):
// nothing says the host clears the slots a call did not push, so the game
// could read whatever an earlier call left in them.
#pragma once

#include <cstdint>

namespace native {

// [SECTION] The player
constexpr std::uint64_t playerCharacter = 0xD80958FC74E988A6;  // PLAYER_PED_ID () -> ped
constexpr std::uint64_t playerIndex = 0x4F8644AF03D0E0D6;      // PLAYER_ID () -> player
constexpr std::uint64_t isInAnyVehicle = 0x997ABD671D25CA0B;   // IS_PED_IN_ANY_VEHICLE (ped, 0) -> bool
constexpr std::uint64_t vehicleOf = 0x6094AD011A2EA87D;        // GET_VEHICLE_PED_IS_USING (ped) -> vehicle
constexpr std::uint64_t isEntityDead = 0x5F9532F3B5CC2551;     // IS_ENTITY_DEAD (entity, 0) -> bool
constexpr std::uint64_t isPlayerArrested = 0x388A47C51ABDAC8E; // IS_PLAYER_BEING_ARRESTED (player, 1) -> bool

// [SECTION] Controls: a control type first, 0 the player's (PLAYER_CONTROL)
// DISABLE_ALL_CONTROL_ACTIONS (type): every action of the group, for the
// frame it is called in.
constexpr std::uint64_t disableAllControls = 0x5F4B6931816E599B;
constexpr std::uint64_t isDisabledControlPressed = 0xE2587F8CBBD87B1D;     // IS_DISABLED_CONTROL_PRESSED (type, control) -> bool
constexpr std::uint64_t isDisabledControlJustPressed = 0x91AEF906BCA88877; // IS_DISABLED_CONTROL_JUST_PRESSED (type, control) -> bool
// DISABLE_CONTROL_ACTION (type, control, disableRelatedActions): for the
// frame it is called in.
constexpr std::uint64_t disableControl = 0xFE99B66D079CF6BC;

// [SECTION] Vehicle modifications, wheels, tint, livery, tyres, repair
constexpr std::uint64_t prepareModKit = 0x1F2AA07F00B3217A;    // SET_VEHICLE_MOD_KIT (vehicle, 0)
constexpr std::uint64_t modCount = 0xE38E9162A2500646;         // GET_NUM_VEHICLE_MODS (vehicle, type) -> count
constexpr std::uint64_t getMod = 0x772960298DA26FDB;           // GET_VEHICLE_MOD (vehicle, type) -> index, -1 stock
constexpr std::uint64_t setMod = 0x6AF0636DDEDCB6DD;           // SET_VEHICLE_MOD (vehicle, type, index, customTires)
constexpr std::uint64_t toggleMod = 0x2A1F4F37F95BAD08;        // TOGGLE_VEHICLE_MOD (vehicle, type, on)
constexpr std::uint64_t isToggleModOn = 0x84B233A8C8FC8AE7;    // IS_TOGGLE_MOD_ON (vehicle, type) -> bool
// GET_MOD_TEXT_LABEL (vehicle, type, variant) -> the variant's text label, or null.
constexpr std::uint64_t modTextLabel = 0x8935624F8C5592CC;
constexpr std::uint64_t wheelCategory = 0xB3ED1BFB4BE636DC;    // GET_VEHICLE_WHEEL_TYPE (vehicle) -> category
constexpr std::uint64_t setWheelCategory = 0x487EB21CC7295BA1; // SET_VEHICLE_WHEEL_TYPE (vehicle, category)
constexpr std::uint64_t windowTint = 0x0EE21293DAD47C95;       // GET_VEHICLE_WINDOW_TINT (vehicle) -> tint
constexpr std::uint64_t setWindowTint = 0x57C51E6BAD752696;    // SET_VEHICLE_WINDOW_TINT (vehicle, tint)
constexpr std::uint64_t liveryCount = 0x87B63E25A529D526;      // GET_VEHICLE_LIVERY_COUNT (vehicle) -> count, -1 none
constexpr std::uint64_t livery = 0x2BB9230590DA5E8A;           // GET_VEHICLE_LIVERY (vehicle) -> livery
constexpr std::uint64_t setLivery = 0x60BF608F1B8CD1B6;        // SET_VEHICLE_LIVERY (vehicle, livery)
// GET_LIVERY_NAME (vehicle, livery) -> the livery's text label, or null.
constexpr std::uint64_t liveryTextLabel = 0xB4C7A93837C91A1F;
constexpr std::uint64_t tyresCanBurst = 0x678B9BB8C3F58FEB;    // GET_VEHICLE_TYRES_CAN_BURST (vehicle) -> bool
constexpr std::uint64_t setTyresCanBurst = 0xEB9DC3C7D8596C46; // SET_VEHICLE_TYRES_CAN_BURST (vehicle, bool)
constexpr std::uint64_t repairVehicle = 0x115722B1B9C14C1C;    // SET_VEHICLE_FIXED (vehicle)
// GET_MOD_SLOT_NAME (vehicle, type) -> the text label of the slot's own
// name in the car's kit, or null where it has none.
constexpr std::uint64_t modSlotLabel = 0x51F0FEB9F6AE98C0;
constexpr std::uint64_t extraExists = 0x1262D55792428154;      // DOES_EXTRA_EXIST (vehicle, id) -> bool
constexpr std::uint64_t extraOn = 0xD2E6822DBFD6C8BD;          // IS_VEHICLE_EXTRA_TURNED_ON (vehicle, id) -> bool
// SET_VEHICLE_EXTRA (vehicle, id, disable): the flag is "disable", 0
// switches the extra on, 1 off.
constexpr std::uint64_t setExtra = 0x7EE3A3C5E4A40CC9;

// [SECTION] Paint and tyre smoke
constexpr std::uint64_t primaryColour = 0xB64CF2CCA9D95F52;      // GET_VEHICLE_CUSTOM_PRIMARY_COLOUR (vehicle, &r, &g, &b)
constexpr std::uint64_t secondaryColour = 0x8389CD56CA8072DC;    // GET_VEHICLE_CUSTOM_SECONDARY_COLOUR (vehicle, &r, &g, &b)
constexpr std::uint64_t setPrimaryColour = 0x7141766F91D15BEA;   // SET_VEHICLE_CUSTOM_PRIMARY_COLOUR (vehicle, r, g, b)
constexpr std::uint64_t setSecondaryColour = 0x36CED73BFED89754; // SET_VEHICLE_CUSTOM_SECONDARY_COLOUR (vehicle, r, g, b)
constexpr std::uint64_t extraColours = 0x3BC4245933A166F7;       // GET_VEHICLE_EXTRA_COLOURS (vehicle, &pearl, &wheel)
constexpr std::uint64_t setExtraColours = 0x2036F561ADD12E33;    // SET_VEHICLE_EXTRA_COLOURS (vehicle, pearl, wheel)
constexpr std::uint64_t smokeColour = 0xB635392A4938B3C3;        // GET_VEHICLE_TYRE_SMOKE_COLOR (vehicle, &r, &g, &b)
constexpr std::uint64_t setSmokeColour = 0xB5BA80F839791C0F;     // SET_VEHICLE_TYRE_SMOKE_COLOR (vehicle, r, g, b)
// The palette colours, by index. A layer's custom colour, while it has one,
// covers its palette colour.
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

// [SECTION] Plate
// GET_VEHICLE_NUMBER_PLATE_TEXT_INDEX (vehicle) -> the fitted plate style.
// Not GET_VEHICLE_PLATE_TYPE (0x9CCC9525BF2408E0), which answers which plates
// the car carries, front and back, not their style.
constexpr std::uint64_t plateStyle = 0xF11BC2DD9A3E7195;
constexpr std::uint64_t plateStyleCount = 0x4C4D6B2644F458CB; // GET_NUMBER_OF_VEHICLE_NUMBER_PLATES () -> count
constexpr std::uint64_t setPlateStyle = 0x9088EB5A43FFB0A1;   // SET_VEHICLE_NUMBER_PLATE_TEXT_INDEX (vehicle, style)
// GET_VEHICLE_NUMBER_PLATE_TEXT (vehicle) -> const char*, the plate's text.
constexpr std::uint64_t plateText = 0x7CE1CCB9B293020E;
constexpr std::uint64_t setPlateText = 0x95A88F0B409CDA47; // SET_VEHICLE_NUMBER_PLATE_TEXT (vehicle, text)

// [SECTION] Lights
constexpr std::uint64_t underglowOn = 0x8C4B92553E4766A5;        // GET_VEHICLE_NEON_ENABLED (vehicle, side) -> bool
constexpr std::uint64_t setUnderglowOn = 0x2AA720E4287BF269;     // SET_VEHICLE_NEON_ENABLED (vehicle, side, on)
constexpr std::uint64_t underglowColour = 0x7619EEE8C886757F;    // GET_VEHICLE_NEON_COLOUR (vehicle, &r, &g, &b)
constexpr std::uint64_t setUnderglowColour = 0x8E0A582209A62695; // SET_VEHICLE_NEON_COLOUR (vehicle, r, g, b)
// _GET_VEHICLE_XENON_LIGHTS_COLOR (vehicle) -> index and
// _SET_VEHICLE_XENON_LIGHTS_COLOR (vehicle, index): 0 to 12 the game's
// xenon colours, 255 the stock one.
constexpr std::uint64_t xenonColour = 0x3DFF319A831E0CDB;
constexpr std::uint64_t setXenonColour = 0xE41033B25D003A07;

// [SECTION] Names: a model's and a text label's
// GET_ENTITY_MODEL (entity) -> Hash, the model the vehicle was made from.
constexpr std::uint64_t entityModel = 0x9F47B058362C84B5;
// GET_DISPLAY_NAME_FROM_VEHICLE_MODEL (Hash) -> const char*: the text label
// of the model's name ("SULTAN"), not the name a player reads.
constexpr std::uint64_t modelLabel = 0xB215AAC32D25D019;
constexpr std::uint64_t labelExists = 0xAC09CA973C564252; // DOES_TEXT_LABEL_EXIST (label) -> bool
// GET_FILENAME_FOR_AUDIO_CONVERSATION (label) -> const char*, formerly
// _GET_LABEL_TEXT: the label's text in the game's language, "NULL" for a
// label without one.
constexpr std::uint64_t labelText = 0x7B5280EBA9840C72;

// [SECTION] Text drawing and the screen
constexpr std::uint64_t screenResolution = 0x888D57E407E63624; // GET_SCREEN_RESOLUTION (&width, &height)
// GET_ASPECT_RATIO (b) -> the display's width over its height.
constexpr std::uint64_t aspectRatio = 0xF1307EF624A80D87;
constexpr std::uint64_t setTextFont = 0x66E0276CC5F6B9DA;      // SET_TEXT_FONT (font)
constexpr std::uint64_t setTextScale = 0x07C837F9A01C34C9;     // SET_TEXT_SCALE (0.0, scale)
constexpr std::uint64_t setTextColour = 0xBE6B23FFA53FB442;    // SET_TEXT_COLOUR (r, g, b, a)
constexpr std::uint64_t setTextWrap = 0x63145D9C883A1A70;      // SET_TEXT_WRAP (start, end)
constexpr std::uint64_t setTextCentre = 0xC02F4DBFB51D988B;    // SET_TEXT_CENTRE (centre)
constexpr std::uint64_t setTextDropShadow = 0x465C84BC39F1C351; // SET_TEXT_DROPSHADOW (distance, r, g, b, a)
// SET_TEXT_EDGE: documented as doing nothing, kept where the rows have always
// called it; the outline the player sees comes from SET_TEXT_OUTLINE.
constexpr std::uint64_t setTextEdge = 0x441603240D202FA6;      // SET_TEXT_EDGE (width, r, g, b, a)
constexpr std::uint64_t setTextOutline = 0x2513DFB0FB8400FE;   // SET_TEXT_OUTLINE () for the next text drawn
constexpr std::uint64_t beginText = 0x25FBB336DF1804CB;        // BEGIN_TEXT_COMMAND_DISPLAY_TEXT ("STRING")
constexpr std::uint64_t addTextString = 0x6C188BE134E074AA;    // ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME (text)
constexpr std::uint64_t drawText = 0xCD015E5BB0D96A57;         // END_TEXT_COMMAND_DISPLAY_TEXT (x, y, 0)
constexpr std::uint64_t beginLineCount = 0x521FB041D93DD0E4;   // BEGIN_TEXT_COMMAND_GET_NUMBER_OF_LINES_FOR_STRING ("STRING")
constexpr std::uint64_t endLineCount = 0x9040DFB09BE75706;     // END_TEXT_COMMAND_GET_NUMBER_OF_LINES_FOR_STRING (x, y) -> lines
constexpr std::uint64_t textLineHeight = 0xDB88A37483346780;   // GET_RENDERED_CHARACTER_HEIGHT (scale, font) -> float
constexpr std::uint64_t drawRect = 0x3A618A217E5154F0;         // DRAW_RECT (x, y, w, h, r, g, b, a, 0)

// [SECTION] Sound
constexpr std::uint64_t playFrontendSound = 0x67C540AA08E4A6F5; // PLAY_SOUND_FRONTEND (-1, name, set, 0)

} // namespace native
