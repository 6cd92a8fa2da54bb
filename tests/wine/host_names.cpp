// Compiled by clang for the MSVC ABI, never linked: declares the eight host
// functions as plain C++ functions with host_api.h's own parameter types, so
// that the object's undefined references carry the decorated names that
// MSVC gives those signatures, which are the names the real host exports.
// The check compares them with both module-definition files and with the
// built DLLs' import and export tables.
#define scriptRegister c_scriptRegister
#define scriptUnregister c_scriptUnregister
#define keyboardHandlerRegister c_keyboardHandlerRegister
#define keyboardHandlerUnregister c_keyboardHandlerUnregister
#define scriptWait c_scriptWait
#define nativeInit c_nativeInit
#define nativePush64 c_nativePush64
#define nativeCall c_nativeCall
#include "host/host_api.h"
#undef scriptRegister
#undef scriptUnregister
#undef keyboardHandlerRegister
#undef keyboardHandlerUnregister
#undef scriptWait
#undef nativeInit
#undef nativePush64
#undef nativeCall

decltype(c_scriptRegister) scriptRegister;
decltype(c_scriptUnregister) scriptUnregister;
decltype(c_keyboardHandlerRegister) keyboardHandlerRegister;
decltype(c_keyboardHandlerUnregister) keyboardHandlerUnregister;
decltype(c_scriptWait) scriptWait;
decltype(c_nativeInit) nativeInit;
decltype(c_nativePush64) nativePush64;
decltype(c_nativeCall) nativeCall;

// Taking the addresses makes each name an undefined reference of the object.
void* hostFunctions[] = {
    reinterpret_cast<void*>(&scriptRegister), reinterpret_cast<void*>(&scriptUnregister),
    reinterpret_cast<void*>(&keyboardHandlerRegister), reinterpret_cast<void*>(&keyboardHandlerUnregister),
    reinterpret_cast<void*>(&scriptWait), reinterpret_cast<void*>(&nativeInit),
    reinterpret_cast<void*>(&nativePush64), reinterpret_cast<void*>(&nativeCall),
};
