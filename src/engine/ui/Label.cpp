/*
 * Keeps a label's parsed runs and measured size as a cache over its public fields. Reads go
 * through Layout, which compares the fields with the copies taken at the last parse and parses
 * again on a difference, so writing a field directly is enough to refresh it.
 */
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace shelter {

namespace {
TextMeasure& Measure() {
  static TextMeasure measure;
  return measure;
}
}  // namespace

// Shared by all labels. One that is already parsed keeps its old size until its text or style
// changes, since Stale does not look at the measure.
void Label::SetMeasure(TextMeasure measure) { Measure() = std::move(measure); }

glm::vec2 Label::EstimateSize(const RichTextLayout& layout) {
  glm::vec2 size{0.f};
  for (const TextRun& run : layout.runs) {
    if (run.kind == TextRunKind::Sprite) {
      size.x += run.style.fontSize;
    } else {
      // UTF-8 continuation bytes are skipped, so a three-byte character counts once.
      int glyphs = 0;
      for (const char c : layout.TextOf(run))
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++glyphs;
      size.x += 0.5f * run.style.fontSize * static_cast<float>(glyphs);
    }
    size.y = std::max(size.y, run.style.fontSize);
  }
  return size;
}

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text.assign(value);
}

bool Label::SetFormatArgs(std::string_view format, const CompositeFormat::Args& args) {
  // Filled into a separate buffer, so `format` may even point into `text`, and an equal result
  // leaves `text` untouched.
  const bool ok = CompositeFormat::FormatTo(format, args, scratch_, LogOwner(gameObject(), "Label"));
  SetText(scratch_);
  return ok;
}

bool Label::Stale() const {
  if (!parsed_ || parsedRich_ != richText || parsedText_ != text) return true;
  return !(parsedStyle_.color == color) || parsedStyle_.fontSize != fontSize;
}

void Label::Reparse() const {
  parsedText_ = text;
  parsedStyle_ = TextStyle{color, fontSize, false, false};
  parsedRich_ = richText;
  parsed_ = true;
  if (richText) {
    RichText::Parse(text, parsedStyle_, sprites(), LogOwner(gameObject()), layout_);
  } else {
    layout_.Clear();
    layout_.plain = text;
    if (!text.empty()) layout_.runs.push_back({TextRunKind::Text, 0, static_cast<std::uint32_t>(text.size()), -1, parsedStyle_});
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++layout_.characterCount;
  }
  // Measured last because it reads the finished runs.
  preferred_ = Measure() ? Measure()(layout_) : EstimateSize(layout_);
}

const RichTextLayout& Label::Layout() const {
  if (Stale()) Reparse();
  return layout_;
}

int Label::VisibleCharacters() const {
  const int all = characterCount();
  return maxVisibleCharacters < 0 ? all : std::min(all, maxVisibleCharacters);
}

glm::vec2 Label::PreferredSize() const {
  // Called for its side effect of bringing preferred_ up to date.
  Layout();
  return preferred_;
}

}  // namespace shelter
