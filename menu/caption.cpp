#include "menu/caption.h"

Caption cutCaption(const Caption& text, std::size_t characters)
{
  const char* bytes = text.c_str();
  const std::size_t size = text.size();
  const std::size_t count = characterCount(bytes, size);
  if (count <= characters) return text;
  constexpr std::size_t kDots = 3;
  if (characters <= kDots) return Caption().append(bytes, bytesOfCharacters(bytes, size, characters));

  const std::size_t tailRoom = (characters - kDots) / 2;
  // The last word begins at the last space before the last other character;
  // a space is one byte and never inside a sequence.
  std::size_t end = size;
  while (end > 0 && bytes[end - 1] == ' ') --end;
  std::size_t space = end;
  while (space > 0 && bytes[space - 1] != ' ') --space;
  std::size_t tailStart = space > 1 ? space - 1 : size;
  std::size_t tailCount = characterCount(bytes + tailStart, size - tailStart);
  if (tailStart == size || tailCount > tailRoom) {
    tailCount = tailRoom;
    tailStart = bytesOfCharacters(bytes, size, count - tailRoom);
  }
  // Fewer characters than the text has, so the head ends before the tail.
  std::size_t headEnd = bytesOfCharacters(bytes, size, characters - kDots - tailCount);
  while (headEnd > 0 && bytes[headEnd - 1] == ' ') --headEnd;
  return Caption().append(bytes, headEnd).append("...", kDots).append(bytes + tailStart, size - tailStart);
}
