// The trace: every native call as one JSON line, written straight into a
// buffer that reaches the stream once a frame, so that a traced frame costs
// a few times an untraced one rather than a JSON library's worth.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "sim/game/natives.h"
#include "sim/game/utf8.h"
#include "sim/scripthost/script_host.h"

namespace sim {

namespace {

// [SECTION] Trace line pieces: JSON written straight into the trace buffer.
// Each returns the end of what it wrote; the caller has made room for the
// longest text the piece can give.

template <std::size_t N>
char* put(char* out, const char (&literal)[N])
{
  std::memcpy(out, literal, N - 1);
  return out + N - 1;
}

constexpr std::size_t kIntegerRoom = 20;
char* putInteger(char* out, long long value) { return std::to_chars(out, out + kIntegerRoom, value).ptr; }

// "0x" and sixteen upper-case hex digits.
char* putHash(char* out, std::uint64_t hash)
{
  static const char digits[] = "0123456789ABCDEF";
  *out++ = '0';
  *out++ = 'x';
  for (int n = 0; n < 16; ++n) *out++ = digits[(hash >> (60 - 4 * n)) & 15];
  return out;
}

// A float as the trace has always shown it: widened to double and written
// as the shortest text that reads back as that double, the way the JSON
// library writes numbers ("0.4000000059604645", "1.0"); not finite: null.
// A frame passes the same coordinates and scales again and again, so the
// texts are kept in a small table by bit pattern.
constexpr std::size_t kFloatRoom = 32;
char* putFloat(char* out, float value)
{
  struct Entry {
    std::uint32_t bits;
    std::uint8_t length;  // 0: empty
    char text[kFloatRoom - 5];
  };
  static Entry cache[512];
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  Entry& entry = cache[(bits * 2654435761u) >> 23];
  if (entry.length == 0 || entry.bits != bits) {
    char text[64];
    const char* end = std::isfinite(value)
                          ? nlohmann::detail::to_chars(text, text + sizeof text, static_cast<double>(value))
                          : std::strcpy(text, "null") + 4;
    const std::size_t length = static_cast<std::size_t>(end - text);
    if (length > sizeof entry.text) {
      std::memcpy(out, text, length);
      return out + length;
    }
    entry.bits = bits;
    entry.length = static_cast<std::uint8_t>(length);
    std::memcpy(entry.text, text, length);
  }
  std::memcpy(out, entry.text, entry.length);
  return out + entry.length;
}

// The most a string of that length takes: every byte a \u00XX escape.
std::size_t stringRoom(std::size_t length) { return 6 * length + 2; }

// Quotes, backslashes and control characters escaped as JSON requires;
// a byte of no well-formed UTF-8 sequence as the text \xNN, as dumps show
// it (sim/game/utf8.h); every other byte as it is.
char* putString(char* out, const char* text)
{
  static const char hex[] = "0123456789abcdef";
  static const char upperHex[] = "0123456789ABCDEF";
  *out++ = '"';
  for (const char* c = text; *c != '\0'; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    if (byte >= 0x80) {
      // The terminator cuts a sequence short, as any byte outside it does.
      std::size_t available = 1;
      while (available < 4 && c[available] != '\0') ++available;
      const std::size_t length = utf8SequenceLength(std::string_view(c, available));
      if (length == 0) {
        out = put(out, "\\\\x");
        *out++ = upperHex[byte >> 4];
        *out++ = upperHex[byte & 15];
        continue;
      }
      std::memcpy(out, c, length);
      out += length;
      c += length - 1;
      continue;
    }
    if (byte >= 0x20 && byte != '"' && byte != '\\') {
      *out++ = *c;
      continue;
    }
    *out++ = '\\';
    switch (byte) {
      case '"': *out++ = '"'; break;
      case '\\': *out++ = '\\'; break;
      case '\b': *out++ = 'b'; break;
      case '\f': *out++ = 'f'; break;
      case '\n': *out++ = 'n'; break;
      case '\r': *out++ = 'r'; break;
      case '\t': *out++ = 't'; break;
      default:
        out = put(out, "u00");
        *out++ = hex[byte >> 4];
        *out++ = hex[byte & 15];
    }
  }
  *out++ = '"';
  return out;
}

// `0x…","name":"NAME"`, the part of a line that depends on the native
// alone: written once per native and then copied, as a frame calls the same
// few natives again and again. A name too long for an entry is written out.
char* putNativeKey(char* out, std::uint64_t hash, const char* name)
{
  struct Entry {
    std::uint64_t hash;
    std::uint8_t length;  // 0: empty
    char text[119];
  };
  static Entry cache[256];
  Entry& entry = cache[(hash * 0x9E3779B97F4A7C15ull) >> 56];
  if (entry.length != 0 && entry.hash == hash) {
    std::memcpy(out, entry.text, entry.length);
    return out + entry.length;
  }
  char* const start = out;
  out = putHash(out, hash);
  out = put(out, "\",\"name\":");
  out = putString(out, name);
  const std::size_t length = static_cast<std::size_t>(out - start);
  if (length <= sizeof entry.text) {
    entry.hash = hash;
    entry.length = static_cast<std::uint8_t>(length);
    std::memcpy(entry.text, start, length);
  }
  return out;
}

} // namespace

// Keys in a fixed order: frame, native, name, args, result (only for
// natives that return one). Lines gather in the trace buffer and go to the
// stream at the end of each frame, or sooner when the buffer is full.
void ScriptHost::writeTrace(const NativeDef& def)
{
  const std::size_t argCount = def.args.size();
  const NativeCall call(game_, pendingArgs_, argCount);
  std::size_t room = 96 + stringRoom(std::strlen(def.name)) + kFloatRoom;
  for (std::size_t n = 0; n < argCount; ++n)
    room += def.args[n] == Arg::str ? stringRoom(std::strlen(call.s(n))) + 1 : kFloatRoom;
  const char* resultText =
      def.result == Ret::str ? reinterpret_cast<const char*>(static_cast<std::uintptr_t>(resultSlot_)) : nullptr;
  if (resultText != nullptr) room += stringRoom(std::strlen(resultText));
  if (traceUsed_ + room > traceBuffer_.size()) {
    flushTrace();
    if (room > traceBuffer_.size()) traceBuffer_.resize(room);
  }

  // The start of the line is the same all frame long.
  if (traceFrame_ != frame_ || traceFrameLength_ == 0) {
    char* end = put(traceFrameText_, "{\"frame\":");
    end = putInteger(end, static_cast<long long>(frame_));
    end = put(end, ",\"native\":\"");
    traceFrame_ = frame_;
    traceFrameLength_ = static_cast<std::size_t>(end - traceFrameText_);
  }
  char* out = traceBuffer_.data() + traceUsed_;
  std::memcpy(out, traceFrameText_, traceFrameLength_);
  out += traceFrameLength_;
  out = putNativeKey(out, pendingHash_, def.name);
  out = put(out, ",\"args\":[");
  for (std::size_t n = 0; n < argCount; ++n) {
    if (n > 0) *out++ = ',';
    switch (def.args[n]) {
      case Arg::i32: out = putInteger(out, call.i(n)); break;
      case Arg::f32: out = putFloat(out, call.f(n)); break;
      case Arg::str: out = putString(out, call.s(n)); break;
      case Arg::out: out = put(out, "null"); break;
    }
  }
  *out++ = ']';
  if (def.result == Ret::i32) {
    out = put(out, ",\"result\":");
    out = putInteger(out, static_cast<std::int32_t>(resultSlot_));
  } else if (def.result == Ret::f32) {
    const NativeCall result(game_, &resultSlot_, 1);
    out = put(out, ",\"result\":");
    out = putFloat(out, result.f(0));
  } else if (def.result == Ret::str) {
    out = put(out, ",\"result\":");
    out = resultText != nullptr ? putString(out, resultText) : put(out, "null");
  }
  out = put(out, "}\n");
  traceUsed_ = static_cast<std::size_t>(out - traceBuffer_.data());
}

void ScriptHost::flushTrace()
{
  if (trace_ != nullptr && traceUsed_ > 0) {
    trace_->write(traceBuffer_.data(), static_cast<std::streamsize>(traceUsed_));
  }
  traceUsed_ = 0;
}

void ScriptHost::setTrace(std::ostream* trace)
{
  flushTrace();
  trace_ = trace;
  if (trace_ != nullptr && traceBuffer_.size() < kTraceBufferSize) traceBuffer_.resize(kTraceBufferSize);
}

} // namespace sim
