/*
 * Breaks rich text into pieces, each with a line number and an offset in that line, then measures
 * or draws them. Walk does the breaking for both uses and leaves the line sizes in lines_. Measure
 * sums those up. Draw walks twice with the same arguments, because alignment needs all line sizes
 * before the first piece can be placed; the second walk's line numbers index the sizes kept from
 * the first.
 */
#include "app/desktop/LabelPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace shelter::app {
namespace {

constexpr float kLineSpacing = 1.15f;

// In UTF-8 each byte after a character's first has the form 10xxxxxx. Cutting text only where this
// is false keeps characters whole.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the first `count` code points of [begin, end).
const char* AdvanceCodePoints(const char* begin, const char* end, int count) {
  const char* p = begin;
  while (p < end && count > 0) {
    ++p;
    while (p < end && IsContinuation(*p)) ++p;
    --count;
  }
  return p;
}

// Counts the bytes that start a character: an accented letter stored in two bytes followed by "!"
// is three bytes but gives 2.
int CodePoints(const char* begin, const char* end) {
  int n = 0;
  for (const char* p = begin; p < end; ++p)
    if (!IsContinuation(*p)) ++n;
  return n;
}

// The part of a line's spare width that goes to its left: none, half or all of it.
float HorizontalShare(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft: return 0.f;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight: return 1.f;
    default: return 0.5f;
  }
}

// 1 top, 0.5 middle, 0 bottom.
float VerticalShare(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::Top:
    case TextAlignment::TopRight: return 1.f;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight: return 0.f;
    default: return 0.5f;
  }
}

ImU32 ToImColor(const Color& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.f, 1.f)));
}

}  // namespace

ImU32 LabelPainter::SpriteColor(int index, float alpha) {
  // Resource 0 is the junk the buildings are paid in; the rest get distinct hues.
  static constexpr Color kPalette[] = {
      {0.72f, 0.55f, 0.36f}, {1.f, 0.80f, 0.20f}, {0.45f, 0.80f, 0.35f}, {0.35f, 0.65f, 0.95f},
      {0.85f, 0.40f, 0.85f}, {0.95f, 0.45f, 0.35f}, {0.60f, 0.60f, 0.65f}, {0.30f, 0.85f, 0.80f},
  };
  const auto n = static_cast<int>(std::size(kPalette));
  // The second modulo handles negative indices: with 8 colours, -1 gives -1, then 7, where a
  // single modulo would index before the array.
  return ToImColor(kPalette[((index % n) + n) % n], alpha);
}

void LabelPainter::DrawSpriteIcon(ImDrawList& list, ImVec2 centre, float size, int index, float alpha) const {
  const float half = size * 0.5f;
  // The sheet reports whether it drew the icon; the disc is the fallback.
  if (sprites_ && sprites_->Draw(list, ImVec2(centre.x - half, centre.y - half), ImVec2(centre.x + half, centre.y + half),
                                 index, alpha))
    return;
  list.AddCircleFilled(centre, size * 0.42f, SpriteColor(index, alpha), 20);
}

float LabelPainter::TextWidth(const TextStyle& style, const char* begin, const char* end) const {
  return font_->CalcTextSizeA(style.fontSize, FLT_MAX, 0.f, begin, end).x;
}

// Hands each piece to `emit` in reading order. A `wrapWidth` of 0 or less turns wrapping off, and
// a negative `visible` means no limit. Pieces point into the layout's text and styles, so they
// must not outlive it.
template <class Emit>
void LabelPainter::Walk(const RichTextLayout& layout, float wrapWidth, int visible, Emit&& emit) {
  lines_.clear();
  lines_.push_back({});
  float x = 0.f;
  int left = visible < 0 ? INT32_MAX : visible;
  const bool wrap = wrapWidth > 0.f;
  auto newLine = [&] {
    x = 0.f;
    lines_.push_back({});
  };
  // Puts a piece at the current x and grows the line to hold it. The tallest piece sets the line's
  // height.
  auto place = [&](Piece piece, float height) {
    piece.x = x;
    piece.line = static_cast<int>(lines_.size()) - 1;
    x += piece.width;
    Line& line = lines_.back();
    line.width = std::max(line.width, x);
    line.height = std::max(line.height, height * kLineSpacing);
    emit(piece);
  };
  for (const TextRun& run : layout.runs) {
    if (left <= 0) break;
    const float size = run.style.fontSize;
    if (run.kind == TextRunKind::Sprite) {
      // A sprite already at the line's start stays there even if it is too wide, since a new line
      // would not help.
      if (wrap && x > 0.f && x + size > wrapWidth) newLine();
      place({nullptr, nullptr, run.sprite, &run.style, 0.f, size, 0}, size);
      // A sprite uses up one visible character, and so does a line break below.
      --left;
      continue;
    }
    const std::string_view text = layout.TextOf(run);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && left > 0) {
      if (*p == '\n') {
        newLine();
        ++p;
        --left;
        continue;
      }
      const char* stop = std::find(p, end, '\n');
      if (wrap) {
        const float scale = size / font_->FontSize;
        // Measures against what is left of this line, as earlier runs may have filled part of it.
        const char* fit = font_->CalcWordWrapPositionA(scale, p, stop, std::max(wrapWidth - x, 0.f));
        // Nothing fits behind the earlier pieces, so the same text is tried again with a whole
        // line's width.
        if (fit == p && x > 0.f) {
          newLine();
          continue;
        }
        // If not even an empty line has room, one character is placed anyway. This keeps `p`
        // moving, or the loop would never end.
        stop = fit > p ? fit : AdvanceCodePoints(p, stop, 1);
      }
      const int count = CodePoints(p, stop);
      // Cuts the piece to the characters still allowed: with 3 left, "hello" becomes "hel" and the
      // walk stops there.
      if (count > left) stop = AdvanceCodePoints(p, stop, left);
      left -= std::min(count, left);
      lines_.back().height = std::max(lines_.back().height, size * kLineSpacing);
      place({p, stop, -1, &run.style, 0.f, TextWidth(run.style, p, stop), 0}, size);
      p = stop;
      // The spaces at a wrap are dropped, so the next line does not begin indented, and they do
      // not use up visible characters. If a written line break follows them, the top of the loop
      // starts the new line, which avoids breaking twice.
      if (wrap && p < end && *p != '\n') {
        while (p < end && *p == ' ') ++p;
        if (p < end && *p != '\n') newLine();
      }
    }
  }
}

