// The module entry: registers with the script host on load and withdraws on
// unload, so a reloaded plug-in starts over from its first frame.
#include "host/host_api.h"
#include "host/keys.h"
#include "host/script.h"

namespace {
constexpr DWORD kProcessDetach = 0;
constexpr DWORD kProcessAttach = 1;
} // namespace

extern "C" TORVANE_EXPORT BOOL TORVANE_WINAPI DllMain(HMODULE module, DWORD reason, void*)
{
  if (reason == kProcessAttach) {
    scriptRegister(module, pluginMain);
    keyboardHandlerRegister(recordKeyEvent);
  } else if (reason == kProcessDetach) {
    scriptUnregister(pluginMain);
    keyboardHandlerUnregister(recordKeyEvent);
  }
  return 1;
}
