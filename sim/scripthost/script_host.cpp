// The host protocol: loading and unloading the plug-in, its script on a
// coroutine resumed once per frame, keyboard messages, and the checks on
// every call the plug-in makes. The trace lines are written in
// trace_writer.cpp, the functions the plug-in imports are in exports.cpp.
#include "sim/scripthost/script_host.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "host/host_api.h"
#include "sim/game/natives.h"
#include "sim/scripthost/active_host.h"
#include "sim/scripthost/platform.h"

namespace sim {

ScriptHost* activeHost TORVANE_HOST_INTERNAL = nullptr;

namespace {

// Thrown on the script's own stack to stop it: unwinds the plug-in's frames
// back to the coroutine's entry, as a host terminates a script.
struct ScriptStop {};

constexpr std::size_t kScriptStackSize = 1 << 20;

// Formatted only for a trace line or an error, never for a plain call.
std::string hexHash(std::uint64_t hash)
{
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, hash);
  return text;
}

} // namespace

struct ScriptHost::Script {
  void (*function)() = nullptr;
  void* module = nullptr;
  std::unique_ptr<Coroutine> coroutine;
  bool stopping = false;
  bool running = false;
  std::uint32_t resumeAt = 0;  // tick before which a waiting script sleeps
  bool sleeping = false;

  bool finished() const { return coroutine->finished(); }

  void resume()
  {
    running = true;
    coroutine->resume();
    running = false;
  }

  // On the script's stack: back to the host until the next frame.
  void yield()
  {
    coroutine->yield();
    if (stopping) throw ScriptStop{};
  }
};

ScriptHost::ScriptHost(Game& game, Clock& clock) : game_(game), clock_(clock)
{
  if (activeHost) throw std::logic_error("only one script host may run at a time");
  activeHost = this;
}

ScriptHost::~ScriptHost()
{
  if (module_) unload();
  flushTrace();
  activeHost = nullptr;
}

ScriptHost* ScriptHost::active() { return activeHost; }

void ScriptHost::load(const std::string& path)
{
  if (module_) throw LoadError("a plug-in is already loaded");
  std::string error;
  // The entry runs inside the load, before the module's handle is known here
  // on every platform: what it registers is checked once the load returns.
  loading_ = true;
  void* module = loadPluginModule(path, error);
  loading_ = false;
  if (!module) {
    // A loader that ran the entry and then gave up leaves nothing behind.
    stopScript();
    keyboardHandler_ = nullptr;
    throw LoadError(error);
  }
  flushTrace();  // what the entry called
  module_ = module;
  modulePath_ = path;
  if (script_ && script_->module != module_) {
    fail("scriptRegister was given another module handle than the plug-in's");
    stopScript();
  }
}

void ScriptHost::unload()
{
  if (!module_) return;
  unloadPluginModule(module_, [this](bool codeStillMapped) {
    if (script_) {
      fail("the script was still registered when the plug-in was unloaded");
      // Its frames run the module's code: unwind them while it is there,
      // or drop them unrun once it is gone.
      if (codeStillMapped)
        stopScript();
      else
        script_.reset();
    }
    if (keyboardHandler_) {
      fail("the keyboard handler was still registered when the plug-in was unloaded");
      keyboardHandler_ = nullptr;
    }
  });
  flushTrace();
  module_ = nullptr;
  if (pluginModuleResident(modulePath_))
    fail("the plug-in stayed in memory after it was unloaded, so a reload would keep its state");
}

bool ScriptHost::scriptRegistered() const { return script_ != nullptr; }
bool ScriptHost::keyboardHandlerRegistered() const { return keyboardHandler_ != nullptr; }

thread_local bool ScriptHost::pluginRunning_ TORVANE_TLS_FAST = false;

void ScriptHost::fail(const std::string& message)
{
  if (error_.empty()) error_ = message;
}

void ScriptHost::runFrame()
{
  clock_.advanceFrame();
  ++frame_;
  game_.beginFrame();
  if (script_ && !script_->finished() && error_.empty()) {
    Script& s = *script_;
    if (!s.sleeping || static_cast<std::int32_t>(clock_.now() - s.resumeAt) >= 0) {
      s.sleeping = false;
      pluginRunning_ = true;
      s.resume();
      pluginRunning_ = false;
    }
  }
  if (game_.text.entry != TextState::Entry::none) {
    fail("a text entry was left open at the end of the frame");
    game_.text = TextState{};
  }
  game_.endFrame();
  flushTrace();
}

void ScriptHost::keyMessage(std::uint32_t key, bool isUp, bool wasDownBefore, std::uint16_t repeats)
{
  if (!keyboardHandler_) return;
  pluginRunning_ = true;
  keyboardHandler_(key, repeats, 0, 0, 0, wasDownBefore ? 1 : 0, isUp ? 1 : 0);
  pluginRunning_ = false;
}

