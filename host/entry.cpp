// The module entry: registers with the script host on load and withdraws on
// unload, so a reloaded plug-in starts over from its first frame.
#include "host/host_api.h"
#include "host/keys.h"
#include "host/log.h"
#include "host/script.h"

#ifdef TORVANE_OWN_CXX_RUNTIME
#include <cstdlib>

// Part of libstdc++ though in none of its headers: it frees the emergency
// pool that exceptions fall back on when malloc fails.
namespace __gnu_cxx {
void __freeres();

// Takes the place of libstdc++'s own, which std::terminate calls by
// default: that one names the uncaught exception's type on the standard
// error, which the game does not show, and brings the C++ demangler with it
// (37 KB of the module). Defined here, the runtime's copy and the demangler
// are never linked in; the game ends the same way, by abort.
void __verbose_terminate_handler() { std::abort(); }
} // namespace __gnu_cxx
#endif

namespace {
constexpr DWORD kProcessDetach = 0;
constexpr DWORD kProcessAttach = 1;
} // namespace

extern "C" TORVANE_EXPORT BOOL TORVANE_WINAPI DllMain(HMODULE module, DWORD reason, void* reserved)
{
  if (reason == kProcessAttach) {
    scriptRegister(module, pluginMain);
    keyboardHandlerRegister(recordKeyEvent);
  } else if (reason == kProcessDetach) {
    scriptUnregister(pluginMain);
    keyboardHandlerUnregister(recordKeyEvent);
    // The log's last line, unless the process is ending (`reserved` set),
    // when another thread may have died holding a lock the file calls take.
    if (!reserved) stopLog();
#ifdef TORVANE_OWN_CXX_RUNTIME
    // The module carries its own copy of libstdc++, whose emergency pool
    // (73 KB, taken from the C runtime's heap as the module loads) its exit
    // code never frees: every load would leave one in a heap that outlives
    // the module. Safe only here and now: the host no longer calls the
    // script or the handler, so no code of the module runs after this but
    // the runtime's own teardown, which throws nothing, and no exception can
    // reach for the freed pool. When the process is ending (`reserved` set)
    // its memory goes with it, and another thread may have died holding the
    // heap's lock, so it is left alone.
    if (!reserved) __gnu_cxx::__freeres();
#else
    (void)reserved;
#endif
  }
  return 1;
}
