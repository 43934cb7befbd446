/*
 * Cuts rich text to a number of visible characters while keeping its tags. ForEachElement splits
 * the text into tags and code points and marks each as visible or not. Counting and revealing
 * share that walk, so they agree on what one character is.
 */
#include "engine/tween/TextReveal.h"

#include <cctype>

namespace shelter {
namespace {
// Length in bytes of the tag starting at `at` ('<'), or 0 when the '<' is plain text.
std::size_t TagLength(std::string_view text, std::size_t at) {
  // A tag needs a letter, '/' or '#' right after the '<', so "a < b" and "<3" stay text. A second
  // '<' before any '>', or no '>' at all, also makes the first one plain text.
  if (at + 1 >= text.size()) return 0;
  const unsigned char first = static_cast<unsigned char>(text[at + 1]);
  if (!std::isalpha(first) && first != '/' && first != '#') return 0;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '<') return 0;
    if (text[i] == '>') return i - at + 1;
  }
  return 0;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Tags that show something: an inline sprite or a line break.
bool IsVisibleTag(std::string_view tag) {
  const std::string_view body = tag.substr(1);
  if (StartsWithNoCase(body, "sprite")) return true;
  // The body still holds the closing '>', so body[2] exists once "br" has matched. Checking it
  // keeps longer names that begin with "br" from counting as line breaks.
  return StartsWithNoCase(body, "br") && (body.size() == 3 || body[2] == '>' || body[2] == ' ' || body[2] == '/');
}

// Judges by the lead byte alone: 0xE2 gives 3. A stray continuation byte counts as 1 and a
// sequence cut off by the end of the text is shortened, so the walk moves forward and stays in
// range.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
  const unsigned char c = static_cast<unsigned char>(text[at]);
  std::size_t n = 1;
  if (c >= 0xF0) {
    n = 4;
  } else if (c >= 0xE0) {
    n = 3;
  } else if (c >= 0xC0) {
    n = 2;
  }
  return at + n <= text.size() ? n : text.size() - at;
}

// Calls `onElement(bytes, visible)` for each tag and each character in order.
template <class F>
void ForEachElement(std::string_view text, F&& onElement) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (const std::size_t tag = TagLength(text, i)) {
        const std::string_view element = text.substr(i, tag);
        onElement(element, IsVisibleTag(element));
        i += tag;
        continue;
      }
    }
    const std::size_t n = CodePointLength(text, i);
    onElement(text.substr(i, n), true);
    i += n;
  }
}
}  // namespace

int CountVisibleCharacters(std::string_view richText) {
  int count = 0;
  ForEachElement(richText, [&](std::string_view, bool visible) { count += visible ? 1 : 0; });
  return count;
}

void RevealVisibleCharacters(std::string_view richText, int count, std::string& out) {
  // Cleared before the text is read, so `richText` must not be a view into `out`.
  out.clear();
  int shown = 0;
  ForEachElement(richText, [&](std::string_view element, bool visible) {
    if (!visible) {
      out.append(element);
      return;
    }
    // Skips rather than stops, because closing tags further on are still needed: "<b>Hi</b>" with
    // count 1 gives "<b>H</b>".
    if (shown >= count) return;
    out.append(element);
    ++shown;
  });
}

std::string RevealVisibleCharacters(std::string_view richText, int count) {
  std::string out;
  RevealVisibleCharacters(richText, count, out);
  return out;
}

}  // namespace shelter
