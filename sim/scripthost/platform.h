// What the script host needs from the operating system, in two builds: POSIX
// (dlopen and Boost.Context) and Windows (LoadLibrary and fibers). The rules
// of the host protocol stay in script_host.cpp; only the mechanics live here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sim {

// A stack of the script's own. resume() runs the body until it calls yield()
// or returns; yield() is called on the coroutine's stack and comes back when
// the host resumes it again.
class Coroutine {
 public:
  Coroutine(std::function<void()> body, std::size_t stackSize);
  // Frees the stack. A body that never finished is abandoned where it
  // stands, without unwinding: callers unwind it first where they can.
  ~Coroutine();
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;

  void resume();
  void yield();
  bool finished() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Loads the plug-in module and runs its entry with "process attach" as the
// platform's loader does. Null with a message in `error` when it cannot.
void* loadPluginModule(const std::string& path, std::string& error);

// Runs the entry with "process detach" and unloads the module. `detached` is
// called in between, told whether the module's code is still mapped then
// (POSIX: yes, the unload comes after; Windows: no, the loader unmaps the
// module in the same call that runs the entry).
void unloadPluginModule(void* module, const std::function<void(bool codeStillMapped)>& detached);

// Whether the module loaded from `path` is still in memory.
bool pluginModuleResident(const std::string& path);

// The tick count the plug-in reads, served from the host's virtual clock.
std::uint32_t virtualTickCount();

} // namespace sim
