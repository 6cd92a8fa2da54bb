// The game's controls and their default bindings, from the public list of
// the game's controls (https://docs.fivem.net/docs/game-references/controls/).
// Keyboard keys are Windows virtual-key codes; the mouse's movement and
// wheel have none and are left out. A left-hand modifier carries both its
// own code and the generic one its keyboard messages report (VK_LSHIFT and
// VK_SHIFT), so a binding of either finds the control. A cell the page
// leaves empty binds nothing. Every row holds what the stand-in's copy of
// the list maps its cells to; the controller tests check each pad button
// and each key code of the list against what an open menu keeps.
#include "host/game_controls.h"

const GameControl kGameControls[kGameControlCount] = {
    {PadButton::back, {0x56}}, // 0 INPUT_NEXT_CAMERA
    {kNoPadButton, {}}, // 1 INPUT_LOOK_LR
    {kNoPadButton, {}}, // 2 INPUT_LOOK_UD
    {kNoPadButton, {}}, // 3 INPUT_LOOK_UP_ONLY
    {kNoPadButton, {}}, // 4 INPUT_LOOK_DOWN_ONLY
    {kNoPadButton, {}}, // 5 INPUT_LOOK_LEFT_ONLY
    {kNoPadButton, {}}, // 6 INPUT_LOOK_RIGHT_ONLY
    {kNoPadButton, {}}, // 7 INPUT_CINEMATIC_SLOWMO
    {kNoPadButton, {0x53}}, // 8 INPUT_SCRIPTED_FLY_UD
    {kNoPadButton, {0x44}}, // 9 INPUT_SCRIPTED_FLY_LR
    {PadButton::LT, {0x21}}, // 10 INPUT_SCRIPTED_FLY_ZUP
    {PadButton::RT, {0x22}}, // 11 INPUT_SCRIPTED_FLY_ZDOWN
    {kNoPadButton, {}}, // 12 INPUT_WEAPON_WHEEL_UD
    {kNoPadButton, {}}, // 13 INPUT_WEAPON_WHEEL_LR
    {PadButton::dpadRight, {}}, // 14 INPUT_WEAPON_WHEEL_NEXT
    {PadButton::dpadLeft, {}}, // 15 INPUT_WEAPON_WHEEL_PREV
    {kNoPadButton, {}}, // 16 INPUT_SELECT_NEXT_WEAPON
    {kNoPadButton, {}}, // 17 INPUT_SELECT_PREV_WEAPON
    {PadButton::A, {0x0D, 0x01, 0x20}}, // 18 INPUT_SKIP_CUTSCENE
    {PadButton::dpadDown, {0xA4, 0x12}}, // 19 INPUT_CHARACTER_WHEEL
    {PadButton::dpadDown, {0x5A}}, // 20 INPUT_MULTIPLAYER_INFO
    {PadButton::A, {0xA0, 0x10}}, // 21 INPUT_SPRINT
    {PadButton::X, {0x20}}, // 22 INPUT_JUMP
    {PadButton::Y, {0x46}}, // 23 INPUT_ENTER
    {PadButton::RT, {0x01}}, // 24 INPUT_ATTACK
    {PadButton::LT, {0x02}}, // 25 INPUT_AIM
    {kNoPadButton, {0x43}}, // 26 INPUT_LOOK_BEHIND
    {PadButton::dpadUp, {0x26, 0x04}}, // 27 INPUT_PHONE
    {kNoPadButton, {}}, // 28 INPUT_SPECIAL_ABILITY
    {kNoPadButton, {0x42}}, // 29 INPUT_SPECIAL_ABILITY_SECONDARY
    {kNoPadButton, {0x44}}, // 30 INPUT_MOVE_LR
    {kNoPadButton, {0x53}}, // 31 INPUT_MOVE_UD
    {kNoPadButton, {0x57}}, // 32 INPUT_MOVE_UP_ONLY
    {kNoPadButton, {0x53}}, // 33 INPUT_MOVE_DOWN_ONLY
    {kNoPadButton, {0x41}}, // 34 INPUT_MOVE_LEFT_ONLY
    {kNoPadButton, {0x44}}, // 35 INPUT_MOVE_RIGHT_ONLY
    {kNoPadButton, {0xA2, 0x11}}, // 36 INPUT_DUCK
    {PadButton::LB, {0x09}}, // 37 INPUT_SELECT_WEAPON
    {PadButton::LB, {0x45}}, // 38 INPUT_PICKUP
    {kNoPadButton, {0xDB}}, // 39 INPUT_SNIPER_ZOOM
    {kNoPadButton, {0xDD}}, // 40 INPUT_SNIPER_ZOOM_IN_ONLY
    {kNoPadButton, {0xDB}}, // 41 INPUT_SNIPER_ZOOM_OUT_ONLY
    {PadButton::dpadUp, {0xDD}}, // 42 INPUT_SNIPER_ZOOM_IN_SECONDARY
    {PadButton::dpadDown, {0xDB}}, // 43 INPUT_SNIPER_ZOOM_OUT_SECONDARY
    {PadButton::RB, {0x51}}, // 44 INPUT_COVER
    {PadButton::B, {0x52}}, // 45 INPUT_RELOAD
    {PadButton::dpadRight, {0x45}}, // 46 INPUT_TALK
    {PadButton::dpadLeft, {0x47}}, // 47 INPUT_DETONATE
    {PadButton::dpadDown, {0x5A}}, // 48 INPUT_HUD_SPECIAL
    {PadButton::Y, {0x46}}, // 49 INPUT_ARREST
    {kNoPadButton, {}}, // 50 INPUT_ACCURATE_AIM
    {PadButton::dpadRight, {0x45}}, // 51 INPUT_CONTEXT
    {PadButton::dpadLeft, {0x51}}, // 52 INPUT_CONTEXT_SECONDARY
    {PadButton::Y, {}}, // 53 INPUT_WEAPON_SPECIAL
    {PadButton::dpadRight, {0x45}}, // 54 INPUT_WEAPON_SPECIAL_TWO
    {PadButton::RB, {0x20}}, // 55 INPUT_DIVE
    {PadButton::Y, {0x78}}, // 56 INPUT_DROP_WEAPON
    {PadButton::B, {0x79}}, // 57 INPUT_DROP_AMMO
    {PadButton::dpadLeft, {0x47}}, // 58 INPUT_THROW_GRENADE
    {kNoPadButton, {0x44}}, // 59 INPUT_VEH_MOVE_LR
    {kNoPadButton, {0xA2, 0x11}}, // 60 INPUT_VEH_MOVE_UD
    {kNoPadButton, {0xA0, 0x10}}, // 61 INPUT_VEH_MOVE_UP_ONLY
    {kNoPadButton, {0xA2, 0x11}}, // 62 INPUT_VEH_MOVE_DOWN_ONLY
    {kNoPadButton, {0x41}}, // 63 INPUT_VEH_MOVE_LEFT_ONLY
    {kNoPadButton, {0x44}}, // 64 INPUT_VEH_MOVE_RIGHT_ONLY
    {kNoPadButton, {}}, // 65 INPUT_VEH_SPECIAL
    {kNoPadButton, {}}, // 66 INPUT_VEH_GUN_LR
    {kNoPadButton, {}}, // 67 INPUT_VEH_GUN_UD
    {PadButton::LB, {0x02}}, // 68 INPUT_VEH_AIM
    {PadButton::RB, {0x01}}, // 69 INPUT_VEH_ATTACK
    {PadButton::A, {0x02}}, // 70 INPUT_VEH_ATTACK2
    {PadButton::RT, {0x57}}, // 71 INPUT_VEH_ACCELERATE
    {PadButton::LT, {0x53}}, // 72 INPUT_VEH_BRAKE
    {PadButton::A, {0x58}}, // 73 INPUT_VEH_DUCK
    {PadButton::dpadRight, {0x48}}, // 74 INPUT_VEH_HEADLIGHT
    {PadButton::Y, {0x46}}, // 75 INPUT_VEH_EXIT
    {PadButton::RB, {0x20}}, // 76 INPUT_VEH_HANDBRAKE
    {PadButton::LT, {0x57}}, // 77 INPUT_VEH_HOTWIRE_LEFT
    {PadButton::RT, {0x53}}, // 78 INPUT_VEH_HOTWIRE_RIGHT
    {kNoPadButton, {0x43}}, // 79 INPUT_VEH_LOOK_BEHIND
    {PadButton::B, {0x52}}, // 80 INPUT_VEH_CIN_CAM
    {kNoPadButton, {0xBE}}, // 81 INPUT_VEH_NEXT_RADIO
    {kNoPadButton, {0xBC}}, // 82 INPUT_VEH_PREV_RADIO
    {kNoPadButton, {0xBB}}, // 83 INPUT_VEH_NEXT_RADIO_TRACK
    {kNoPadButton, {0xBD}}, // 84 INPUT_VEH_PREV_RADIO_TRACK
    {PadButton::dpadLeft, {0x51}}, // 85 INPUT_VEH_RADIO_WHEEL
    {kNoPadButton, {0x45}}, // 86 INPUT_VEH_HORN
    {PadButton::RT, {0x57}}, // 87 INPUT_VEH_FLY_THROTTLE_UP
    {PadButton::LT, {0x53}}, // 88 INPUT_VEH_FLY_THROTTLE_DOWN
    {PadButton::LB, {0x41}}, // 89 INPUT_VEH_FLY_YAW_LEFT
    {PadButton::RB, {0x44}}, // 90 INPUT_VEH_FLY_YAW_RIGHT
    {PadButton::LT, {0x02}}, // 91 INPUT_VEH_PASSENGER_AIM
    {PadButton::RT, {0x01}}, // 92 INPUT_VEH_PASSENGER_ATTACK
    {kNoPadButton, {}}, // 93 INPUT_VEH_SPECIAL_ABILITY_FRANKLIN
    {kNoPadButton, {}}, // 94 INPUT_VEH_STUNT_UD
    {kNoPadButton, {}}, // 95 INPUT_VEH_CINEMATIC_UD
    {kNoPadButton, {0x6D}}, // 96 INPUT_VEH_CINEMATIC_UP_ONLY
    {kNoPadButton, {0x6B}}, // 97 INPUT_VEH_CINEMATIC_DOWN_ONLY
    {kNoPadButton, {}}, // 98 INPUT_VEH_CINEMATIC_LR
    {PadButton::X, {}}, // 99 INPUT_VEH_SELECT_NEXT_WEAPON
    {kNoPadButton, {0xDB}}, // 100 INPUT_VEH_SELECT_PREV_WEAPON
    {PadButton::dpadRight, {0x48}}, // 101 INPUT_VEH_ROOF
    {PadButton::RB, {0x20}}, // 102 INPUT_VEH_JUMP
    {PadButton::dpadRight, {0x45}}, // 103 INPUT_VEH_GRAPPLING_HOOK
    {PadButton::dpadRight, {0x48}}, // 104 INPUT_VEH_SHUFFLE
    {PadButton::A, {0x58}}, // 105 INPUT_VEH_DROP_PROJECTILE
    {kNoPadButton, {0x01}}, // 106 INPUT_VEH_MOUSE_CONTROL_OVERRIDE
    {kNoPadButton, {0x66}}, // 107 INPUT_VEH_FLY_ROLL_LR
    {kNoPadButton, {0x64}}, // 108 INPUT_VEH_FLY_ROLL_LEFT_ONLY
    {kNoPadButton, {0x66}}, // 109 INPUT_VEH_FLY_ROLL_RIGHT_ONLY
    {kNoPadButton, {0x65}}, // 110 INPUT_VEH_FLY_PITCH_UD
    {kNoPadButton, {0x68}}, // 111 INPUT_VEH_FLY_PITCH_UP_ONLY
    {kNoPadButton, {0x65}}, // 112 INPUT_VEH_FLY_PITCH_DOWN_ONLY
    {kNoPadButton, {0x47}}, // 113 INPUT_VEH_FLY_UNDERCARRIAGE
    {PadButton::A, {0x02}}, // 114 INPUT_VEH_FLY_ATTACK
    {PadButton::dpadLeft, {}}, // 115 INPUT_VEH_FLY_SELECT_NEXT_WEAPON
    {kNoPadButton, {0xDB}}, // 116 INPUT_VEH_FLY_SELECT_PREV_WEAPON
    {PadButton::LB, {0x67}}, // 117 INPUT_VEH_FLY_SELECT_TARGET_LEFT
    {PadButton::RB, {0x69}}, // 118 INPUT_VEH_FLY_SELECT_TARGET_RIGHT
    {PadButton::dpadRight, {0x45}}, // 119 INPUT_VEH_FLY_VERTICAL_FLIGHT_MODE
    {PadButton::A, {0x58}}, // 120 INPUT_VEH_FLY_DUCK
    {kNoPadButton, {0x2D}}, // 121 INPUT_VEH_FLY_ATTACK_CAMERA
    {kNoPadButton, {0x01}}, // 122 INPUT_VEH_FLY_MOUSE_CONTROL_OVERRIDE
    {kNoPadButton, {0x66}}, // 123 INPUT_VEH_SUB_TURN_LR
    {kNoPadButton, {0x64}}, // 124 INPUT_VEH_SUB_TURN_LEFT_ONLY
    {kNoPadButton, {0x66}}, // 125 INPUT_VEH_SUB_TURN_RIGHT_ONLY
    {kNoPadButton, {0x65}}, // 126 INPUT_VEH_SUB_PITCH_UD
    {kNoPadButton, {0x68}}, // 127 INPUT_VEH_SUB_PITCH_UP_ONLY
    {kNoPadButton, {0x65}}, // 128 INPUT_VEH_SUB_PITCH_DOWN_ONLY
    {PadButton::RT, {0x57}}, // 129 INPUT_VEH_SUB_THROTTLE_UP
    {PadButton::LT, {0x53}}, // 130 INPUT_VEH_SUB_THROTTLE_DOWN
    {PadButton::X, {0xA0, 0x10}}, // 131 INPUT_VEH_SUB_ASCEND
    {PadButton::A, {0xA2, 0x11}}, // 132 INPUT_VEH_SUB_DESCEND
    {PadButton::LB, {0x41}}, // 133 INPUT_VEH_SUB_TURN_HARD_LEFT
    {PadButton::RB, {0x44}}, // 134 INPUT_VEH_SUB_TURN_HARD_RIGHT
    {kNoPadButton, {0x01}}, // 135 INPUT_VEH_SUB_MOUSE_CONTROL_OVERRIDE
    {PadButton::A, {0x57}}, // 136 INPUT_VEH_PUSHBIKE_PEDAL
    {PadButton::A, {0x14}}, // 137 INPUT_VEH_PUSHBIKE_SPRINT
    {PadButton::LT, {0x51}}, // 138 INPUT_VEH_PUSHBIKE_FRONT_BRAKE
    {PadButton::RT, {0x53}}, // 139 INPUT_VEH_PUSHBIKE_REAR_BRAKE
    {PadButton::B, {0x52}}, // 140 INPUT_MELEE_ATTACK_LIGHT
    {PadButton::A, {0x51}}, // 141 INPUT_MELEE_ATTACK_HEAVY
    {PadButton::RT, {0x01}}, // 142 INPUT_MELEE_ATTACK_ALTERNATE
    {PadButton::X, {0x20}}, // 143 INPUT_MELEE_BLOCK
    {PadButton::Y, {0x46, 0x01}}, // 144 INPUT_PARACHUTE_DEPLOY
    {PadButton::Y, {0x46}}, // 145 INPUT_PARACHUTE_DETACH
    {kNoPadButton, {0x44}}, // 146 INPUT_PARACHUTE_TURN_LR
    {kNoPadButton, {0x41}}, // 147 INPUT_PARACHUTE_TURN_LEFT_ONLY
    {kNoPadButton, {0x44}}, // 148 INPUT_PARACHUTE_TURN_RIGHT_ONLY
    {kNoPadButton, {0x53}}, // 149 INPUT_PARACHUTE_PITCH_UD
    {kNoPadButton, {0x57}}, // 150 INPUT_PARACHUTE_PITCH_UP_ONLY
    {kNoPadButton, {0x53}}, // 151 INPUT_PARACHUTE_PITCH_DOWN_ONLY
    {PadButton::LB, {0x51}}, // 152 INPUT_PARACHUTE_BRAKE_LEFT
    {PadButton::RB, {0x45}}, // 153 INPUT_PARACHUTE_BRAKE_RIGHT
    {PadButton::A, {0x58}}, // 154 INPUT_PARACHUTE_SMOKE
    {kNoPadButton, {0xA0, 0x10}}, // 155 INPUT_PARACHUTE_PRECISION_LANDING
    {kNoPadButton, {}}, // 156 INPUT_MAP
    {kNoPadButton, {0x31}}, // 157 INPUT_SELECT_WEAPON_UNARMED
    {kNoPadButton, {0x32}}, // 158 INPUT_SELECT_WEAPON_MELEE
    {kNoPadButton, {0x36}}, // 159 INPUT_SELECT_WEAPON_HANDGUN
    {kNoPadButton, {0x33}}, // 160 INPUT_SELECT_WEAPON_SHOTGUN
    {kNoPadButton, {0x37}}, // 161 INPUT_SELECT_WEAPON_SMG
    {kNoPadButton, {0x38}}, // 162 INPUT_SELECT_WEAPON_AUTO_RIFLE
    {kNoPadButton, {0x39}}, // 163 INPUT_SELECT_WEAPON_SNIPER
    {kNoPadButton, {0x34}}, // 164 INPUT_SELECT_WEAPON_HEAVY
    {kNoPadButton, {0x35}}, // 165 INPUT_SELECT_WEAPON_SPECIAL
    {kNoPadButton, {0x74}}, // 166 INPUT_SELECT_CHARACTER_MICHAEL
    {kNoPadButton, {0x75}}, // 167 INPUT_SELECT_CHARACTER_FRANKLIN
    {kNoPadButton, {0x76}}, // 168 INPUT_SELECT_CHARACTER_TREVOR
    {kNoPadButton, {0x77}}, // 169 INPUT_SELECT_CHARACTER_MULTIPLAYER
    {PadButton::B, {0x72}}, // 170 INPUT_SAVE_REPLAY_CLIP
    {kNoPadButton, {0x14}}, // 171 INPUT_SPECIAL_ABILITY_PC
    {PadButton::dpadUp, {0x26}}, // 172 INPUT_CELLPHONE_UP
    {PadButton::dpadDown, {0x28}}, // 173 INPUT_CELLPHONE_DOWN
    {PadButton::dpadLeft, {0x25}}, // 174 INPUT_CELLPHONE_LEFT
    {PadButton::dpadRight, {0x27}}, // 175 INPUT_CELLPHONE_RIGHT
    {PadButton::A, {0x0D, 0x01}}, // 176 INPUT_CELLPHONE_SELECT
    {PadButton::B, {0x08, 0x1B, 0x02}}, // 177 INPUT_CELLPHONE_CANCEL
    {PadButton::Y, {0x2E}}, // 178 INPUT_CELLPHONE_OPTION
    {PadButton::X, {0x20}}, // 179 INPUT_CELLPHONE_EXTRA_OPTION
    {kNoPadButton, {}}, // 180 INPUT_CELLPHONE_SCROLL_FORWARD
    {kNoPadButton, {}}, // 181 INPUT_CELLPHONE_SCROLL_BACKWARD
    {PadButton::RT, {0x4C}}, // 182 INPUT_CELLPHONE_CAMERA_FOCUS_LOCK
    {PadButton::RB, {0x47}}, // 183 INPUT_CELLPHONE_CAMERA_GRID
    {kNoPadButton, {0x45}}, // 184 INPUT_CELLPHONE_CAMERA_SELFIE
    {PadButton::LB, {0x46}}, // 185 INPUT_CELLPHONE_CAMERA_DOF
    {kNoPadButton, {0x58}}, // 186 INPUT_CELLPHONE_CAMERA_EXPRESSION
    {PadButton::dpadDown, {0x28}}, // 187 INPUT_FRONTEND_DOWN
    {PadButton::dpadUp, {0x26}}, // 188 INPUT_FRONTEND_UP
    {PadButton::dpadLeft, {0x25}}, // 189 INPUT_FRONTEND_LEFT
    {PadButton::dpadRight, {0x27}}, // 190 INPUT_FRONTEND_RIGHT
    {PadButton::A, {0x0D}}, // 191 INPUT_FRONTEND_RDOWN
    {PadButton::Y, {0x09}}, // 192 INPUT_FRONTEND_RUP
    {PadButton::X, {}}, // 193 INPUT_FRONTEND_RLEFT
    {PadButton::B, {0x08}}, // 194 INPUT_FRONTEND_RRIGHT
    {kNoPadButton, {0x44}}, // 195 INPUT_FRONTEND_AXIS_X
    {kNoPadButton, {0x53}}, // 196 INPUT_FRONTEND_AXIS_Y
    {kNoPadButton, {0xDD}}, // 197 INPUT_FRONTEND_RIGHT_AXIS_X
    {kNoPadButton, {}}, // 198 INPUT_FRONTEND_RIGHT_AXIS_Y
    {PadButton::start, {0x50}}, // 199 INPUT_FRONTEND_PAUSE
    {kNoPadButton, {0x1B}}, // 200 INPUT_FRONTEND_PAUSE_ALTERNATE
    {PadButton::A, {0x0D}}, // 201 INPUT_FRONTEND_ACCEPT
    {PadButton::B, {0x08, 0x1B}}, // 202 INPUT_FRONTEND_CANCEL
    {PadButton::X, {0x20}}, // 203 INPUT_FRONTEND_X
    {PadButton::Y, {0x09}}, // 204 INPUT_FRONTEND_Y
    {PadButton::LB, {0x51}}, // 205 INPUT_FRONTEND_LB
    {PadButton::RB, {0x45}}, // 206 INPUT_FRONTEND_RB
    {PadButton::LT, {0x22}}, // 207 INPUT_FRONTEND_LT
    {PadButton::RT, {0x21}}, // 208 INPUT_FRONTEND_RT
    {kNoPadButton, {0xA0, 0x10}}, // 209 INPUT_FRONTEND_LS
    {kNoPadButton, {0xA2, 0x11}}, // 210 INPUT_FRONTEND_RS
    {PadButton::RB, {0x09}}, // 211 INPUT_FRONTEND_LEADERBOARD
    {PadButton::back, {0x24}}, // 212 INPUT_FRONTEND_SOCIAL_CLUB
    {PadButton::RB, {0x24}}, // 213 INPUT_FRONTEND_SOCIAL_CLUB_SECONDARY
    {PadButton::X, {0x2E}}, // 214 INPUT_FRONTEND_DELETE
    {PadButton::A, {0x0D}}, // 215 INPUT_FRONTEND_ENDSCREEN_ACCEPT
    {PadButton::X, {0x20}}, // 216 INPUT_FRONTEND_ENDSCREEN_EXPAND
    {PadButton::back, {0x14}}, // 217 INPUT_FRONTEND_SELECT
    {kNoPadButton, {0x44}}, // 218 INPUT_SCRIPT_LEFT_AXIS_X
    {kNoPadButton, {0x53}}, // 219 INPUT_SCRIPT_LEFT_AXIS_Y
    {kNoPadButton, {}}, // 220 INPUT_SCRIPT_RIGHT_AXIS_X
    {kNoPadButton, {}}, // 221 INPUT_SCRIPT_RIGHT_AXIS_Y
    {PadButton::Y, {0x02}}, // 222 INPUT_SCRIPT_RUP
    {PadButton::A, {0x01}}, // 223 INPUT_SCRIPT_RDOWN
    {PadButton::X, {0xA2, 0x11}}, // 224 INPUT_SCRIPT_RLEFT
    {PadButton::B, {0x02}}, // 225 INPUT_SCRIPT_RRIGHT
    {PadButton::LB, {}}, // 226 INPUT_SCRIPT_LB
    {PadButton::RB, {}}, // 227 INPUT_SCRIPT_RB
    {PadButton::LT, {}}, // 228 INPUT_SCRIPT_LT
    {PadButton::RT, {0x01}}, // 229 INPUT_SCRIPT_RT
    {kNoPadButton, {}}, // 230 INPUT_SCRIPT_LS
    {kNoPadButton, {}}, // 231 INPUT_SCRIPT_RS
    {PadButton::dpadUp, {0x57}}, // 232 INPUT_SCRIPT_PAD_UP
    {PadButton::dpadDown, {0x53}}, // 233 INPUT_SCRIPT_PAD_DOWN
    {PadButton::dpadLeft, {0x41}}, // 234 INPUT_SCRIPT_PAD_LEFT
    {PadButton::dpadRight, {0x44}}, // 235 INPUT_SCRIPT_PAD_RIGHT
    {PadButton::back, {0x56}}, // 236 INPUT_SCRIPT_SELECT
    {kNoPadButton, {0x01}}, // 237 INPUT_CURSOR_ACCEPT
    {kNoPadButton, {0x02}}, // 238 INPUT_CURSOR_CANCEL
    {kNoPadButton, {}}, // 239 INPUT_CURSOR_X
    {kNoPadButton, {}}, // 240 INPUT_CURSOR_Y
    {kNoPadButton, {}}, // 241 INPUT_CURSOR_SCROLL_UP
    {kNoPadButton, {}}, // 242 INPUT_CURSOR_SCROLL_DOWN
    {kNoPadButton, {0xC0}}, // 243 INPUT_ENTER_CHEAT_CODE
    {PadButton::back, {0x4D}}, // 244 INPUT_INTERACTION_MENU
    {kNoPadButton, {0x54}}, // 245 INPUT_MP_TEXT_CHAT_ALL
    {kNoPadButton, {0x59}}, // 246 INPUT_MP_TEXT_CHAT_TEAM
    {kNoPadButton, {}}, // 247 INPUT_MP_TEXT_CHAT_FRIENDS
    {kNoPadButton, {}}, // 248 INPUT_MP_TEXT_CHAT_CREW
    {kNoPadButton, {0x4E}}, // 249 INPUT_PUSH_TO_TALK
    {kNoPadButton, {0x52}}, // 250 INPUT_CREATOR_LS
    {kNoPadButton, {0x46}}, // 251 INPUT_CREATOR_RS
    {PadButton::LT, {0x58}}, // 252 INPUT_CREATOR_LT
    {PadButton::RT, {0x43}}, // 253 INPUT_CREATOR_RT
    {kNoPadButton, {0xA0, 0x10}}, // 254 INPUT_CREATOR_MENU_TOGGLE
    {PadButton::A, {0x20}}, // 255 INPUT_CREATOR_ACCEPT
    {PadButton::X, {0x2E}}, // 256 INPUT_CREATOR_DELETE
    {PadButton::RT, {0x01}}, // 257 INPUT_ATTACK2
    {PadButton::A, {}}, // 258 INPUT_RAPPEL_JUMP
    {PadButton::X, {}}, // 259 INPUT_RAPPEL_LONG_JUMP
    {PadButton::RT, {}}, // 260 INPUT_RAPPEL_SMASH_WINDOW
    {PadButton::dpadLeft, {}}, // 261 INPUT_PREV_WEAPON
    {PadButton::dpadRight, {}}, // 262 INPUT_NEXT_WEAPON
    {PadButton::B, {0x52}}, // 263 INPUT_MELEE_ATTACK1
    {PadButton::A, {0x51}}, // 264 INPUT_MELEE_ATTACK2
    {kNoPadButton, {}}, // 265 INPUT_WHISTLE
    {kNoPadButton, {0x44}}, // 266 INPUT_MOVE_LEFT
    {kNoPadButton, {0x44}}, // 267 INPUT_MOVE_RIGHT
    {kNoPadButton, {0x53}}, // 268 INPUT_MOVE_UP
    {kNoPadButton, {0x53}}, // 269 INPUT_MOVE_DOWN
    {kNoPadButton, {}}, // 270 INPUT_LOOK_LEFT
    {kNoPadButton, {}}, // 271 INPUT_LOOK_RIGHT
    {kNoPadButton, {}}, // 272 INPUT_LOOK_UP
    {kNoPadButton, {}}, // 273 INPUT_LOOK_DOWN
    {kNoPadButton, {0xDB}}, // 274 INPUT_SNIPER_ZOOM_IN
    {kNoPadButton, {0xDB}}, // 275 INPUT_SNIPER_ZOOM_OUT
    {kNoPadButton, {0xDB}}, // 276 INPUT_SNIPER_ZOOM_IN_ALTERNATE
    {kNoPadButton, {0xDB}}, // 277 INPUT_SNIPER_ZOOM_OUT_ALTERNATE
    {kNoPadButton, {0x44}}, // 278 INPUT_VEH_MOVE_LEFT
    {kNoPadButton, {0x44}}, // 279 INPUT_VEH_MOVE_RIGHT
    {kNoPadButton, {0xA2, 0x11}}, // 280 INPUT_VEH_MOVE_UP
    {kNoPadButton, {0xA2, 0x11}}, // 281 INPUT_VEH_MOVE_DOWN
    {kNoPadButton, {}}, // 282 INPUT_VEH_GUN_LEFT
    {kNoPadButton, {}}, // 283 INPUT_VEH_GUN_RIGHT
    {kNoPadButton, {}}, // 284 INPUT_VEH_GUN_UP
    {kNoPadButton, {}}, // 285 INPUT_VEH_GUN_DOWN
    {kNoPadButton, {}}, // 286 INPUT_VEH_LOOK_LEFT
    {kNoPadButton, {}}, // 287 INPUT_VEH_LOOK_RIGHT
    {PadButton::A, {0x70}}, // 288 INPUT_REPLAY_START_STOP_RECORDING
    {PadButton::X, {0x71}}, // 289 INPUT_REPLAY_START_STOP_RECORDING_SECONDARY
    {kNoPadButton, {}}, // 290 INPUT_SCALED_LOOK_LR
    {kNoPadButton, {}}, // 291 INPUT_SCALED_LOOK_UD
    {kNoPadButton, {}}, // 292 INPUT_SCALED_LOOK_UP_ONLY
    {kNoPadButton, {}}, // 293 INPUT_SCALED_LOOK_DOWN_ONLY
    {kNoPadButton, {}}, // 294 INPUT_SCALED_LOOK_LEFT_ONLY
    {kNoPadButton, {}}, // 295 INPUT_SCALED_LOOK_RIGHT_ONLY
    {PadButton::X, {0x2E}}, // 296 INPUT_REPLAY_MARKER_DELETE
    {PadButton::Y, {0x2E}}, // 297 INPUT_REPLAY_CLIP_DELETE
    {PadButton::A, {0x20}}, // 298 INPUT_REPLAY_PAUSE
    {PadButton::LB, {0x28}}, // 299 INPUT_REPLAY_REWIND
    {PadButton::RB, {0x26}}, // 300 INPUT_REPLAY_FFWD
    {PadButton::A, {0x4D}}, // 301 INPUT_REPLAY_NEWMARKER
    {kNoPadButton, {0x53}}, // 302 INPUT_REPLAY_RECORD
    {PadButton::dpadUp, {0x55}}, // 303 INPUT_REPLAY_SCREENSHOT
    {kNoPadButton, {0x48}}, // 304 INPUT_REPLAY_HIDEHUD
    {kNoPadButton, {0x42}}, // 305 INPUT_REPLAY_STARTPOINT
    {kNoPadButton, {0x4E}}, // 306 INPUT_REPLAY_ENDPOINT
    {PadButton::dpadRight, {0x27}}, // 307 INPUT_REPLAY_ADVANCE
    {PadButton::dpadLeft, {0x25}}, // 308 INPUT_REPLAY_BACK
    {PadButton::dpadDown, {0x54}}, // 309 INPUT_REPLAY_TOOLS
    {PadButton::back, {0x52}}, // 310 INPUT_REPLAY_RESTART
    {PadButton::dpadDown, {0x4B}}, // 311 INPUT_REPLAY_SHOWHOTKEY
    {PadButton::dpadLeft, {0xDB}}, // 312 INPUT_REPLAY_CYCLEMARKERLEFT
    {PadButton::dpadRight, {0xDD}}, // 313 INPUT_REPLAY_CYCLEMARKERRIGHT
    {PadButton::RB, {0x6B}}, // 314 INPUT_REPLAY_FOVINCREASE
    {PadButton::LB, {0x6D}}, // 315 INPUT_REPLAY_FOVDECREASE
    {kNoPadButton, {0x21}}, // 316 INPUT_REPLAY_CAMERAUP
    {kNoPadButton, {0x22}}, // 317 INPUT_REPLAY_CAMERADOWN
    {PadButton::start, {0x74}}, // 318 INPUT_REPLAY_SAVE
    {kNoPadButton, {0x43}}, // 319 INPUT_REPLAY_TOGGLETIME
    {kNoPadButton, {0x56}}, // 320 INPUT_REPLAY_TOGGLETIPS
    {kNoPadButton, {0x20}}, // 321 INPUT_REPLAY_PREVIEW
    {kNoPadButton, {0x1B}}, // 322 INPUT_REPLAY_TOGGLE_TIMELINE
    {kNoPadButton, {0x58}}, // 323 INPUT_REPLAY_TIMELINE_PICKUP_CLIP
    {kNoPadButton, {0x43}}, // 324 INPUT_REPLAY_TIMELINE_DUPLICATE_CLIP
    {kNoPadButton, {0x56}}, // 325 INPUT_REPLAY_TIMELINE_PLACE_CLIP
    {kNoPadButton, {0xA2, 0x11}}, // 326 INPUT_REPLAY_CTRL
    {kNoPadButton, {0x74}}, // 327 INPUT_REPLAY_TIMELINE_SAVE
    {PadButton::RT, {0x20}}, // 328 INPUT_REPLAY_PREVIEW_AUDIO
    {kNoPadButton, {0x01}}, // 329 INPUT_VEH_DRIVE_LOOK
    {kNoPadButton, {0x02}}, // 330 INPUT_VEH_DRIVE_LOOK2
    {kNoPadButton, {0x02}}, // 331 INPUT_VEH_FLY_ATTACK2
    {kNoPadButton, {}}, // 332 INPUT_RADIO_WHEEL_UD
    {kNoPadButton, {}}, // 333 INPUT_RADIO_WHEEL_LR
    {kNoPadButton, {}}, // 334 INPUT_VEH_SLOWMO_UD
    {kNoPadButton, {}}, // 335 INPUT_VEH_SLOWMO_UP_ONLY
    {kNoPadButton, {}}, // 336 INPUT_VEH_SLOWMO_DOWN_ONLY
    {PadButton::A, {0x58}}, // 337 INPUT_VEH_HYDRAULICS_CONTROL_TOGGLE
    {kNoPadButton, {0x41}}, // 338 INPUT_VEH_HYDRAULICS_CONTROL_LEFT
    {kNoPadButton, {0x44}}, // 339 INPUT_VEH_HYDRAULICS_CONTROL_RIGHT
    {kNoPadButton, {0xA0, 0x10}}, // 340 INPUT_VEH_HYDRAULICS_CONTROL_UP
    {kNoPadButton, {0xA2, 0x11}}, // 341 INPUT_VEH_HYDRAULICS_CONTROL_DOWN
    {kNoPadButton, {0x44}}, // 342 INPUT_VEH_HYDRAULICS_CONTROL_UD
    {kNoPadButton, {0xA2, 0x11}}, // 343 INPUT_VEH_HYDRAULICS_CONTROL_LR
    {PadButton::dpadRight, {0x7A}}, // 344 INPUT_SWITCH_VISOR
    {PadButton::A, {0x58}}, // 345 INPUT_VEH_MELEE_HOLD
    {PadButton::LB, {0x01}}, // 346 INPUT_VEH_MELEE_LEFT
    {PadButton::RB, {0x02}}, // 347 INPUT_VEH_MELEE_RIGHT
    {PadButton::Y, {0x04}}, // 348 INPUT_MAP_POI
    {PadButton::X, {0x09}}, // 349 INPUT_REPLAY_SNAPMATIC_PHOTO
    {kNoPadButton, {0x45}}, // 350 INPUT_VEH_CAR_JUMP
    {kNoPadButton, {0x45}}, // 351 INPUT_VEH_ROCKET_BOOST
    {kNoPadButton, {0xA0, 0x10}}, // 352 INPUT_VEH_FLY_BOOST
    {PadButton::A, {0x20}}, // 353 INPUT_VEH_PARACHUTE
    {PadButton::A, {0x58}}, // 354 INPUT_VEH_BIKE_WINGS
    {PadButton::dpadRight, {0x45}}, // 355 INPUT_VEH_FLY_BOMB_BAY
    {PadButton::dpadRight, {0x45}}, // 356 INPUT_VEH_FLY_COUNTER
    {PadButton::A, {0x58}}, // 357 INPUT_VEH_TRANSFORM
    {PadButton::RB, {}}, // 358 INPUT_QUAD_LOCO_REVERSE
    {kNoPadButton, {}}, // 359 INPUT_RESPAWN_FASTER
    {kNoPadButton, {}}, // 360 INPUT_HUDMARKER_SELECT
};
