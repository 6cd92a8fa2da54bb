// The browser's platform (Emscripten): the plug-in is linked into the same
// WebAssembly module as the host, its entry called as the Windows loader
// would call it, and the script runs on an Emscripten fiber. A fiber switch
// unwinds and rewinds the WebAssembly stack (Asyncify), the only way a
// WebAssembly program leaves a stack and comes back to it.
//
// A module cannot be unmapped from a running instance, so the plug-in loads
// once per instance: its globals are as the instance made them. A reload is
// a new instance, which is what the page does when the player switches an
// extra (a second load here is refused, never served with stale state).
#include "sim/scripthost/platform.h"

#include <emscripten/fiber.h>

#include <utility>
#include <vector>

#include "host/host_api.h"

extern "C" BOOL DllMain(HMODULE module, DWORD reason, void* reserved);

namespace sim {

namespace {

using Entry = BOOL (*)(HMODULE, DWORD, void*);
constexpr DWORD kProcessDetach = 0;
constexpr DWORD kProcessAttach = 1;

// Asyncify keeps the unwound frames of a stack here while another runs: the
// script's few menu frames, or the host's from the page's call down.
constexpr std::size_t kUnwoundFramesSize = 64 * 1024;

// The handle the plug-in is given: an address of its own, as a module's is.
char linkedModule;
bool everLoaded = false;

} // namespace

struct Coroutine::State {
  std::function<void()> body;
  emscripten_fiber_t self{};
  emscripten_fiber_t caller{};
  std::vector<char> stack;
  std::vector<char> selfUnwound;
  std::vector<char> callerUnwound;
  bool finished = false;
};

Coroutine::Coroutine(std::function<void()> body, std::size_t stackSize) : state_(std::make_unique<State>())
{
  State* s = state_.get();
  s->body = std::move(body);
  s->stack.resize(stackSize);
  s->selfUnwound.resize(kUnwoundFramesSize);
  s->callerUnwound.resize(kUnwoundFramesSize);
  emscripten_fiber_init(
      &s->self,
      [](void* arg) {
        State* state = static_cast<State*>(arg);
        state->body();
        state->finished = true;
        // A fiber's entry must never return: it goes back to the host for
        // good, and the host resumes it no more.
        for (;;) emscripten_fiber_swap(&state->self, &state->caller);
      },
      s, s->stack.data(), s->stack.size(), s->selfUnwound.data(), s->selfUnwound.size());
}

// An unfinished body is left where it stands: its stack is freed with the
// state. The host unwinds it first (it stops the script by throwing on the
// script's own stack).
Coroutine::~Coroutine() = default;

void Coroutine::resume()
{
  State& s = *state_;
  emscripten_fiber_init_from_current_context(&s.caller, s.callerUnwound.data(), s.callerUnwound.size());
  emscripten_fiber_swap(&s.caller, &s.self);
}

void Coroutine::yield()
{
  State& s = *state_;
  emscripten_fiber_swap(&s.self, &s.caller);
}

bool Coroutine::finished() const { return state_->finished; }

void* loadPluginModule(const std::string& path, std::string& error)
{
  if (everLoaded) {
    error = "cannot load plug-in " + path +
            ": it is linked into this WebAssembly module and loads once per instance; a reload is a new instance";
    return nullptr;
  }
  everLoaded = true;
  Entry entry = DllMain;
  entry(reinterpret_cast<HMODULE>(&linkedModule), kProcessAttach, nullptr);
  return &linkedModule;
}

void unloadPluginModule(void* module, const std::function<void(bool)>& detached)
{
  Entry entry = DllMain;
  entry(static_cast<HMODULE>(module), kProcessDetach, nullptr);
  detached(true);
}

// The code stays, as it is linked in; but it is never run again in this
// instance, so none of its state carries over to another load.
bool pluginModuleResident(const std::string&) { return false; }

} // namespace sim

extern "C" DWORD GetTickCount() { return sim::virtualTickCount(); }
