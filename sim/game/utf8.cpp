#include "sim/game/utf8.h"

namespace sim {

std::size_t utf8SequenceLength(std::string_view text)
{
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

bool isUtf8(std::string_view text)
{
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string escapeBrokenUtf8(std::string_view text)
{
  static const char hex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text.substr(at));
    if (length > 0) {
      shown.append(text.substr(at, length));
      at += length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[at++]);
    shown += "\\x";
    shown += hex[byte >> 4];
    shown += hex[byte & 15];
  }
  return shown;
}

void escapeBrokenUtf8(nlohmann::ordered_json& record)
{
  if (record.is_string()) {
    std::string& text = record.get_ref<std::string&>();
    if (!isUtf8(text)) text = escapeBrokenUtf8(text);
    return;
  }
  if (record.is_array()) {
    for (nlohmann::ordered_json& element : record) escapeBrokenUtf8(element);
    return;
  }
  if (!record.is_object()) return;
  bool keysWellFormed = true;
  for (auto& [key, value] : record.items()) {
    keysWellFormed = keysWellFormed && isUtf8(key);
    escapeBrokenUtf8(value);
  }
  if (keysWellFormed) return;
  nlohmann::ordered_json shown = nlohmann::ordered_json::object();
  for (auto& [key, value] : record.items()) shown[escapeBrokenUtf8(key)] = std::move(value);
  record = std::move(shown);
}

} // namespace sim
