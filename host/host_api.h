// The plug-in's door to the game: the eight functions of the script host,
// the system tick count and the DLL entry's types. Everything the plug-in
// shows or changes in the game goes through natives called with these
// functions. Its two files, TorvaneConfig.ini and TorvaneSetups.ini, are
// reached through the C and C++ runtime instead, behind host/ini_file.h and
// host/file_store.h.
//
// On Windows the host functions are imported from ScriptHookV.dll and the
// tick count from kernel32; on Linux the stand-in platform provides both.
#pragma once

#include <cstdint>

#ifdef _WIN32
// The Windows types, so that the declarations below match the host's exports.
using DWORD = unsigned long;
#else
using DWORD = std::uint32_t;
#endif
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using BOOL = int;

struct HINSTANCE__;
using HMODULE = HINSTANCE__*;

using ScriptFunction = void (*)();
// Called once per keyboard message: key code, repeat count, scan code,
// extended, with Alt, was down before, is up now.
using KeyboardHandler = void (*)(DWORD, WORD, BYTE, BOOL, BOOL, BOOL, BOOL);

#if defined(_WIN32)
#define TORVANE_EXPORT __declspec(dllexport)
#define TORVANE_WINAPI __stdcall
#else
#define TORVANE_EXPORT __attribute__((visibility("default")))
#define TORVANE_WINAPI
#endif

extern "C" {
void scriptRegister(HMODULE module, ScriptFunction function);
void scriptUnregister(ScriptFunction function);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);
// Gives the frame back to the host; the plug-in always passes 0 (next frame).
void scriptWait(DWORD milliseconds);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t value);
// The result slot; valid only until the next native call.
std::uint64_t* nativeCall();

DWORD TORVANE_WINAPI GetTickCount();
}
