#pragma once
// A text graphic. Its text may carry rich-text tags (see RichText.h), parsed into runs
// the front end draws; parsing happens only when the text or the style changes, so a
// label shown every frame allocates nothing.
#include "engine/ui/CompositeFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace shelter {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Measures parsed text in pixels. The front end installs one backed by its font; the
// default estimates half the font size per character and the font size per sprite.
using TextMeasure = std::function<glm::vec2(const RichTextLayout&)>;

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  std::string text;
  float fontSize = 36.f;
  TextAlignment alignment = TextAlignment::Center;
  bool richText = true;
  bool wordWrap = false;
  // A typing effect reveals characters (as RichTextLayout counts them) up to this count;
  // negative shows everything.
  int maxVisibleCharacters = -1;

  void SetText(std::string_view value);
  // Fills a composite format ("{0}", "{1}") with the values; a bad format is logged and
  // shown as written.
  template <class... A>
  bool SetFormat(std::string_view format, const A&... values) {
    return SetFormatArgs(format, CompositeFormat::MakeArgs(values...));
  }
  bool SetFormatArgs(std::string_view format, const CompositeFormat::Args& args);

  // The parsed text, current with `text`, `color`, `fontSize` and `richText`.
  const RichTextLayout& Layout() const;
  int characterCount() const { return Layout().characterCount; }
  int VisibleCharacters() const;
  // The size the text wants (for layout groups and size fitters).
  glm::vec2 PreferredSize() const;

  static void SetMeasure(TextMeasure measure);
  static glm::vec2 EstimateSize(const RichTextLayout& layout);

 private:
  bool Stale() const;
  void Reparse() const;

  std::string scratch_;
  mutable RichTextLayout layout_;
  mutable std::string parsedText_;
  mutable TextStyle parsedStyle_;
  mutable glm::vec2 preferred_{0.f};
  mutable bool parsedRich_ = true;
  mutable bool parsed_ = false;
};

}  // namespace shelter
