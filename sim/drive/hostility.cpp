#include "sim/drive/hostility.h"

#include <climits>
#include <sstream>
#include <stdexcept>

#include "sim/drive/numbers.h"

namespace sim {

std::string hostilityText(const Hostility& h, int plateStyles)
{
  std::string text;
  auto add = [&](const std::string& word) { text += (text.empty() ? "" : ",") + word; };
  if (h.zeroResolution) add("zero-resolution");
  if (h.zeroLineCount) add("zero-line-count");
  if (h.newHandleEveryFrame) add("new-handle-every-frame");
  if (h.missedReleases) add("missed-releases");
  add("plate-styles=" + std::to_string(plateStyles));
  return text;
}

void parseHostility(const std::string& text, Hostility& h, int& plateStyles)
{
  std::istringstream words(text);
  for (std::string word; std::getline(words, word, ',');) {
    if (word == "zero-resolution") {
      h.zeroResolution = true;
    } else if (word == "zero-line-count") {
      h.zeroLineCount = true;
    } else if (word == "new-handle-every-frame") {
      h.newHandleEveryFrame = true;
    } else if (word == "missed-releases") {
      h.missedReleases = true;
    } else if (word.rfind("plate-styles=", 0) == 0) {
      const std::string number = word.substr(13);
      const std::optional<std::int64_t> value = parseInteger(number, INT_MIN, INT_MAX);
      if (!value) throw std::invalid_argument("plate-styles= takes a 32-bit integer, not \"" + number + "\"");
      plateStyles = static_cast<int>(*value);
    } else {
      throw std::invalid_argument("unknown answer \"" + word +
                                  "\" (zero-resolution, zero-line-count, new-handle-every-frame, missed-releases, "
                                  "plate-styles=N)");
    }
  }
}

} // namespace sim