glm::vec2 LabelPainter::Measure(const RichTextLayout& layout) {
  Walk(layout, 0.f, -1, [](const Piece&) {});
  glm::vec2 size{0.f};
  // Width is the widest line and height the sum: lines of 40 by 23 and 60 by 23 measure 60 by 46.
  for (const Line& l : lines_) {
    size.x = std::max(size.x, l.width);
    size.y += l.height;
  }
  return size;
}

void LabelPainter::DrawPiece(ImDrawList& list, const Piece& piece, ImVec2 origin, float alpha) const {
  const TextStyle& style = *piece.style;
  const ImVec2 at(origin.x + piece.x, origin.y);
  // A piece without text is a sprite.
  if (!piece.begin) {
    DrawSpriteIcon(list, ImVec2(at.x + piece.width * 0.5f, at.y + style.fontSize * 0.55f), style.fontSize,
                   piece.sprite, style.color.a * alpha);
    return;
  }
  const ImU32 color = ToImColor(style.color, alpha);
  ImFont* font = const_cast<ImFont*>(font_);
  list.AddText(font, style.fontSize, at, color, piece.begin, piece.end);
  // No bold face is baked; a second pass one pixel over thickens the strokes.
  if (style.bold) list.AddText(font, style.fontSize, ImVec2(at.x + 1.f, at.y), color, piece.begin, piece.end);
}

void LabelPainter::Draw(ImDrawList& list, const Label& label, const Rect& area, float alpha, float screenHeight) {
  const RichTextLayout& layout = label.Layout();
  if (layout.runs.empty() || alpha <= 0.f) return;
  // Zero tells Walk not to wrap.
  const float wrapWidth = label.wordWrap ? area.width() : 0.f;
  const int visible = label.VisibleCharacters();
  // This walk draws nothing and only fills lines_. It stops at the visible count, so the block's
  // height covers just the lines reached so far.
  Walk(layout, wrapWidth, visible, [](const Piece&) {});
  // For an area from y 100 to 200 and a total of 40, the block's top lies at 200 when aligned to
  // the top, 170 in the middle and 140 at the bottom.
  float total = 0.f;
  for (const Line& l : lines_) total += l.height;
  // Engine y is up: the block's top edge, then ImGui's y-down origin for each line.
  const float top = area.min.y + total + (area.height() - total) * VerticalShare(label.alignment);
  const float hShare = HorizontalShare(label.alignment);
  // The drawing walk refills lines_, so the measured lines are kept aside (capacity reused).
  metrics_.assign(lines_.begin(), lines_.end());
  const std::vector<Line>& metrics = metrics_;
  Walk(layout, wrapWidth, visible, [&](const Piece& piece) {
    float y = screenHeight - top;
    // A piece starts below all lines before its own, whose heights may differ.
    for (int i = 0; i < piece.line; ++i) y += metrics[static_cast<std::size_t>(i)].height;
    const Line& line = metrics[static_cast<std::size_t>(piece.line)];
    const float x = area.min.x + (area.width() - line.width) * hShare;
    // Smaller runs sit on the line's bottom, as text on a shared baseline does.
    const float drop = line.height - piece.style->fontSize * kLineSpacing;
    // With sizes 20 and 10 on one line, the line is 23 high and the smaller text needs 11.5, so it
    // drops by 11.5. Rounding applies to the origin only; DrawPiece adds the piece's own offset
    // afterwards.
    DrawPiece(list, piece, ImVec2(std::round(x), std::round(y + drop)), alpha);
  });
}

}  // namespace shelter::app
