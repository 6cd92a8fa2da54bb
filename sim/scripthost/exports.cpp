// The host functions the plug-in imports (under the real host's decorated
// names on Windows, by ScriptHookV.def), and the tick count it reads in
// place of the system's. Each runs as the host's code, not the plug-in's.
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "host/host_api.h"
#include "sim/scripthost/active_host.h"
#include "sim/scripthost/platform.h"
#include "sim/scripthost/script_host.h"

namespace {
// Read straight from the pointer, with no call: every native call passes here
// three times or more.
sim::ScriptHost& host()
{
  sim::ScriptHost* host = sim::activeHost;
  if (!host) [[unlikely]] {
    std::fprintf(stderr, "torvane-sim: a host function was called with no script host running\n");
    std::abort();
  }
  return *host;
}
} // namespace

using HostCall = sim::ScriptHost::HostCall;
static_assert(std::is_same_v<sim::ScriptHost::KeyHandler, KeyboardHandler>,
              "the host keeps the handler the plug-in registers, in its own type");

extern "C" {
void scriptRegister(HMODULE module, ScriptFunction function)
{
  sim::ScriptHost& h = host();
  HostCall call(h);
  h.registerScript(module, function);
}
void scriptUnregister(ScriptFunction function)
{
  sim::ScriptHost& h = host();
  HostCall call(h);
  h.unregisterScript(function);
}
void keyboardHandlerRegister(KeyboardHandler handler)
{
  sim::ScriptHost& h = host();
  HostCall call(h);
  h.registerKeyboardHandler(handler);
}
void keyboardHandlerUnregister(KeyboardHandler handler)
{
  sim::ScriptHost& h = host();
  HostCall call(h);
  h.unregisterKeyboardHandler(handler);
}
void scriptWait(DWORD milliseconds)
{
  sim::ScriptHost& h = host();
  HostCall call(h);
  h.wait(milliseconds);
}
// Starting a call and pushing its arguments only store numbers: they run no
// code of the plug-in and allocate nothing, so they skip marking the host's
// run, which would cost them more than their work. Their faults mark it
// themselves (ScriptHost::protocolFault).
void nativeInit(std::uint64_t hash) { host().nativeInit(hash); }
void nativePush64(std::uint64_t value) { host().nativePush(value); }
std::uint64_t* nativeCall()
{
  sim::ScriptHost& h = host();
  HostCall call(h);
  return h.nativeCall();
}
}

std::uint32_t sim::virtualTickCount() { return host().tickCount(); }
