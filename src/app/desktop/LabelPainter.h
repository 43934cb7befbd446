#pragma once
// Lays out and draws a label's rich-text runs with the UI font: line breaks, optional
// word wrap inside the label's width, alignment, the typing effect's visible count,
// bold, and `<sprite=N>` runs as the sprite sheet's icons inline with the text. The same
// walk measures text for the engine's layout, so what is measured is what is drawn.
#include "app/desktop/SpriteArt.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include <imgui.h>

#include <vector>

namespace shelter::app {

class LabelPainter {
 public:
  struct Piece {
    const char* begin = nullptr;  // null for a sprite
    const char* end = nullptr;
    int sprite = -1;
    const TextStyle* style = nullptr;
    float x = 0.f;  // from the line's start
    float width = 0.f;
    int line = 0;
  };
  struct Line {
    float width = 0.f;
    float height = 0.f;
  };

  LabelPainter(const ImFont* font, const SpriteArt* sprites) : font_(font), sprites_(sprites) {}

  // The size `layout` takes on one line per break, unwrapped.
  glm::vec2 Measure(const RichTextLayout& layout);
  // `area` in engine screen points (y up); `screenHeight` flips into ImGui's y-down space.
  void Draw(ImDrawList& list, const Label& label, const Rect& area, float alpha, float screenHeight);

  // The sheet's icon `index` in a square of `size` round `centre`; a sprite the sheet
  // lacks (or no sheet) draws as a plain disc of a colour of its own.
  void DrawSpriteIcon(ImDrawList& list, ImVec2 centre, float size, int index, float alpha) const;
  static ImU32 SpriteColor(int index, float alpha);

  // Lines after the last Measure or Draw, for tests.
  const std::vector<Line>& lines() const { return lines_; }

 private:
  template <class Emit>
  void Walk(const RichTextLayout& layout, float wrapWidth, int visible, Emit&& emit);
  float TextWidth(const TextStyle& style, const char* begin, const char* end) const;
  void DrawPiece(ImDrawList& list, const Piece& piece, ImVec2 origin, float alpha) const;

  const ImFont* font_;
  const SpriteArt* sprites_;
  std::vector<Line> lines_;
  std::vector<Line> metrics_;
};

}  // namespace shelter::app
