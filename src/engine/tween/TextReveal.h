#pragma once
// Typing rich text in: the reader sees characters appear one by one, while markup tags
// ("<b>", "<color=#f00>", "</size>") are never typed out. Characters are UTF-8 code points;
// a sprite or line-break tag shows as one character and appears whole.
#include <string>
#include <string_view>

namespace shelter {

// Characters a reader sees in `richText`.
int CountVisibleCharacters(std::string_view richText);

// Writes into `out` the first `count` visible characters of `richText`, keeping every
// markup tag of the text (before and after the cut) so the visible part keeps its style
// and every opened tag is closed. Reuses `out`'s storage.
void RevealVisibleCharacters(std::string_view richText, int count, std::string& out);
std::string RevealVisibleCharacters(std::string_view richText, int count);

}  // namespace shelter