void ScriptHost::registerScript(void* module, void (*function)())
{
  if (!loading_ && module != module_) return fail("scriptRegister was given another module handle than the plug-in's");
  if (!function) return fail("scriptRegister was given no function");
  if (script_) return fail("scriptRegister was called twice");
  script_ = std::make_unique<Script>();
  Script* s = script_.get();
  s->function = function;
  s->module = module;
  s->coroutine = std::make_unique<Coroutine>(
      [s] {
        if (s->stopping) return;
        try {
          s->function();
        } catch (const ScriptStop&) {
        }
      },
      kScriptStackSize);
}

void ScriptHost::unregisterScript(void (*function)())
{
  if (!script_ || script_->function != function) return fail("scriptUnregister was given a function never registered");
  stopScript();
}

void ScriptHost::stopScript()
{
  if (!script_) return;
  Script& s = *script_;
  if (s.running) {
    // Stopping the script from its own stack cannot unwind it here.
    fail("the script was unregistered from its own stack");
    return;
  }
  if (!s.finished()) {
    s.stopping = true;
    s.resume();
  }
  script_.reset();
}

void ScriptHost::registerKeyboardHandler(KeyHandler handler)
{
  if (!handler) return fail("keyboardHandlerRegister was given no handler");
  if (keyboardHandler_) return fail("keyboardHandlerRegister was called twice");
  keyboardHandler_ = handler;
}

void ScriptHost::unregisterKeyboardHandler(KeyHandler handler)
{
  if (!keyboardHandler_ || keyboardHandler_ != handler)
    return fail("keyboardHandlerUnregister was given a handler never registered");
  keyboardHandler_ = nullptr;
}

void ScriptHost::wait(std::uint32_t milliseconds)
{
  if (!script_ || !script_->running) return fail("scriptWait was called outside the script");
  if (callState_ != CallState::idle) protocolFault("scriptWait was called between nativeInit and nativeCall");
  Script& s = *script_;
  s.sleeping = milliseconds > 0;
  s.resumeAt = clock_.now() + milliseconds;
  s.yield();
}

void ScriptHost::protocolFault(const char* message)
{
  // Reached from host functions that do not mark their run: the message is
  // the host's allocation, not the plug-in's.
  HostCall call(*this);
  protocolFault(std::string(message));
}

// An unknown hash (def null), a wrong argument count (why null) or a bad
// argument n.
void ScriptHost::refuseCall(const NativeDef* def, std::size_t badArg, const char* why)
{
  const std::string hash = hexHash(pendingHash_);
  if (def == nullptr) {
    std::fprintf(stderr, "torvane-sim: unknown native %s\n", hash.c_str());
    return protocolFault("unknown native " + hash);
  }
  if (why == nullptr)
    return protocolFault("native " + hash + " (" + def->name + ") takes " + std::to_string(def->args.size()) +
                         " arguments, was given " + std::to_string(pendingCount_));
  protocolFault("argument " + std::to_string(badArg + 1) + " of native " + hash + " (" + def->name + ") " + why);
}

void ScriptHost::protocolFault(const std::string& message)
{
  fail(message);
  callState_ = CallState::idle;
  if (script_ && script_->running) throw ScriptStop{};
}

void ScriptHost::nativeInit(std::uint64_t hash)
{
  if (!script_ || !script_->running) protocolFault("nativeInit was called outside the script");
  if (callState_ != CallState::idle) protocolFault("nativeInit was called again before nativeCall");
  callState_ = CallState::pushing;
  pendingHash_ = hash;
  pendingCount_ = 0;
}

void ScriptHost::nativePush(std::uint64_t value)
{
  if (callState_ != CallState::pushing) protocolFault("nativePush64 was called before nativeInit");
  // No native takes as many; the count still tells the fault.
  if (pendingCount_ < kMaxArgs) pendingArgs_[pendingCount_] = value;
  ++pendingCount_;
}

std::uint64_t* ScriptHost::nativeCall()
{
  resultSlot_ = 0;
  if (callState_ != CallState::pushing) {
    protocolFault("nativeCall was called before nativeInit");
    return &resultSlot_;
  }
  callState_ = CallState::idle;
  ++nativeCalls_;
  const NativeDef* found = findNative(pendingHash_);
  if (found == nullptr) [[unlikely]] {
    refuseCall(nullptr, 0, nullptr);
    return &resultSlot_;
  }
  const NativeDef& def = *found;
  const std::size_t argCount = def.args.size();
  if (pendingCount_ != argCount) [[unlikely]] {
    refuseCall(&def, 0, nullptr);
    return &resultSlot_;
  }
  for (std::size_t n = 0; n < argCount; ++n) {
    const std::uint64_t slot = pendingArgs_[n];
    const bool narrow = def.args[n] == Arg::i32 || def.args[n] == Arg::f32;
    if (narrow ? (slot >> 32) != 0 : slot == 0) [[unlikely]] {
      refuseCall(&def, n, narrow ? "has a non-zero high half" : "is a null address");
      return &resultSlot_;
    }
  }
  NativeCall call(game_, pendingArgs_, argCount);
  try {
    def.run(call);
  } catch (const NativeError& e) {
    protocolFault("native " + hexHash(pendingHash_) + " (" + def.name + "): " + e.what());
    return &resultSlot_;
  }
  resultSlot_ = call.resultSlot;
  if (trace_) writeTrace(def);
  return &resultSlot_;
}

} // namespace sim
