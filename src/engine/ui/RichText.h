#pragma once
// Rich text as the labels take it: plain text with inline tags, parsed into runs the front
// end draws one after another. Tags understood (names in any case):
//   <sprite=N> <sprite index=N> <sprite name="x">   an inline sprite of the sprite sheet
//   <color=#RGB|#RRGGBB|#RRGGBBAA|red|...> </color>  text colour (alpha kept from the label)
//   <size=N> <size=N%> </size>                      font size in pixels or relative
//   <b> </b> <i> </i>                               bold and italic
//   <br>                                            a line break
// Anything else between angle brackets is shown as written. A sprite index the sheet
// does not have is logged and draws nothing; a sprite tag that cannot be read is logged
// and shown as written.
#include "engine/core/Color.h"
#include "engine/ui/LogOwner.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class SpriteSheet;

enum class TextRunKind : std::uint8_t { Text, Sprite };

struct TextStyle {
  Color color = Color::White();
  float fontSize = 36.f;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  TextRunKind kind = TextRunKind::Text;
  // Byte range of the run's text in RichTextLayout::plain (empty for a sprite).
  std::uint32_t begin = 0;
  std::uint32_t length = 0;
  // Sprite sheet index of a sprite run; -1 when the sheet has no such sprite.
  int sprite = -1;
  TextStyle style;
};

struct RichTextLayout {
  std::string plain;  // the text with every tag taken out
  std::vector<TextRun> runs;
  // Characters as a reader counts them (UTF-8 code points plus one per sprite), which is
  // what a typing effect reveals one by one.
  int characterCount = 0;

  std::string_view TextOf(const TextRun& run) const { return std::string_view(plain).substr(run.begin, run.length); }
  void Clear() {
    plain.clear();
    runs.clear();
    characterCount = 0;
  }
};

namespace RichText {
// Parses `text` into `out` (reusing its storage). `owner` names the label in log lines.
void Parse(std::string_view text, const TextStyle& base, const SpriteSheet* sheet, const LogOwner& owner,
           RichTextLayout& out);
// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name.
bool ParseColor(std::string_view value, Color& out);
}  // namespace RichText

}  // namespace shelter
